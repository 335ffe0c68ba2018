/*
 * Checks the text a screen reader is given for the screens the programs draw. Most tests run the
 * real calculator on a script of keys and keep a copy of its screen at each wait for a key.
 * Announcement compares two such screens and gives the text that is new, ScreenReading gives the
 * whole screen, and SpokenText cleans a single row. Frame characters must not turn up in what is
 * read out.
 */
#include "platform/web/screen_announcement.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"

namespace orb::platform {
namespace {

// Keeps the screen at each of the program's waits for a key, then types the script's next key;
// the program ends when the script does.
class WaitRecorder : public FrontEnd {
 public:
  // Connects itself to the machine, so it has to be built before the program runs and must outlive
  // the run.
  WaitRecorder(Machine& machine, const std::vector<std::string>& keys)
      : machine_(machine), keys_(keys.begin(), keys.end()) {
    machine.Connect(this);
  }
  void Sync(bool wait) override {
    if (!wait) return;
    // A copy, since the program goes on drawing on the same screen. It is taken before the script
    // is checked, so a script of n keys leaves n + 1 screens.
    waits.push_back(machine_.screen);
    // The exception is the way out of the program, which would otherwise wait for a key that never
    // comes.
    if (keys_.empty()) throw ScriptEnded();
    machine_.keyboard.Push(keys_.front());
    keys_.pop_front();
  }
  void Suspend() override {}
  void Resume() override {}

  std::vector<TextScreen> waits;

