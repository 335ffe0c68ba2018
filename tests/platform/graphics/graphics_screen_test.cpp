#include "platform/graphics_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

#include "platform/cp437.h"

namespace orb::platform {
namespace {

using namespace graphics_mode;

// Lit pixels (not colour 0) in the rectangle [x0, x1] x [y0, y1] of the pixel grid.
int LitIn(const GraphicsScreen& g, int x0, int y0, int x1, int y1) {
  int lit = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) lit += g.Pixel(x, y) != 0;
  }
  return lit;
}

int LitTotal(const GraphicsScreen& g) {
  return LitIn(g, 0, 0, g.width() - 1, g.height() - 1);
}

// The outermost lit pixel of a row or column, searching from one end.
int FirstLitInRow(const GraphicsScreen& g, int y, bool from_right) {
  for (int i = 0; i < g.width(); ++i) {
    const int x = from_right ? g.width() - 1 - i : i;
    if (g.Pixel(x, y) != 0) return x;
  }
  return -1;
}
int FirstLitInColumn(const GraphicsScreen& g, int x, bool from_bottom) {
  for (int i = 0; i < g.height(); ++i) {
    const int y = from_bottom ? g.height() - 1 - i : i;
    if (g.Pixel(x, y) != 0) return y;
  }
  return -1;
}

TEST(GraphicsModes, SizesCellsAndStartingColours) {
  GraphicsScreen g;
  g.SetMode(kMono720);
  EXPECT_EQ(g.mode(), kMono720);
  EXPECT_EQ(g.width(), 720);
  EXPECT_EQ(g.height(), 348);
  EXPECT_EQ(g.cell_width(), 9);
  EXPECT_EQ(g.foreground(), 1);
  EXPECT_EQ(g.pixels().size(), 720u * 348u);
  g.SetMode(kEga640);
  EXPECT_EQ(g.width(), 640);
  EXPECT_EQ(g.height(), 350);
  EXPECT_EQ(g.cell_width(), 8);
  EXPECT_EQ(g.foreground(), 15);
  EXPECT_EQ(g.rows(), 25);
  EXPECT_EQ(g.cols(), 80);
  g.SetMode(kText);  // not a graphics mode: nothing changes
  EXPECT_EQ(g.mode(), kEga640);
}

TEST(GraphicsModes, SetModeClearsPixelsTextAndWindow) {
  GraphicsScreen g;
  g.Window(0, 0, 10, 10);
  g.FilledBox(0, 0, 10, 10, 4);
  g.Locate(3, 3);
  g.Print("x");
  g.SetCursorVisible(true);
  g.SetMode(kEga640);
  EXPECT_EQ(LitTotal(g), 0);
  EXPECT_FALSE(g.TextAt(3, 3).written);
  EXPECT_EQ(g.PixelX(10), 10.0f);  // the pixel grid again
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 1);
  EXPECT_FALSE(g.cursor_visible());
}

TEST(GraphicsModes, MonochromeColoursAreBlackOrLit) {
  GraphicsScreen g;
  g.SetMode(kMono720);
  g.PSet(1, 1, 15);
  g.PSet(2, 1, 4);
  g.PSet(3, 1, 0);
  EXPECT_EQ(g.Pixel(1, 1), 1);
  EXPECT_EQ(g.Pixel(2, 1), 1);
  EXPECT_EQ(g.Pixel(3, 1), 0);
  g.SetMode(kEga640);
  g.PSet(1, 1, 12);
  g.PSet(2, 1, 16 + 3);  // colours beyond 15 wrap as the adapter's 4 planes do
  EXPECT_EQ(g.Pixel(1, 1), 12);
  EXPECT_EQ(g.Pixel(2, 1), 3);
}

