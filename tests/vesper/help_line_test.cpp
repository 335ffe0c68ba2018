// The help line: every state's keys within the 80 columns of row 25, the keys in reverse video.
#include "vesper/help_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace orb::vesper {
namespace {

TEST(HelpLine, EachStateSaysItsKeysWithinTheRow) {
  struct Case {
    VesperView view;
    bool playing;
    bool loop;
    std::string text;
  };
  const Case cases[] = {
      {VesperView::kSky, false, false,
       platform::Cp437(
           "SpacePlay ←→^←→Time ↑↓PgUp/DnDate Home/EndSolstice EEquinox NNow 1-3View QQuit")},
      {VesperView::kGnomon, true, true,
       platform::Cp437(
           "SpacePause +-Speed: 5 min LLoop: on ←→^←→Time ↑↓PgUp/DnDate 1-3View QQuit")},
      {VesperView::kYear, false, false,
       platform::Cp437(
           "SpacePlay ←→^←→Time ↑↓PgUp/DnDate Home/EndSolstice EEquinox DDates 1-3View QQuit")},
      {VesperView::kYear, true, false,
       platform::Cp437("SpacePause +-Speed: 3 days LLoop: off ←→^←→Time DDates 1-3View QQuit")},
  };
  for (const Case& c : cases) {
    VesperMotion motion;
    motion.playing = c.playing;
    motion.loop_at_end = c.loop;
    const std::string text = HelpLineText(HelpEntries(c.view, motion));
    EXPECT_EQ(text, c.text);
    EXPECT_LE(text.size(), 80u) << c.text;
  }
}

// Row 25 holds the line: keys black on the words' colour (reverse on both adapters), words in
// the words' colour, the rest of the row blank; the rows above are left as they were.
TEST(HelpLine, KeysStandInReverseVideoOnBothAdapters) {
  for (const int mode : {platform::graphics_mode::kEga640, platform::graphics_mode::kMono720}) {
    SCOPED_TRACE(mode);
    platform::GraphicsScreen screen;
    screen.SetMode(mode);
    screen.SetColor(7, 0);
    screen.Locate(24, 1);
    screen.Print("above");
    VesperMotion motion;
    DrawHelpLine(screen, VesperView::kSky, motion);
    const auto cell = [&](int col) { return screen.TextAt(kHelpRow, col); };
    EXPECT_EQ(cell(1).ch, 'S');
    EXPECT_EQ(cell(1).colour, 0);
    EXPECT_NE(cell(1).background, 0);
    EXPECT_EQ(cell(6).ch, 'P');
    EXPECT_NE(cell(6).colour, 0);
    EXPECT_EQ(cell(6).background, 0);
    EXPECT_EQ(cell(80).ch, ' ');
    EXPECT_TRUE(cell(80).written);
    EXPECT_EQ(screen.TextAt(24, 1).ch, 'a');
    EXPECT_EQ(screen.row(), kHelpRow);  // nothing scrolled
  }
}

}  // namespace
}  // namespace orb::vesper
