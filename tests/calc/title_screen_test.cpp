/*
 * Checks the title screen's layout and colours, and the parser that supplies its texts. Screen
 * rows are read back as UTF-8, where a block character takes three bytes, so offsets into them
 * count bytes and not columns. Parsed texts hold one byte per screen character, so their sizes can
 * be compared with field widths directly. The delivered and page texts are held to the widths that
 * the layout test shows.
 */
#include "calc/title_screen.h"

#include <gtest/gtest.h>

#include "tests/support/test_machine.h"

namespace orb::calc {
namespace {

// The count is in repeats of s, not bytes: the block characters are several bytes long, which
// std::string(n, c) cannot repeat.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(CenterBox, ShortLinesGiveABoxThirtyWideFromColumn24) {
  orb::testing::TestMachine t;
  ui::Ui ui(t.machine);
  int16_t row = 3;
  // CenterBox changes row, here from 3 to 4. The box itself runs from row 3 to row 8: an edge, a
  // blank row, the two lines, a blank row and an edge.
  CenterBox(ui, row, 2, {"abc", "abcd"});
  EXPECT_EQ(row, 4);
  EXPECT_EQ(t.Row(3), std::string(23, ' ') + Repeat("▄", 32) + std::string(25, ' '));
  EXPECT_EQ(t.Row(4),
            std::string(23, ' ') + "▌" + std::string(30, ' ') + "▐" + std::string(25, ' '));
  // Each line centred on column 39 on its own: "abc" from 38 (37.5 rounds to even), "abcd" from 37.
  EXPECT_EQ(t.Row(5).substr(23 + 3 + 13, 3), "abc");
  // The offset is 23 blanks, three bytes for the left side and 12 blanks inside, which makes
  // column 37.
  EXPECT_EQ(t.Row(6).substr(23 + 3 + 12, 4), "abcd");
  EXPECT_EQ(t.Row(8), std::string(23, ' ') + Repeat("▀", 32) + std::string(25, ' '));
}

TEST(TitleScreen, BoxesTableAndFrameInTheirPlaces) {
  orb::testing::TestMachine t;
  ui::Ui ui(t.machine);
  ui::ScreenSetup(t.machine, ui.display);
  TitleTexts texts;
  texts.title = "T I T L E   Ver. 4.0";
  texts.about = std::vector<std::string>(9, "line");
  // The first line differs from the other eight so that finding it on row 8 fixes where the text
  // begins.
  texts.about[0] = "first line";
  texts.credit_left = "left dept";
  texts.credit_right = "right dept";
  texts.school_left = "left school";
  texts.school_right = "right school";
  texts.languages = "languages";
  TitleScreen(ui, texts);

  EXPECT_EQ(t.Row(1), Repeat("█", 80));
  EXPECT_EQ(t.Row(24), Repeat("█", 80));
  for (int r = 2; r <= 23; ++r) {
    EXPECT_EQ(t.Row(r).substr(0, 3), "█") << r;
    EXPECT_EQ(t.Row(r).substr(t.Row(r).size() - 3), "█") << r;
  }
  EXPECT_NE(t.Row(5).find("T I T L E   Ver. 4.0"), std::string::npos);
  EXPECT_NE(t.Row(6).find("▄▄▄"), std::string::npos);  // the second box's top joins the first
  EXPECT_NE(t.Row(8).find("first line"), std::string::npos);
  EXPECT_NE(t.Row(18).find("▀▀▀"), std::string::npos);
  EXPECT_EQ(t.Row(19), "█" + Repeat("█", 1) + Repeat("▀", 31) + "██" + Repeat("▀", 43) + "██");
  EXPECT_EQ(t.Row(20).substr(0, 3 + 3 + 9), "█▌left dept");
  // The two block characters take six bytes and the left field 31, so the divider is found at byte
  // 37.
  EXPECT_EQ(t.Row(20).substr(3 + 3 + 31, 3 + 10), "▌right dept");
  EXPECT_EQ(t.Row(22), "█" + Repeat("█", 1) + Repeat("▄", 31) + "██" + Repeat("▄", 43) + "██");
  EXPECT_EQ(t.Row(23).substr(3, 2 + 9), "  languages");
  // Yellow on black on a colour display; ready for the bar afterwards.
  EXPECT_EQ(t.Attr(8, 40), platform::MakeAttribute(14, 0));
  EXPECT_EQ(t.machine.screen.attribute(), platform::MakeAttribute(0, 11));
}

TEST(TitleScreen, MonochromeUsesBrightOnBlack) {
  orb::testing::TestMachine t(orb::testing::TestMachine::Mono());
  ui::Ui ui(t.machine);
  ui::ScreenSetup(t.machine, ui.display);
  TitleScreen(ui, DeliveredTitleTexts());
  EXPECT_EQ(t.Attr(1, 1), platform::MakeAttribute(15, 0));
  EXPECT_EQ(t.Attr(4, 40), platform::MakeAttribute(15, 0));
}

TEST(TitleTexts, DeliveredTextsFitTheirPlaces) {
  const TitleTexts& texts = DeliveredTitleTexts();
  EXPECT_NE(texts.title.find("Ver. 4.0"), std::string::npos);
  // An assertion that stops the test, since about[1] is read next.
  ASSERT_EQ(texts.about.size(), 9u);
  EXPECT_TRUE(texts.about[1].empty());
  for (const auto& line : texts.about) EXPECT_LE(line.size(), 68u) << line;
  EXPECT_LE(texts.title.size(), 68u);
  EXPECT_LE(texts.credit_left.size(), 31u);
  EXPECT_LE(texts.school_left.size(), 31u);
  EXPECT_LE(texts.credit_right.size(), 43u);
  EXPECT_LE(texts.school_right.size(), 43u);
  EXPECT_FALSE(texts.languages.empty());
  // The languages start in column 4 and the frame stands in column 80, which leaves 76 cells.
  EXPECT_LE(texts.languages.size(), 76u);
}

// The page's title screen names the page where the terminals' names them and their README.md,
// which a student on the page does not have; every other text is the delivered one.
TEST(TitleTexts, ThePageNamesItselfWhereTheTerminalsNameThemselves) {
  const TitleTexts& terminal = DeliveredTitleTexts();
  const TitleTexts& page = PageTitleTexts();
  EXPECT_EQ(terminal.credit_right, "Re-created for Linux terminals");
  EXPECT_EQ(terminal.school_right, "Sources and contacts: see README.md");
  EXPECT_EQ(page.credit_right, "Re-created as a web page");
  EXPECT_EQ(page.school_right, "Sources and contacts: main menu, Code");
  EXPECT_EQ(page.title, terminal.title);
  EXPECT_EQ(page.about, terminal.about);
  EXPECT_EQ(page.credit_left, terminal.credit_left);
  EXPECT_EQ(page.school_left, terminal.school_left);
  EXPECT_EQ(page.languages, terminal.languages);
  EXPECT_LE(page.credit_right.size(), 43u);
  EXPECT_LE(page.school_right.size(), 43u);
}

TEST(TitleTexts, AnOverlayReplacesTheKeysItGives) {
  const TitleTexts base = ParseTitleTexts("title: T\nabout: a\nabout: b\ncredit_right: R\n");
  // A repeated about key adds lines within one text, but an overlay's about lines replace the
  // whole list of the base: a and b give way to c. The title, which the overlay does not give, is
  // kept.
  const TitleTexts texts = ParseTitleTexts("about: c\ncredit_right: S\n", base);
  EXPECT_EQ(texts.title, "T");
  EXPECT_EQ(texts.about, std::vector<std::string>{"c"});
  EXPECT_EQ(texts.credit_right, "S");
}

TEST(TitleTexts, ParsesKeysAndConvertsToTheScreenCharacters) {
  const TitleTexts texts = ParseTitleTexts("# note\r\ntitle: A°B\r\nabout: \nabout: x\n");
  // The degree sign becomes the single byte F8 of code page 437. The literal is split because B is
  // a hex digit and would otherwise be read as part of the escape.
  EXPECT_EQ(texts.title,
            "A\xF8"
            "B");
  // An about key with nothing after it still counts, as a blank line; the note and the carriage
  // returns leave no trace.
  ASSERT_EQ(texts.about.size(), 2u);
  EXPECT_EQ(texts.about[0], "");
}

}  // namespace
}  // namespace orb::calc
