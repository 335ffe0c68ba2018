/*
 * The list of entries is built afresh from the view and the play state, and both the plain text
 * and the coloured row are made from it, so the two show the same characters in the same order.
 * Drawing blanks the row, then writes from its left end, switching colours between keys and words,
 * and leaves the word colour set.
 */
#include "vesper/help_line.h"

#include "platform/cp437.h"

namespace orb::vesper {
namespace {

constexpr int kWordColour = 7;
constexpr int kKeyColour = 0;      // a key: black on the word colour, reverse video on both
constexpr int kKeyBackground = 7;  // adapters

// The speed's value indexes both tables, so each needs an entry for every speed that a motion can
// hold.
std::string SpeedWord(VesperView view, const VesperMotion& motion) {
  const auto speed = static_cast<size_t>(motion.speed);
  if (view == VesperView::kYear) {
    const int days = kDaysPerFrame[speed];
    return "Speed: " + std::to_string(days) + (days == 1 ? " day" : " days");
  }
  return "Speed: " + std::to_string(kMinutesPerFrame[speed]) + " min";
}

}  // namespace

std::vector<HelpEntry> HelpEntries(VesperView view, const VesperMotion& motion) {
  using platform::Cp437;
  const bool year = view == VesperView::kYear;
  std::vector<HelpEntry> entries;
  entries.push_back({"Space", motion.playing ? "Pause" : "Play"});
  if (motion.playing) {
    entries.push_back({"+-", SpeedWord(view, motion)});
    entries.push_back({"L", motion.loop_at_end ? "Loop: on" : "Loop: off"});
  }
  entries.push_back({Cp437("←→^←→"), "Time"});
  // The year's play moves the date itself.
  if (!(year && motion.playing)) entries.push_back({Cp437("↑↓PgUp/Dn"), "Date"});
  if (!motion.playing) {
    entries.push_back({"Home/End", "Solstice"});
    entries.push_back({"E", "Equinox"});
  }
  // D takes N's place in the year view, playing or paused; elsewhere N shows only while paused.
  if (year) {
    entries.push_back({"D", "Dates"});
  } else if (!motion.playing) {
    entries.push_back({"N", "Now"});
  }
  entries.push_back({"1-3", "View"});
  entries.push_back({"Q", "Quit"});
  return entries;
}

std::string HelpLineText(const std::vector<HelpEntry>& entries) {
  std::string text;
  for (const HelpEntry& entry : entries) {
    if (!text.empty()) text += ' ';
    // No space parts a key from its word, so a paused line begins "SpacePlay"; on the screen the
    // colours part them.
    text += entry.keys + entry.word;
  }
  return text;
}

void DrawHelpLine(platform::GraphicsScreen& screen, VesperView view, const VesperMotion& motion) {
  const std::vector<HelpEntry> entries = HelpEntries(view, motion);
  screen.SetColor(kWordColour, 0);
  screen.Locate(kHelpRow, 1);
  // The entries' length varies with the state, and a shorter line would leave the end of a longer
  // one standing.
  screen.Print(std::string(platform::GraphicsScreen::kCols, ' '));
  screen.Locate(kHelpRow, 1);
  bool first = true;
  for (const HelpEntry& entry : entries) {
    // Back to the word colour before the gap, so that reverse video covers the keys alone.
    screen.SetColor(kWordColour, 0);
    if (!first) screen.Print(" ");
    first = false;
    screen.SetColor(kKeyColour, kKeyBackground);
    screen.Print(entry.keys);
    screen.SetColor(kWordColour, 0);
    screen.Print(entry.word);
  }
}

}  // namespace orb::vesper
