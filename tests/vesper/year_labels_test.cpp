// The year view's labels round its sky frame and its bar graphs: the degree ticks left of the
// frame and under it, the compass points in its lower corners, the horizon and zenith lines'
// names, the dates on request, the bars' values, and the printed axis title and values beside
// them. Each must read on its own, in the pixels and in a terminal's symbols, on both adapters:
// no label meets another, a text or the frame's lines, and in the symbols no character is lost
// under another's cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/graphics_screen.h"
#include "platform/terminal/braille_renderer.h"
#include "platform/terminal/label_placement.h"
#include "tests/vesper/vesper_symbols.h"
#include "tests/vesper/vesper_test_site.h"
#include "vesper/year_view.h"

namespace orb::vesper {
namespace {

using platform::GraphicsScreen;
namespace graphics_mode = platform::graphics_mode;
namespace terminal = platform::terminal;

struct LabelCase {
  const char* name;
  float lat, lloc, lst;
  int month, day;
  int clock_minutes;
  bool show_dates;
};

// Ticks at the frame's corners (a degree tick under the left corner beside the lowest
// altitude's, one at the right corner beside the printed values), the horizon and the zenith
// inside the frame, and the dates where the months crowd.
const LabelCase kCases[] = {
    {"new_york_noon", 40.5f, 74.5f, 75.0f, 6, 21, 12 * 60, false},
    {"new_york_morning_dates", 40.5f, 74.5f, 75.0f, 2, 10, 8 * 60 + 30, true},
    {"sydney_noon", -33.87f, -151.21f, -150.0f, 6, 21, 12 * 60, false},
    {"sydney_morning_dates", -33.87f, -151.21f, -150.0f, 2, 10, 8 * 60 + 30, true},
    {"sydney_afternoon_dates", -33.87f, -151.21f, -150.0f, 6, 21, 16 * 60 + 15, true},
    {"singapore_afternoon_dates", 1.35f, -103.8f, -120.0f, 6, 21, 14 * 60 + 15, true},
    {"sydney_mid_morning_dates", -33.87f, -151.21f, -150.0f, 6, 21, 10 * 60 + 30, true},
    {"madrid_late_morning_dates", 40.42f, 3.7f, -15.0f, 6, 21, 11 * 60 + 30, true},
    {"quito_morning", -0.18f, 78.47f, 75.0f, 6, 21, 8 * 60, false},
    {"quito_afternoon", -0.18f, 78.47f, 75.0f, 6, 21, 16 * 60, false},
    {"quito_noon_zenith", -0.18f, 78.47f, 75.0f, 2, 10, 12 * 60, false},
    {"tromso_noon_horizon", 69.65f, -18.96f, -15.0f, 6, 21, 12 * 60, false},
    {"mcmurdo_morning", -77.85f, -166.67f, -180.0f, 6, 21, 8 * 60, false},
    {"mcmurdo_one_figure_at_the_corner", -77.85f, -166.67f, -180.0f, 6, 21, 9 * 60, false},
};

GraphicsScreen Drawn(const LabelCase& c, int mode, PixelBox& sky) {
  const VesperSite site = testing::TestSite(c.lat, c.lloc, c.lst);
  VesperScene scene;
  scene.view = VesperView::kYear;
  scene.month = c.month;
  scene.day = c.day;
  scene.clock_minutes = c.clock_minutes;
  scene.show_dates = c.show_dates;
  GraphicsScreen screen;
  screen.SetMode(mode);
  DrawYearView(screen, site, scene);
  sky = YearLayoutOf(YearDaysOf(site, scene)).sky;
  return screen;
}

bool Blank(uint8_t ch) {
  return terminal::IsBlankCharacter(ch);
}

bool Braille(char32_t ch) {
  return ch >= U'\u2800' && ch <= U'\u28FF';
}

// The characters of one label, as the view drew them one after another: across, each a glyph
// on (a raised or lowered mark within 6 pixels of the row), or down, each a glyph under.
bool SameLabel(const platform::DrawnCharacter& a, const platform::DrawnCharacter& b) {
  if (a.colour != b.colour) return false;
  const bool across = b.x == a.x + 8 && b.y - a.y <= 6 && a.y - b.y <= 6;
  const bool down = b.x == a.x && b.y == a.y + 8;
  return across || down;
}

// The pixels a label's glyphs light, as a box.
struct Box {
  int left, top, right, bottom;
  bool Meets(const Box& o) const {  // overlapping or touching
    return left <= o.right + 1 && o.left <= right + 1 && top <= o.bottom + 1 && o.top <= bottom + 1;
  }
};

// A glyph lights pixel x + 1 + k of row y + r for bit 7 - k of its row byte r.
Box LitBox(const platform::DrawnCharacter& d) {
  const platform::Glyph8& glyph = GraphicsScreen::Glyph8x8(d.ch);
  Box box{d.x + 8, d.y + 8, d.x, d.y};
  for (int r = 0; r < 8; ++r) {
    for (int k = 0; k < 8; ++k) {
      if ((glyph[static_cast<size_t>(r)] >> (7 - k) & 1) == 0) continue;
      box = {std::min(box.left, d.x + 1 + k), std::min(box.top, d.y + r),
             std::max(box.right, d.x + 1 + k), std::max(box.bottom, d.y + r)};
    }
  }
  return box;
}

struct DrawnLabel {
  std::string text;
  Box box;
};

std::vector<DrawnLabel> DrawnLabels(const GraphicsScreen& s) {
  std::vector<DrawnLabel> labels;
  const platform::DrawnCharacters& drawn = s.drawn_characters();
  for (size_t k = 0; k < drawn.size(); ++k) {
    const platform::DrawnCharacter& d = drawn[k];
    if (Blank(d.ch)) continue;
    const Box glyph = LitBox(d);
    if (k > 0 && !labels.empty() && SameLabel(drawn[k - 1], d) && !Blank(drawn[k - 1].ch)) {
      DrawnLabel& l = labels.back();
      l.text += static_cast<char>(d.ch);
      l.box = {std::min(l.box.left, glyph.left), std::min(l.box.top, glyph.top),
               std::max(l.box.right, glyph.right), std::max(l.box.bottom, glyph.bottom)};
    } else {
      labels.push_back({std::string(1, static_cast<char>(d.ch)), glyph});
    }
  }
  return labels;
}

TEST(YearLabels, NoLabelMeetsAnotherATextOrTheFramesLines) {
  for (const LabelCase& c : kCases) {
    for (const int mode : {graphics_mode::kEga640, graphics_mode::kMono720}) {
      SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(mode));
      PixelBox sky;
      const GraphicsScreen screen = Drawn(c, mode, sky);
      const std::vector<DrawnLabel> labels = DrawnLabels(screen);
      ASSERT_GE(labels.size(), 10u);
      std::vector<Box> texts;
      for (int row = 1; row <= 24; ++row) {
        for (int col = 1; col <= GraphicsScreen::kCols; ++col) {
          const platform::GraphicsTextCell& t = screen.TextAt(row, col);
          if (!t.written || Blank(t.ch)) continue;
          const int x = (col - 1) * screen.cell_width(),
                    y = (row - 1) * GraphicsScreen::kCellHeight;
          texts.push_back({x, y, x + screen.cell_width() - 1, y + GraphicsScreen::kCellHeight - 1});
        }
      }
      const Box lines[] = {{sky.left, sky.top, sky.left, sky.bottom},
                           {sky.right, sky.top, sky.right, sky.bottom},
                           {sky.left, sky.top, sky.right, sky.top},
                           {sky.left, sky.bottom, sky.right, sky.bottom}};
      for (size_t i = 0; i < labels.size(); ++i) {
        const DrawnLabel& l = labels[i];
        for (size_t j = i + 1; j < labels.size(); ++j) {
          EXPECT_FALSE(l.box.Meets(labels[j].box)) << l.text << " meets " << labels[j].text;
        }
        for (const Box& t : texts) {
          EXPECT_FALSE(l.box.Meets(t))
              << l.text << " meets the text at " << t.left << ", " << t.top;
        }
        for (const Box& line : lines) {
          EXPECT_FALSE(l.box.Meets(line)) << l.text << " meets the frame";
        }
      }
    }
  }
}

TEST(YearLabels, SymbolsShowEveryLabelWholeAndApartAndTheFramesSides) {
  for (const LabelCase& c : kCases) {
    for (const int mode : {graphics_mode::kEga640, graphics_mode::kMono720}) {
      SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(mode));
      PixelBox sky;
      const GraphicsScreen screen = Drawn(c, mode, sky);
      const terminal::SymbolPicture picture = testing::SymbolsOf(screen);
      terminal::DrawnCellMap shown;
      terminal::PlaceDrawnCharacters(screen, shown);
      const platform::DrawnCharacters& drawn = screen.drawn_characters();
      const auto at = [](int row, int col) { return size_t(row) * GraphicsScreen::kCols + col; };

      // Every character shows in a cell of its own.
      std::vector<bool> seen(drawn.size(), false);
      for (const int index : shown) {
        if (index >= 0) seen[static_cast<size_t>(index)] = true;
      }
      for (size_t k = 0; k < drawn.size(); ++k) {
        EXPECT_TRUE(Blank(drawn[k].ch) || seen[k])
            << "'" << drawn[k].ch << "' at " << drawn[k].x << ", " << drawn[k].y << " is lost";
      }

      // Side by side on a row, two characters are of one label or of one text.
      for (int row = 0; row < 24; ++row) {
        for (int col = 0; col + 1 < GraphicsScreen::kCols; ++col) {
          const size_t a = at(row, col), b = at(row, col + 1);
          const auto character = [&](size_t cell) {
            return picture[cell].ch != U' ' && !Braille(picture[cell].ch);
          };
          if (!character(a) || !character(b)) continue;
          const bool text_a = shown[a] < 0, text_b = shown[b] < 0;
          const bool one = text_a && text_b   ? true
                           : text_a || text_b ? false
                                              : shown[b] == shown[a] + 1 &&
                                                    SameLabel(drawn[static_cast<size_t>(shown[a])],
                                                              drawn[static_cast<size_t>(shown[b])]);
          std::string row_text;
          for (int k = 0; k < GraphicsScreen::kCols; ++k) {
            const char32_t ch = testing::CellAt(picture, row, k).ch;
            row_text += ch < 128 ? static_cast<char>(ch) : '.';
          }
          EXPECT_TRUE(one) << "row " << row + 1 << " column " << col + 1 << ": " << row_text;
        }
      }

      // The frame's sides keep their lines in every row they pass, but for the bottom one: the
      // degree labels under the frame take the cells of its bottom line.
      for (const int x : {sky.left, sky.right}) {
        const int col = x / screen.cell_width();
        for (int row = sky.top / GraphicsScreen::kCellHeight;
             row < sky.bottom / GraphicsScreen::kCellHeight; ++row) {
          EXPECT_TRUE(Braille(testing::CellAt(picture, row, col).ch))
              << "row " << row + 1 << " column " << col + 1;
        }
      }
    }
  }
}

}  // namespace
}  // namespace orb::vesper