 private:
  Machine& machine_;
  std::deque<std::string> keys_;
};

// The calculator on the delivered parameters, on the colour or the monochrome adapter, typed
// the keys; the screens it showed at its waits, the first before the first key.
std::vector<TextScreen> CalculatorWaits(const std::vector<std::string>& keys, bool mono) {
  orb::testing::TempDir dir;
  orb::testing::TestMachine t(mono ? orb::testing::TestMachine::Mono() : Bios{});
  WaitRecorder recorder(t.machine, keys);
  calc::Calculator calc(t.machine);
  calc.param_path = dir.File("orb.dft");
  // The calculator gets its own copy of the delivered parameters in the temporary directory, so a
  // run that saves them cannot change the original.
  orb::testing::WriteFile(calc.param_path, orb::testing::ReadFile(ORB_DELIVERED_DFT));
  // The run must end because the script ran out; a calculator that quits by itself fails here.
  EXPECT_THROW(calc::RunCalculator(calc), ScriptEnded);
  return recorder.waits;
}

// Turned back into code page 437, each character is one byte, and the shades, lines and blocks lie
// together from 0xB0 to 0xDF, with the small square at 0xFE. The cast matters where char is
// signed: 0xB0 would be negative there and miss the range.
bool HoldsFrameGlyph(const std::string& utf8) {
  for (const char c : Utf8ToCp437(utf8)) {
    const auto b = static_cast<uint8_t>(c);
    if ((b >= 0xB0 && b <= 0xDF) || b == 0xFE) return true;
  }
  return false;
}

// Each string in keys is one key press answering one wait, so the number 13 is typed as "1", "3".
struct KeyCase {
  const char* what;
  std::vector<std::string> keys;
  bool mono;
  std::string announced;  // after the last key
};

namespace keys = platform::keys;

// The second page of report d (the solar angles) on the delivered parameters, all of it new.
const char* const kSolarAnglePage =
    "S O L A R A N G L E\n"
    "Local Solar Hour Sun's Sun's Sun's\n"
    "Time Time Angle Zenith Azimuth Altitude\n"
    "432 4:32 -111.88 90.00° -121.64° 0.00°\n"
    "500 5: 0 -104.88 85.45° -117.19° 4.55°\n"
    "600 6: 0 -89.87 74.93° -108.18° 15.07°\n"
    "700 7: 0 -74.87 63.87° -99.43° 26.13°\n"
    "800 8: 0 -59.88 52.51° -90.26° 37.49°\n"
    "900 9: 0 -44.88 41.17° -79.53° 48.83°\n"
    "1000 10: 0 -29.88 30.31° -64.90° 59.69°\n"
    "1100 11: 0 -14.88 21.15° -40.76° 68.85°\n"
    "1200 12: 0 0.13 17.05° 0.48° 72.95°\n"
    "1300 13: 0 15.13 21.27° 41.29° 68.73°\n"
    "1400 14: 0 30.13 30.48° 65.20° 59.52°\n"
    "1500 15: 0 45.13 41.35° 79.73° 48.65°\n"
    "1600 16: 0 60.13 52.70° 90.42° 37.30°\n"
    "1700 17: 0 75.13 64.05° 99.58° 25.95°\n"
    "1800 18: 0 90.13 75.11° 108.33° 14.89°\n"
    "1900 19: 0 105.13 85.62° 117.35° 4.38°\n"
    "1926 19:26 111.63 89.92° 121.48° 0.08°\n"
    "Press Enter to continue";

// Only the last key's effect is expected; the keys before it just lead to the place. The bar
// starts on Edit, so one step right is Run and one step left wraps round to Quit. In the notice
// case the value 13 is over the limit of 12 that the message names. The monochrome cases expect
// the same words as the colour ones, although the highlight is drawn with other attributes.
const KeyCase kKeyCases[] = {
    {"a key that changes nothing", {"x"}, false, ""},
    {"a move along the bar", {keys::kRight}, false, "Run\nGeneral calculation, TEXT output"},
    {"a move along the bar, monochrome",
     {keys::kRight},
     true,
     "Run\nGeneral calculation, TEXT output"},
    {"a hot letter on the bar, three items on",
     {"c"},
     false,
     "Code\nInterested in source code? Person to contact in and outside USA."},
    {"a move along the bar past its end", {keys::kLeft}, false, "Quit\nQUIT this program"},
    {"a move in a drop-down",
     {"r", "\r", keys::kDown},
     false,
     "a. Hourly Radiation/day (E.T. & Ground Level)"},
    {"a move in a drop-down, monochrome",
     {"r", "\r", keys::kDown},
     true,
     "a. Hourly Radiation/day (E.T. & Ground Level)"},
    {"a move in a form",
     {"\r", "\r", keys::kUp},
     false,
     "7. Surface Azimuth angle, (due South=0°) 0"},
    {"a notice",
     {"\r", "\r", "4", "\r", "1", "3", "\r"},
     false,
     "The input value exceeds the maximum range--12"},
    {"a report's next page", {"r", "\r", "d", "\r", "\r"}, false, kSolarAnglePage},
};

TEST(ScreenAnnouncement, SaysWhatAKeyChangedOnTheCalculatorsScreens) {
  for (const KeyCase& c : kKeyCases) {
    const std::vector<TextScreen> waits = CalculatorWaits(c.keys, c.mono);
    // Stops before the indexing below if the calculator waited more or fewer times than the script
    // has keys. With at least one key in each case there are two screens to compare.
    ASSERT_EQ(waits.size(), c.keys.size() + 1) << c.what;
    const std::string announced = Announcement(waits[waits.size() - 2], waits.back());
    EXPECT_EQ(announced, c.announced) << c.what;
    EXPECT_FALSE(HoldsFrameGlyph(announced)) << c.what;
  }
}

TEST(ScreenAnnouncement, AScreenOnItsWayIsReadWholeAndTheSameScreenAgainIsNotRead) {
  // With no keys the script ends at the first wait, which leaves just the title screen.
  const std::vector<TextScreen> waits = CalculatorWaits({}, false);
  // Against a blank screen everything counts as new, so the title is read from the top.
  const std::string title = Announcement(TextScreen{}, waits[0]);
  EXPECT_TRUE(
      title.starts_with("Edit Run Code Help Dos Graphs zOd vesPer Quit 12-30-2026\n"
                        "Enter the PARAMETERS CHANGING MENU to edit the input data\n"
                        "S O L A R E N G I N E E R I N G O R B Ver. 4.0\n"))
      << title;
  EXPECT_FALSE(HoldsFrameGlyph(title));
  EXPECT_EQ(Announcement(waits[0], waits[0]), "");
}

TEST(ScreenAnnouncement, TheWholeScreenIsItsTwentyFiveRowsWithoutTheFrames) {
  const TextScreen title = CalculatorWaits({}, false)[0];
  const std::string reading = ScreenReading(title);
  std::vector<std::string> lines;
  // Splits at the line ends and keeps empty lines, so that an index is the row less one. At the
  // last line find gives npos, and substr cuts the oversized length down to what is left.
  for (size_t at = 0;;) {
    const size_t end = reading.find('\n', at);
    lines.push_back(reading.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // A row with nothing to read still keeps its line, so the reading always lines up with the rows.
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "Edit Run Code Help Dos Graphs zOd vesPer Quit 12-30-2026");
  EXPECT_EQ(lines[2], "");  // the frame's top
  EXPECT_EQ(lines[4], "S O L A R E N G I N E E R I N G O R B Ver. 4.0");
  EXPECT_EQ(lines[22], "ORBEXE, ORBGRAPH and OrbHelp are written in C++20.");
  EXPECT_EQ(lines[23], "");  // the frame's foot
  EXPECT_FALSE(HoldsFrameGlyph(reading));
}

TEST(ScreenAnnouncement, RowsAreReadWithoutFramesRulesAndRunsOfBlanks) {
  // Runs of blanks shrink to one, and blanks at the ends go. Rules of repeated signs are dropped,
  // but a pair is kept: "--" and "__" stay, while "___" and "======" go. The arrows are not frame
  // characters and stay too.
  const struct {
    const char* row;
    const char* read;
  } kRows[] = {
      {"║6. 300-1100  Total     12.30 ║", "6. 300-1100 Total 12.30"},
      {"▌ Q. -----RETURN TO MAIN MENU------------    >>>  ▐", "Q. RETURN TO MAIN MENU >>>"},
      {"│ 2.  Longitude, (East< 0°, West > 0°)   74.5 │",
       "2. Longitude, (East< 0°, West > 0°) 74.5"},
      {"  Use ←↑↓→ to move   ", "Use ←↑↓→ to move"},
      {"range--12 ====== __ ___", "range--12 __"},
      {"░▒▓█▄▀▌▐■┌┴─┬┐└┘╔═╗╚╝╟╢", ""},
  };
  // The table is UTF-8 so that it can be read here; SpokenText takes code page 437 bytes.
  for (const auto& r : kRows) EXPECT_EQ(SpokenText(Utf8ToCp437(r.row)), r.read) << r.row;
}

TEST(ScreenAnnouncement, TheGraphicsScreensCharactersAreOnShowInOneColour) {
  orb::testing::TestMachine t;
  t.machine.SetScreenMode(graphics_mode::kEga640);
  // In graphics mode the text goes through the graphics screen's own cursor. TextOnShow turns it
  // into a TextScreen, so the same reading functions work on it.
  t.machine.graphics.Locate(3, 5);
  t.machine.graphics.Print("Day 172");
  const TextScreen shown = TextOnShow(t.machine);
  EXPECT_EQ(SpokenText(Utf8ToCp437(shown.RowText(3))), "Day 172");
  // The blank rows around the text add no empty lines to an announcement.
  EXPECT_EQ(Announcement(TextScreen{}, shown), "Day 172");
}

}  // namespace
}  // namespace orb::platform
