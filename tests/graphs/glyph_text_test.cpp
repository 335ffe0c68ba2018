#include "graphs/glyph_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/graphs/graphics_probe.h"

namespace orb::graphs {
namespace {

using orb::testing::GlyphLights;

// Where one character's glyph should land, relative to the point the text is drawn from.
struct Placed {
  char ch;
  int dx;
  int dy;
};

struct GlyphCase {
  const char* name;
  std::string text;
  bool vertical;
  std::vector<Placed> glyphs;
};

std::vector<Placed> Row(const std::string& chars, std::vector<int> dy) {
  std::vector<Placed> out;
  for (size_t c = 0; c < chars.size(); ++c) {
    out.push_back({chars[c], 8 + 8 * static_cast<int>(c), dy.empty() ? 0 : dy[c]});
  }
  return out;
}

std::vector<GlyphCase> Cases() {
  std::vector<GlyphCase> cases;
  // The 2 of m~2 raised by 5; the marks take no cell, so 11 cells for 12 characters.
  cases.push_back({"raised_square", "(MJ/m~2-day)", false,
                   Row("(MJ/m2-day)", {0, 0, 0, 0, 0, -5, 0, 0, 0, 0, 0})});
  cases.push_back({"lowered_index", "H|2O", false, Row("H2O", {0, 3, 0})});
  cases.push_back({"degree_sign", "45~o", false, Row("45o", {0, 0, -5})});
  cases.push_back({"mark_at_the_end_draws_nothing", "ab~", false, Row("ab", {})});
  // Down the column; "_" sets the comma beside the E and the n beside the i.
  std::vector<Placed> v;
  int y = 0;
  for (char c : std::string("LATITUDE")) v.push_back({c, 0, (y += 8) - 8});
  v.push_back({',', 8, 56});
  y += 8;  // the blank
  v.push_back({'i', 0, 72});
  v.push_back({'n', 8, 72});
  y = 88;
  for (char c : std::string("degree")) v.push_back({c, 0, (y += 8) - 8});
  cases.push_back({"vertical_with_side_marks", "LATITUDE_, i_n degree", true, v});
  cases.push_back({"vertical_raised_marks",
                   "x|abc~d",
                   true,
                   {{'x', 0, 0}, {'a', 8, 8 - 5}, {'b', 0, 8}, {'c', 0, 16}, {'d', 8, 24 - 13}}});
  return cases;
}

void PrintTo(const GlyphCase& c, std::ostream* os) {
  *os << c.name;
}

class GlyphTextTest : public ::testing::TestWithParam<GlyphCase> {
 protected:
  GlyphTextTest() {
    screen().SetMode(platform::graphics_mode::kEga640);
    screen().ResetWindow();
  }
  platform::GraphicsScreen& screen() { return f.screen(); }
  orb::testing::GraphsFixture f;
};

TEST_P(GlyphTextTest, LightsExactlyTheGlyphsOfItsCells) {
  const GlyphCase& c = GetParam();
  constexpr int kX0 = 100, kY0 = 60, kColour = 14;
  if (c.vertical) {
    GTextV(screen(), kX0, kY0, c.text, kColour);
  } else {
    GText(screen(), kX0, kY0, c.text, kColour);
  }
  int lit = 0;
  for (int y = 0; y < screen().height(); ++y) {
    for (int x = 0; x < screen().width(); ++x) {
      bool expected = false;
      for (const Placed& p : c.glyphs) {
        expected =
            expected || GlyphLights(static_cast<unsigned char>(p.ch), kX0 + p.dx, kY0 + p.dy, x, y);
      }
      const uint8_t pixel = screen().Pixel(x, y);
      ASSERT_EQ(pixel, expected ? kColour : 0) << "pixel " << x << ", " << y;
      lit += expected;
    }
  }
  EXPECT_GT(lit, 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, GlyphTextTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GlyphText, PixelsOutsideTheGlyphKeepWhatWasThere) {
  orb::testing::GraphsFixture f;
  auto& s = f.screen();
  s.SetMode(platform::graphics_mode::kEga640);
  s.ResetWindow();
  s.FilledBox(0, 0, 200, 30, 4);
  GText(s, 0, 10, "W", 14);
  for (int y = 5; y < 25; ++y) {
    for (int x = 0; x < 24; ++x) {
      EXPECT_EQ(s.Pixel(x, y), GlyphLights('W', 8, 10, x, y) ? 14 : 4) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace orb::graphs
