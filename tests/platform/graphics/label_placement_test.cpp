#include "platform/terminal/label_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/braille_renderer.h"

namespace orb::platform::terminal {
namespace {

// A label noted as the graphs' renderer notes it: one character every 8 units, across or
// down, from the top left corner of its first glyph; down, a "_" sets the character after it
// in the next column, beside the one before. Nothing is drawn, so the picture holds only
// characters.
struct Noted {
  float x = 0;
  float y = 0;
  std::string_view text;
  bool down = false;
  int colour = 14;
};

struct Written {
  int row = 1;
  int col = 1;
  std::string_view text;
};

struct Case {
  const char* name;
  std::vector<Noted> noted;
  std::vector<Written> written;     // before the labels are drawn
  std::map<int, std::string> rows;  // every row that is not empty, from 1, trailing blanks off
  int mode = graphics_mode::kEga640;
  bool graph_window = false;               // the graphs' window of 640 x 340 units, y downward
  std::vector<Written> written_over = {};  // after them
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

std::string Pad(int blanks, std::string_view text) {
  return std::string(blanks, ' ') + std::string(text);
}

std::map<int, std::string> ReadRows(const SymbolPicture& picture) {
  std::map<int, std::string> rows;
  for (int row = 0; row < GraphicsScreen::kRows; ++row) {
    std::string line;
    for (int col = 0; col < GraphicsScreen::kCols; ++col) {
      const char32_t ch = picture[row * GraphicsScreen::kCols + col].ch;
      line += ch < 128 ? static_cast<char>(ch) : '?';
    }
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty()) rows[row + 1] = line;
  }
  return rows;
}

constexpr char kSeventyOneBlanks[] =
    "                                                                       ";
static_assert(sizeof kSeventyOneBlanks == 72);

const Case kCases[] = {
    {"ALabelAloneStaysWhereItWas",
     {{100, 66, "SOUTH"}},  // centre (120, 70): row 6, columns 14 ...
     {},
     {{6, Pad(13, "SOUTH")}}},
    {"ThreeLabelsTenPixelsApartTakeThreeRows",
     // Rows under their centres 6, 6 and 7: the second moves down, pushing the third on.
     {{100, 66, "X > 90 means"}, {100, 76, "Sun ray from"}, {100, 86, "North side"}},
     {},
     {{6, Pad(13, "X > 90 means")}, {7, Pad(13, "Sun ray from")}, {8, Pad(13, "North side")}}},
    {"GraphBsSideNotes",
     // Azimuth -180, altitudes -11, -15 and -19 of the north sideview: pixel rows 308, 318 and
     // 328, under centres in rows 23, 24 and 24.
     {{72, 299.6f, "X > 90 means"}, {72, 309.6f, "Sun ray from"}, {72, 319.6f, "North side"}},
     {},
     {{23, Pad(9, "X > 90 means")}, {24, Pad(9, "Sun ray from")}, {25, Pad(9, "North side")}},
     graphics_mode::kEga640,
     true},
    {"ANoticeOverTheSideNotesTakesTheirRow",
     // The date-error notice blanks row 23 from column 8 and writes there: the labels whose
     // centres it paints over go; the others keep their rows.
     {{72, 299.6f, "X > 90 means"}, {72, 309.6f, "Sun ray from"}, {72, 319.6f, "North side"}},
     {},
     {{23, Pad(7, "Error entry, no such day")},
      {24, Pad(9, "Sun ray from")},
      {25, Pad(9, "North side")}},
     graphics_mode::kEga640,
     true,
     {{23, 8, std::string_view(kSeventyOneBlanks)}, {23, 8, "Error entry, no such day"}}},
    {"LabelsACellApartGetABlankBetween",
     // 4 pixels apart, "140" would touch "160": the later one goes a row down.
     {{100, 66, "160"}, {128, 66, "140"}},
     {},
     {{6, Pad(13, "160")}, {7, Pad(16, "140")}}},
    {"DatesSideBySideAlternateRows",
     // Three sunrise labels a few pixels apart, as at the equator.
     {{100, 66, "6/21"}, {134, 66, "3/21"}, {168, 66, "12/21"}},
     {},
     {{6, Pad(13, "6/21") + Pad(4, "12/21")}, {7, Pad(17, "3/21")}}},
    {"ANumberBesideALabelDownMoves",
     // Monochrome altitude numbers next to the axis title written down: 9-pixel cells put
     // "80" against the "A", and the row below against the "L": the number goes up.
     {{679, 66, "A L", true}, {656, 66, "80"}},
     {},
     {{5, Pad(73, "80")}, {6, Pad(75, "A")}, {7, Pad(75, "L")}},
     graphics_mode::kMono720},
    {"TextInTheWayPushesALabelDown",
     {{100, 66, "SOUTH"}},
     {{6, 16, "x"}},
     {{6, Pad(15, "x")}, {7, Pad(13, "SOUTH")}}},
    {"ALabelGoesUpWhenTheRowBelowIsTakenToo",
     {{100, 66, "SOUTH"}},
     {{6, 16, "x"}, {7, 18, "y"}},
     {{5, Pad(13, "SOUTH")}, {6, Pad(15, "x")}, {7, Pad(17, "y")}}},
    {"ALabelInTheLastRowGoesUp",
     {{100, 336, "SOUTH"}},
     {{25, 18, "x"}},
     {{24, Pad(13, "SOUTH")}, {25, Pad(17, "x")}}},
    {"BlanksInALabelHoldTheirCells",
     // Only the second label's blanks are over the first label: it moves rather than read
     // "abxycd".
     {{116, 66, "xy"}, {100, 70, "ab  cd"}},
     {},
     {{6, Pad(15, "xy")}, {7, Pad(13, "ab  cd")}}},
    {"ALaterLabelKeepsOutOfBlanks",
     {{100, 66, "ab  cd"}, {116, 70, "xy"}},
     {},
     {{6, Pad(13, "ab  cd")}, {7, Pad(15, "xy")}}},
    {"WithNoRowFreeTheNewestWins",
     {{100, 66, "AAAA"}, {108, 70, "bb"}},
     {{5, 15, "x"}, {7, 16, "y"}},
     {{5, Pad(14, "x")}, {6, Pad(13, "AbbA")}, {7, Pad(15, "y")}}},
    {"ALabelDrawnAgainOnItsLineStays",
     // Drawn twice, and a shorter one over it on the same pixel line, as the pixels show it.
     {{100, 66, "12/21"}, {100, 66, "12/21"}, {100, 66, "6/2"}},
     {},
     {{6, Pad(13, "6/221")}}},
    {"ALabelMovesOffALoneCharacter",
     {{116, 66, "*"}, {100, 70, "SOUTH"}},
     {},
     {{6, Pad(15, "*")}, {7, Pad(13, "SOUTH")}}},
    {"ALoneCharacterStaysUnderItsCentreAndWins",
     {{100, 66, "SOUTH"}, {116, 70, "*"}},
     {},
     {{6, Pad(13, "SO*TH")}}},
    {"ARaisedCharacterStaysInItsLabel",
     // "W/m~2": the 2 is raised by 5, its own centre (128, 65) in row 5.
     {{100, 66, "W/m"}, {124, 61, "2"}},
     {},
     {{6, Pad(13, "W/m2")}}},
    {"ALabelWithAMarkDrawnAgainStays",
     {{100, 66, "W/m"}, {124, 61, "2"}, {100, 66, "W/m"}, {124, 61, "2"}},
     {},
     {{6, Pad(13, "W/m2")}}},
    {"ALabelDownMovesAColumnRight",
     // Both under column 14, a character in each of rows 2 and 3 (the blanks share them).
     {{100, 10, "A L T", true}, {104, 12, "N S", true}},
     {},
     {{2, Pad(13, "AN")}, {3, Pad(13, "LS")}, {4, Pad(13, "T")}}},
    {"ALabelDownWithoutBlanksTakesARowACharacter",
     // Glyphs 8 pixels apart share the 14-pixel rows two by two; each gets a row of its own,
     // the rows centred under the glyphs and kept on the screen.
     {{100, 10, "DECL", true}, {200, 300, "SUN", true}},
     {},
     {{1, Pad(13, "D")},
      {2, Pad(13, "E")},
      {3, Pad(13, "C")},
      {4, Pad(13, "L")},
      {22, Pad(25, "S")},
      {23, Pad(25, "U")},
      {24, Pad(25, "N")}}},
    {"ACharacterMarkedAsideFollowsItsBaseDown",
     // Graph j's axis title between its "N" and "S": a row a character, the comma after the E
     // and the n after the i, held clear of the letters above and below it.
     {{24.5f, 68, "LATITUDE_, i_n degree", true}, {24.5f, 0, "N", true}, {24.5f, 306, "S", true}},
     {},
     {{1, Pad(3, "N")},
      {2, Pad(4, "L")},
      {3, Pad(4, "A")},
      {4, Pad(4, "T")},
      {5, Pad(4, "I")},
      {6, Pad(4, "T")},
      {7, Pad(4, "U")},
      {8, Pad(4, "D")},
      {9, Pad(4, "E")},
      {10, Pad(4, ",")},
      {12, Pad(4, "i")},
      {13, Pad(4, "n")},
      {15, Pad(4, "d")},
      {16, Pad(4, "e")},
      {17, Pad(4, "g")},
      {18, Pad(4, "r")},
      {19, Pad(4, "e")},
      {20, Pad(4, "e")},
      {23, Pad(3, "S")}},
     graphics_mode::kEga640,
     true},
    {"ALabelDownStaysAboveTheLettersUnderIt",
     // Graph j's last key date over its month letters and a number drawn later under it:
     // centred, its rows would reach theirs.
     {{487.6f, 314.5f, "N"},
      {527, 314.5f, "D"},
      {517.7f, 170, "Winter solstice", true},
      {519.1f, 297.5f, "50", false, 12}},
     {},
     {{8, Pad(64, "W")},
      {9, Pad(64, "i")},
      {10, Pad(64, "n")},
      {11, Pad(64, "t")},
      {12, Pad(64, "e")},
      {13, Pad(64, "r")},
      {15, Pad(64, "s")},
      {16, Pad(64, "o")},
      {17, Pad(64, "l")},
      {18, Pad(64, "s")},
      {19, Pad(64, "t")},
      {20, Pad(64, "i")},
      {21, Pad(64, "c")},
      {22, Pad(64, "e")},
      {23, Pad(65, "50")},
      {24, Pad(61, "N") + Pad(4, "D")}},
     graphics_mode::kEga640,
     true},
    {"MonochromeLabelsTakeOneCellACharacter",
     // 8-pixel glyphs in 9-pixel cells: 12 of them span 11 cells, centred under the pixels.
     {{100, 66, "X > 90 means"}},
     {},
     {{6, Pad(10, "X > 90 means")}},
     graphics_mode::kMono720},
    {"MonochromeLabelsStayOnTheScreen",
     // Centred, the first would start a cell left of the screen, the second end a cell past it.
     {{8, 0, "Latitude : 40.5 North, Longitude : 74.5"}, {624, 66, "X > 90 means"}},
     {},
     {{1, "Latitude : 40.5 North, Longitude : 74.5"}, {6, Pad(68, "X > 90 means")}},
     graphics_mode::kMono720},
};

class LabelPlacement : public testing::TestWithParam<Case> {};

TEST_P(LabelPlacement, EachLabelReadsWhole) {
  const Case& c = GetParam();
  GraphicsScreen g;
  g.SetMode(c.mode);
  if (c.graph_window) g.WindowScreen(0, 0, 640, 340);
  const auto write = [&](const std::vector<Written>& texts) {
    for (const Written& w : texts) {
      g.Locate(w.row, w.col);
      g.Print(w.text);
    }
  };
  write(c.written);
  for (const Noted& n : c.noted) {
    float step = 0;
    for (size_t i = 0; i < n.text.size(); ++i) {
      const auto ch = static_cast<uint8_t>(n.text[i]);
      if (n.down && ch == '_' && i + 1 < n.text.size()) {
        g.NoteDrawnCharacter(n.x + 8.0f, n.y + step - 8.0f, static_cast<uint8_t>(n.text[++i]),
                             n.colour);
        continue;
      }
      g.NoteDrawnCharacter(n.down ? n.x : n.x + step, n.down ? n.y + step : n.y, ch, n.colour);
      step += 8.0f;
    }
  }
  write(c.written_over);
  SymbolPicture picture{};
  RenderSymbols(g, picture);
  EXPECT_EQ(ReadRows(picture), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelPlacement, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(LabelPlacement, ShowsOnlyCharactersThatAreNotBlank) {
  GraphicsScreen g;
  g.NoteDrawnCharacter(100, 66, ' ', 14);
  g.NoteDrawnCharacter(108, 66, 'A', 14);
  g.NoteDrawnCharacter(116, 66, ' ', 14);
  g.NoteDrawnCharacter(124, 66, 'B', 14);
  DrawnCellMap shown{};
  PlaceDrawnCharacters(g, shown);
  constexpr int kRow6 = 5 * GraphicsScreen::kCols;
  EXPECT_EQ(shown[kRow6 + 13], -1);
  EXPECT_EQ(shown[kRow6 + 14], 1);
  EXPECT_EQ(shown[kRow6 + 15], -1);
  EXPECT_EQ(shown[kRow6 + 16], 3);
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](int i) { return i >= 0; }), 2);
}

}  // namespace
}  // namespace orb::platform::terminal