struct WindowCase {
  const char* name;
  bool screen;  // WINDOW SCREEN
  float x1, y1, x2, y2;
  float x, y;    // logical point
  float px, py;  // expected pixel position
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowMapping : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowMapping, MapsCornersAndCentre) {
  const WindowCase& c = GetParam();
  GraphicsScreen g;
  if (c.screen) {
    g.WindowScreen(c.x1, c.y1, c.x2, c.y2);
  } else {
    g.Window(c.x1, c.y1, c.x2, c.y2);
  }
  EXPECT_NEAR(g.PixelX(c.x), c.px, 1e-3) << c.name;
  EXPECT_NEAR(g.PixelY(c.y), c.py, 1e-3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowMapping,
    ::testing::Values(
        // y up: the top edge is the larger y.
        WindowCase{"up_top_left", false, -2000, -2000, 2000, 2000, -2000, 2000, 0, 0},
        WindowCase{"up_bottom_right", false, -2000, -2000, 2000, 2000, 2000, -2000, 639, 349},
        WindowCase{"up_centre", false, -2000, -2000, 2000, 2000, 0, 0, 319.5f, 174.5f},
        WindowCase{"up_corners_swapped", false, 2000, 2000, -2000, -2000, -2000, 2000, 0, 0},
        WindowCase{"up_year", false, 1, 0, 365, 50, 365, 0, 639, 349},
        // y down: the top edge is the smaller y.
        WindowCase{"down_origin", true, 0, 0, 640, 340, 0, 0, 0, 0},
        WindowCase{"down_far_corner", true, 0, 0, 640, 340, 640, 340, 639, 349},
        WindowCase{"down_middle", true, 0, 0, 640, 340, 320, 170, 319.5f, 174.5f},
        WindowCase{"down_swapped", true, 640, 340, 0, 0, 0, 340, 0, 349}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowMapping, PixelGridAndIgnoredEmptyWindow) {
  GraphicsScreen g;
  EXPECT_EQ(g.PixelX(123), 123.0f);
  EXPECT_EQ(g.PixelY(45), 45.0f);
  g.Window(0, 0, 100, 100);
  g.Window(5, 0, 5, 100);  // no width: kept as it was
  EXPECT_NEAR(g.PixelX(100), 639, 1e-3);
  g.ResetWindow();
  EXPECT_EQ(g.PixelX(100), 100.0f);
}

TEST(WindowMapping, DrawingLandsOnMappedPixels) {
  GraphicsScreen g;
  g.Window(-2000, -2000, 2000, 2000);
  g.PSet(-2000, 2000, 9);   // top left
  g.PSet(2000, -2000, 10);  // bottom right
  EXPECT_EQ(g.Pixel(0, 0), 9);
  EXPECT_EQ(g.Pixel(639, 349), 10);
  g.WindowScreen(0, 0, 640, 340);
  g.PSet(0, 340, 11);  // bottom left with y growing downward
  EXPECT_EQ(g.Pixel(0, 349), 11);
}

TEST(Lines, EndpointsAndEveryStepLit) {
  GraphicsScreen g;
  g.Line(10, 20, 110, 70, 14);
  EXPECT_EQ(g.Pixel(10, 20), 14);
  EXPECT_EQ(g.Pixel(110, 70), 14);
  EXPECT_EQ(LitTotal(g), 101);  // one pixel per step along the longer axis
  for (int x = 10; x <= 110; ++x) EXPECT_EQ(LitIn(g, x, 0, x, 349), 1) << x;
  GraphicsScreen v;
  v.Line(5, 300, 5, 100, 2);  // vertical, drawn upward
  EXPECT_EQ(LitIn(v, 5, 100, 5, 300), 201);
  EXPECT_EQ(LitTotal(v), 201);
  GraphicsScreen p;
  p.Line(7, 7, 7, 7, 3);  // a line of one point
  EXPECT_EQ(p.Pixel(7, 7), 3);
  EXPECT_EQ(LitTotal(p), 1);
}

TEST(Lines, StyleMaskRepeatsFromTheFirstPointAndKeepsUnsetPixels) {
  GraphicsScreen g;
  g.Line(0, 5, 99, 5, 2);
  g.Line(10, 5, 49, 5, 4, 0xF0F0);  // four on, four off, from x = 10
  for (int x = 10; x <= 49; ++x) {
    const bool on = ((x - 10) / 4) % 2 == 0;
    EXPECT_EQ(g.Pixel(x, 5), on ? 4 : 2) << x;
  }
  // Drawn right to left, the pattern starts at the right end.
  GraphicsScreen r;
  r.Line(40, 9, 10, 9, 5, 0x8000);
  for (int x = 10; x <= 40; ++x) EXPECT_EQ(r.Pixel(x, 9), (40 - x) % 16 == 0 ? 5 : 0) << x;
}

TEST(Lines, RowByteTimes128SetsThePixelsAfterTheFirst) {
  // The graphs draw a glyph row as an 8-pixel line with the row byte times 128 as its style:
  // bit 7 - k of the byte lights pixel x + 1 + k, and pixel x stays as it was.
  GraphicsScreen g;
  const uint8_t row = 0xC6;
  g.Line(100, 50, 107, 50, 12, static_cast<uint16_t>(row * 128));
  EXPECT_EQ(g.Pixel(100, 50), 0);
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(g.Pixel(101 + k, 50), (row >> (7 - k)) & 1 ? 12 : 0) << k;
  }
}

TEST(Boxes, OutlineAndFill) {
  GraphicsScreen g;
  g.Box(30, 40, 10, 20, 6);  // corners in any order
  EXPECT_EQ(LitTotal(g), 2 * 21 + 2 * 19);
  for (int x = 10; x <= 30; ++x) {
    EXPECT_EQ(g.Pixel(x, 20), 6);
    EXPECT_EQ(g.Pixel(x, 40), 6);
  }
  for (int y = 20; y <= 40; ++y) {
    EXPECT_EQ(g.Pixel(10, y), 6);
    EXPECT_EQ(g.Pixel(30, y), 6);
  }
  EXPECT_EQ(LitIn(g, 11, 21, 29, 39), 0);
  GraphicsScreen f;
  f.FilledBox(10, 20, 30, 40, 6);
  EXPECT_EQ(LitIn(f, 10, 20, 30, 40), 21 * 21);
  EXPECT_EQ(LitTotal(f), 21 * 21);
}

struct CircleCase {
  const char* name;
  int mode;
  float radius;
  float aspect;  // 0: the default
  float rx, ry;  // expected radii in pixels
};

void PrintTo(const CircleCase& c, std::ostream* os) {
  *os << c.name;
}

class Circles : public ::testing::TestWithParam<CircleCase> {};

TEST_P(Circles, RadiusAlongXAndY) {
  const CircleCase& c = GetParam();
  GraphicsScreen g;
  g.SetMode(c.mode);
  const int cx = 300;
  const int cy = 170;
  if (c.aspect == 0) {
    g.Circle(cx, cy, c.radius, 15);
  } else {
    g.Circle(cx, cy, c.radius, 15, 0, kFullTurn, c.aspect);
  }
  EXPECT_EQ(FirstLitInRow(g, cy, true), cx + std::lround(c.rx)) << c.name;
  EXPECT_EQ(FirstLitInRow(g, cy, false), cx - std::lround(c.rx)) << c.name;
  EXPECT_EQ(FirstLitInColumn(g, cx, false), cy - std::lround(c.ry)) << c.name;
  EXPECT_EQ(FirstLitInColumn(g, cx, true), cy + std::lround(c.ry)) << c.name;
  // Nothing inside: a thin curve.
  EXPECT_EQ(LitIn(g, cx - 2, cy - 2, cx + 2, cy + 2), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Circles,
    ::testing::Values(CircleCase{"ega_default", kEga640, 100, 0, 100, 100 / 1.36f},
                      CircleCase{"mono_default", kMono720, 100, 0, 100, 100 / 1.55f},
                      CircleCase{"flat", kEga640, 80, 0.5f, 80, 40},
                      CircleCase{"tall_radius_is_y", kEga640, 80, 2, 40, 80},
                      CircleCase{"round_in_pixels", kEga640, 60, 1, 60, 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Circles, DefaultAspectAgreesWithThePixelAspect) {
  GraphicsScreen g;
  EXPECT_FLOAT_EQ(g.DefaultAspect(), 1 / kPixelAspectEga);
  g.SetMode(kMono720);
  EXPECT_FLOAT_EQ(g.DefaultAspect(), 1 / kPixelAspectMono);
}

TEST(Circles, LooksRoundOnTheMonitorAtTheDefaultAspect) {
  // A 4:3 monitor shows a pixel 1.37 (EGA) or 1.55 (monochrome) times as high as wide.
  for (const int mode : {kEga640, kMono720}) {
    GraphicsScreen g;
    g.SetMode(mode);
    const float screen_aspect = (3.0f / g.height()) / (4.0f / g.width());
    const float physical_ry = g.DefaultAspect() * screen_aspect;
    EXPECT_NEAR(physical_ry, 1.0f, 0.01f) << mode;
  }
}

TEST(Circles, RadiusInWindowUnitsOfX) {
  GraphicsScreen g;
  g.Window(-2000, -2000, 2000, 2000);
  g.Circle(0, 0, 500, 15);
  const float rx = 500 * 639.0f / 4000;
  const float ry = rx / kPixelAspectEga;
  EXPECT_EQ(FirstLitInRow(g, 174, true), std::lround(319.5f + rx));
  EXPECT_EQ(FirstLitInColumn(g, 319, false), std::lround(174.5f - ry));
}

TEST(Circles, ArcsRunCounterClockwiseOnTheScreen) {
  GraphicsScreen upper;
  upper.Arc(200, 200, 50, 15, 0, 3.141593f);
  EXPECT_GT(LitIn(upper, 140, 140, 260, 199), 0);
  EXPECT_EQ(LitIn(upper, 140, 202, 260, 260), 0);  // nothing below the centre
  EXPECT_EQ(upper.Pixel(250, 200), 15);            // from 3 o'clock
  EXPECT_EQ(upper.Pixel(150, 200), 15);            // to 9 o'clock

  // The same in a window with y growing upward: still the half above on the screen.
  GraphicsScreen window;
  window.Window(-2000, -2000, 2000, 2000);
  window.Arc(-1000, 800, 2000.0f / 3, 15, 0, 3.141593f);
  const int cy = static_cast<int>(std::lround(window.PixelY(800)));
  EXPECT_GT(LitIn(window, 0, 0, 639, cy - 1), 0);
  EXPECT_EQ(LitIn(window, 0, cy + 2, 639, 349), 0);

  // End before start: through 0, the right-hand quarter from 7/4 pi to 1/4 pi.
  GraphicsScreen wrap;
  wrap.Arc(200, 200, 50, 15, 7 * std::numbers::pi_v<float> / 4, std::numbers::pi_v<float> / 4);
  EXPECT_EQ(wrap.Pixel(250, 200), 15);
  EXPECT_EQ(LitIn(wrap, 140, 140, 199, 260), 0);  // nothing left of the centre
}

TEST(Circles, NegativeAnglesDrawRadii) {
  GraphicsScreen g;
  g.Circle(200, 200, 50, 15, -0.0001f, -std::numbers::pi_v<float> / 2, 1);
  // Radius to 3 o'clock and to 12 o'clock.
  for (int x = 200; x <= 250; ++x) EXPECT_EQ(g.Pixel(x, 200), 15) << x;
  for (int y = 150; y <= 200; ++y) EXPECT_EQ(g.Pixel(200, y), 15) << y;
}

TEST(Clipping, DrawingOffTheScreenIsCut) {
  GraphicsScreen g;
  g.Line(-100000, 10, 100000, 10, 7);
  EXPECT_EQ(LitIn(g, 0, 10, 639, 10), 640);
  EXPECT_EQ(LitTotal(g), 640);
  g.Line(-1e30f, -1e30f, 1e30f, 1e30f, 7);  // far beyond: no overflow, a cut diagonal
  EXPECT_EQ(g.Pixel(100, 100), 7);
  GraphicsScreen n;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  n.Line(0, 0, nan, 10, 7);
  n.PSet(nan, 1, 7);
  n.Circle(100, 100, nan, 7);
  n.PSet(-1, 5, 7);
  n.PSet(640, 5, 7);
  n.FilledBox(600, 300, 900, 900, 3);
  EXPECT_EQ(LitTotal(n), 40 * 50);
  n.Circle(639, 349, 30, 5);  // mostly off the screen
  EXPECT_EQ(n.Pixel(609, 349), 5);
}

TEST(Clipping, StylePhaseSurvivesTheCut) {
  // A styled line reaching far off the left edge goes on in the phase it would have had.
  GraphicsScreen g;
  const long start = -20003;  // 20003 = 16 * 1250 + 3: three bits into the pattern at x = 0
  g.Line(static_cast<float>(start), 5, 30, 5, 1, 0x8000);
  for (int x = 0; x <= 30; ++x) EXPECT_EQ(g.Pixel(x, 5), (x - start) % 16 == 0 ? 1 : 0) << x;
}

// The pixels of a cell against the 8 x 14 glyph, in fg on bg.
void ExpectCellDrawn(const GraphicsScreen& g, int row, int col, uint8_t ch, uint8_t fg,
                     uint8_t bg) {
  const int left = (col - 1) * g.cell_width();
  const int top = (row - 1) * 14;
  for (int r = 0; r < 14; ++r) {
    for (int c = 0; c < 8; ++c) {
      const bool on = kCp437Font8x14[ch][r] & (0x80 >> c);
      ASSERT_EQ(g.Pixel(left + c, top + r), on ? fg : bg) << "row " << r << " col " << c;
    }
  }
}

TEST(TextCells, PrintDrawsTheGlyphAndRecordsTheCell) {
  GraphicsScreen g;
  g.FilledBox(0, 0, 639, 349, 1);  // drawing under the text is painted over
  g.SetColor(14, 4);
  g.Locate(2, 3);
  g.Print("A");
  ExpectCellDrawn(g, 2, 3, 'A', 14, 4);
  EXPECT_EQ(g.TextAt(2, 3), (GraphicsTextCell{'A', 14, 4, true}));
  EXPECT_FALSE(g.TextAt(2, 4).written);
  EXPECT_EQ(g.Pixel(24, 14), 1);  // the next cell keeps its drawing
  EXPECT_EQ(g.col(), 4);
}

TEST(TextCells, MonochromeNinthColumnJoinsLineCharacters) {
  GraphicsScreen g;
  g.SetMode(kMono720);
  g.SetColor(15, 0);
  g.Locate(1, 1);
  g.Print(Cp437("─A╬"));
  ExpectCellDrawn(g, 1, 1, 0xC4, 1, 0);
  for (int r = 0; r < 14; ++r) {
    EXPECT_EQ(g.Pixel(8, r), g.Pixel(7, r)) << r;  // ─ continues into the ninth column
    EXPECT_EQ(g.Pixel(17, r), 0) << r;             // A's ninth column is blank
  }
  EXPECT_EQ(LitIn(g, 8, 0, 8, 13), 1);
  EXPECT_EQ(g.TextAt(1, 2), (GraphicsTextCell{'A', 1, 0, true}));
  EXPECT_EQ(g.TextAt(1, 3).ch, 0xCE);
}

TEST(TextCells, MonochromeLastRowIsCut) {
  GraphicsScreen g;
  g.SetMode(kMono720);
  g.Locate(25, 1);
  g.Print(Cp437("█"));
  // █ is one of the line characters whose ninth column is lit too.
  EXPECT_EQ(LitIn(g, 0, 336, 8, 347), 9 * 12);
}

TEST(TextCells, WrapsAndScrollsPixelsAndText) {
  GraphicsScreen g;
  g.Locate(25, 80);
  g.Print("XY");
  EXPECT_EQ(g.TextAt(24, 80).ch, 'X');
  EXPECT_EQ(g.TextAt(25, 1).ch, 'Y');
  ExpectCellDrawn(g, 24, 80, 'X', 15, 0);
  ExpectCellDrawn(g, 25, 1, 'Y', 15, 0);
  EXPECT_EQ(g.row(), 25);
  EXPECT_EQ(g.col(), 2);
  g.NewLine();
  EXPECT_EQ(g.TextAt(24, 1).ch, 'Y');
  EXPECT_FALSE(g.TextAt(25, 1).written);
}

TEST(TextCells, FilledBoxOverAWholeCellMakesItDrawing) {
  GraphicsScreen g;
  g.Locate(3, 1);
  g.Print("ab");
  g.Line(0, 30, 100, 30, 2);  // a line through the text leaves it text
  EXPECT_TRUE(g.TextAt(3, 1).written);
  g.FilledBox(0, 28, 7, 41, 0);  // exactly cell (3, 1)
  EXPECT_FALSE(g.TextAt(3, 1).written);
  EXPECT_TRUE(g.TextAt(3, 2).written);
}

// A character the program drew itself is gone once its centre is painted over: by a text cell
// (a blank one too) or a filled box. Drawing through it leaves it.
TEST(TextCells, DrawnCharactersGoWithTheirPixels) {
  struct Case {
    const char* what;
    int row, col;        // a cell printed over, or 0
    const char* text;    //   with this text
    int x0, y0, x1, y1;  // a filled box, or x1 < x0 for none
    bool line;           // a line through the glyph
    bool stays;
  };
  // The glyph at (96, 66) spans cells (5, 13) and (6, 13), its centre (100, 70) in the second.
  for (const Case& c : {Case{"text over its centre", 6, 13, "x", 0, 0, -1, 0, false, false},
                        Case{"blank over its centre", 6, 13, " ", 0, 0, -1, 0, false, false},
                        Case{"text over its upper rows", 5, 13, "x", 0, 0, -1, 0, false, true},
                        Case{"text beside it", 6, 14, "x", 0, 0, -1, 0, false, true},
                        Case{"box over its centre", 0, 0, "", 98, 68, 102, 72, false, false},
                        Case{"box over a corner", 0, 0, "", 96, 66, 99, 69, false, true},
                        Case{"line through it", 0, 0, "", 0, 0, -1, 0, true, true}}) {
    GraphicsScreen g;
    g.NoteDrawnCharacter(96, 66, 'S', 14);
    g.NoteDrawnCharacter(140, 66, 'N', 14);  // far from everything, stays
    if (c.row > 0) {
      g.Locate(c.row, c.col);
      g.Print(c.text);
    }
    if (c.x1 >= c.x0) g.FilledBox(c.x0, c.y0, c.x1, c.y1, 0);
    if (c.line) g.Line(90, 70, 120, 70, 3);
    std::string left;
    for (const DrawnCharacter& d : g.drawn_characters()) left += static_cast<char>(d.ch);
    EXPECT_EQ(left, c.stays ? "SN" : "N") << c.what;
  }
}

// The record of drawn characters holds four screens' worth; past that the oldest go first.
TEST(TextCells, AFullRecordOfDrawnCharactersKeepsTheNewest) {
  GraphicsScreen g;
  constexpr int kCap = 4 * GraphicsScreen::kRows * GraphicsScreen::kCols;
  for (int i = 0; i < kCap + 3; ++i) g.NoteDrawnCharacter(i % 600, 0, i % 2 ? 'b' : 'a', 15);
  const auto& drawn = g.drawn_characters();
  ASSERT_EQ(drawn.size(), static_cast<size_t>(kCap));
  EXPECT_EQ(drawn.front(), (DrawnCharacter{3, 0, 'b', 15}));
  EXPECT_EQ(drawn.back(), (DrawnCharacter{(kCap + 2) % 600, 0, 'a', 15}));
}

TEST(TextCells, ClearBlanksEverythingAndHomesTheCursor) {
  GraphicsScreen g;
  g.Locate(5, 5);
  g.Print("hello");
  g.Circle(100, 100, 20, 3);
  g.Clear();
  EXPECT_EQ(LitTotal(g), 0);
  EXPECT_FALSE(g.TextAt(5, 5).written);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 1);
}

TEST(Revision, EveryVisibleChangeBumpsIt) {
  GraphicsScreen g;
  uint64_t last = g.revision();
  const auto bumped = [&] {
    const bool changed = g.revision() != last;
    last = g.revision();
    return changed;
  };
  g.PSet(1, 1, 1);
  EXPECT_TRUE(bumped());
  g.Line(0, 0, 5, 5, 1);
  EXPECT_TRUE(bumped());
  g.Locate(2, 2);
  EXPECT_TRUE(bumped());
  g.Print("a");
  EXPECT_TRUE(bumped());
  g.SetCursorVisible(true);
  EXPECT_TRUE(bumped());
  g.SetColor(3, 0);
  EXPECT_FALSE(bumped());
  EXPECT_EQ(g.Pixel(5, 5), 1);
}

TEST(Glyphs8x8, LettersAndDigitsOfTheVgaSet) {
  // The VGA's own 8 x 8 "A" and "2", row by row.
  EXPECT_EQ(GraphicsScreen::Glyph8x8('A'),
            (Glyph8{0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}));
  EXPECT_EQ(GraphicsScreen::Glyph8x8('2'),
            (Glyph8{0x7C, 0xC6, 0x06, 0x1C, 0x30, 0x66, 0xFE, 0x00}));
  EXPECT_EQ(GraphicsScreen::Glyph8x8(' '), Glyph8{});
  // The graphs' renderer leaves out each row's bit 0: letters and digits must not use it.
  for (int c = 0; c < 128; ++c) {
    if (!std::isalnum(c)) continue;
    for (uint8_t row : GraphicsScreen::Glyph8x8(static_cast<uint8_t>(c)))
      EXPECT_EQ(row & 1, 0) << c;
  }
}

// The hollow box the font tool draws for a character no font has.
bool IsMissingBox(const Glyph14& glyph) {
  return glyph[0] == 0 && glyph[1] == 0x7E && glyph[2] == 0x42 && glyph[12] == 0x7E;
}

TEST(Glyphs, EveryCharacterHasAGlyphOfItsOwn) {
  // No two codes look alike (but the blanks 0, 32 and 255), so the double box lines differ from
  // the single ones and the triangles from the arrows. The 8 x 8 set counts for codes 0-127,
  // the ones the graphs draw with.
  int missing = 0;
  for (int a = 1; a < 255; ++a) {
    if (IsMissingBox(kCp437Font8x14[a])) {
      ++missing;
      continue;
    }
    for (int b = a + 1; b < 255; ++b) {
      if (a == ' ' || b == ' ') continue;
      EXPECT_NE(kCp437Font8x14[a], kCp437Font8x14[b]) << a << " " << b;
      if (b < 128) {
        EXPECT_NE(kCp437Font8x8[a], kCp437Font8x8[b]) << a << " " << b;
      }
    }
  }
  // The console fonts lack only the peseta, the reversed not sign, infinity, intersection and
  // identity.
  EXPECT_LE(missing, 5);
  EXPECT_FALSE(IsMissingBox(kCp437Font8x14[Cp437("►")[0] & 0xFF]));
}

TEST(Glyphs, LineAndBlockCharactersFillTheirCells) {
  // Line characters meet their neighbours: │ lit in the same columns in every row, ─ a full
  // row, █ every pixel.
  const uint8_t bar = Cp437("│")[0];
  const uint8_t dash = Cp437("─")[0];
  const uint8_t block = Cp437("█")[0];
  for (int r = 0; r < 14; ++r) {
    EXPECT_EQ(kCp437Font8x14[bar][r], kCp437Font8x14[bar][0]) << r;
    EXPECT_EQ(kCp437Font8x14[block][r], 0xFF) << r;
  }
  EXPECT_NE(kCp437Font8x14[bar][0], 0);
  int full_rows = 0;
  for (uint8_t row : kCp437Font8x14[dash]) full_rows += row == 0xFF;
  EXPECT_EQ(full_rows, 1);
  for (int r = 0; r < 8; ++r) EXPECT_EQ(kCp437Font8x8[block][r], 0xFF);
  // The double lines have two strokes.
  const auto& double_dash = kCp437Font8x14[static_cast<uint8_t>(Cp437("═")[0])];
  int double_rows = 0;
  for (uint8_t row : double_dash) double_rows += row == 0xFF;
  EXPECT_EQ(double_rows, 2);
  const uint8_t double_bar = kCp437Font8x14[static_cast<uint8_t>(Cp437("║")[0])][0];
  EXPECT_EQ(__builtin_popcount(double_bar), 2 * __builtin_popcount(kCp437Font8x14[bar][0]));
  // The degree sign and the superscript two are small marks in the upper half.
  for (const char* mark : {"°", "²"}) {
    const auto& glyph = kCp437Font8x14[static_cast<uint8_t>(Cp437(mark)[0])];
    int upper = 0;
    int lower = 0;
    for (int r = 0; r < 14; ++r) (r < 7 ? upper : lower) += glyph[r] != 0;
    EXPECT_GT(upper, 2) << mark;
    EXPECT_EQ(lower, 0) << mark;
  }
}

}  // namespace
}  // namespace orb::platform
