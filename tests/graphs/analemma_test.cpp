#include "graphs/analemma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/sun_day.h"
#include "tests/graphs/graphics_probe.h"

namespace orb::graphs {
namespace {

using orb::testing::Lit;
using orb::testing::Round;

struct AdapterCase {
  const char* name;
  platform::Bios bios;
  float W, H;
};

void PrintTo(const AdapterCase& c, std::ostream* os) {
  *os << c.name;
}

// The plot as laid out on the pixel grid of W x H: the box from W/10 to 9W/10 and from H/8 to
// 9H/10, 36 minutes across and 48 degrees up it, the centre at 0, 0.
struct Layout {
  float left, right, top, bottom;
  float X(float minutes) const { return (left + right) / 2 + minutes * (right - left) / 36; }
  float Y(float degrees) const { return (top + bottom) / 2 - degrees * (bottom - top) / 48; }
};

Layout LayoutOf(const AdapterCase& c) {
  return {c.W / 10, 9 * c.W / 10, c.H / 8, 9 * c.H / 10};
}

// The formulas of the declination and the equation of time, degree and minute.
float Sd(int n) {
  return 23.45f * std::sin(360.0f * (284.0f + static_cast<float>(n)) / 365.0f * 3.14159f / 180);
}
float EofT(int n) {
  const float B = (360.0f * static_cast<float>(n) - 29160.0f) / 364.0f * 3.14159f / 180;
  return 9.87f * std::sin(2 * B) - 7.53f * std::cos(B) - 1.5f * std::sin(B);
}

// Day numbers of the months' first days.
constexpr int kFirstDays[12] = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

class AnalemmaTest : public ::testing::TestWithParam<AdapterCase> {
 protected:
  AnalemmaTest() : f(GetParam().bios), lay(LayoutOf(GetParam())) {
    EXPECT_THROW(Analemma(f.g), platform::ScriptEnded);  // its key wait
  }
  int Px(float x) { return Round(f.screen().PixelX(x)); }
  int Py(float y) { return Round(f.screen().PixelY(y)); }
  std::string DrawnText() const {
    std::string text;
    for (const auto& d : f.t.machine.graphics.drawn_characters()) text += static_cast<char>(d.ch);
    return text;
  }
  orb::testing::GraphsFixture f;
  Layout lay;
};

TEST_P(AnalemmaTest, MinutesAcrossDegreesUpFromTheCentre) {
  const GraphMapping& m = f.g.map;
  EXPECT_FLOAT_EQ(fnx(m, -18), lay.left);
  EXPECT_FLOAT_EQ(fnx(m, 18), lay.right);
  EXPECT_FLOAT_EQ(fny(m, 24), lay.top);
  EXPECT_FLOAT_EQ(fny(m, -24), lay.bottom);
  EXPECT_EQ(f.t.machine.snapshot_label, "graph_d_analemma");
  const auto& s = f.screen();
  // The box's edges and the lines through the centre.
  for (const float d : {24.0f, 0.0f, -24.0f}) {
    for (const float e : {-17.5f, -9.0f, 3.0f, 17.5f}) {
      EXPECT_TRUE(Lit(s, Px(lay.X(e)), Py(lay.Y(d)))) << e << ", " << d;
    }
  }
  for (const float e : {-18.0f, 0.0f, 18.0f}) {
    for (const float d : {-23.0f, -10.0f, 5.0f, 23.0f}) {
      EXPECT_TRUE(Lit(s, Px(lay.X(e)), Py(lay.Y(d)))) << e << ", " << d;
    }
  }
}

TEST_P(AnalemmaTest, TheDaysOnWhichTheEquationOfTimeIsZero) {
  const std::string list = "Equation of Time = 0  for the following days : 4/16 6/14 8/30 12/23 ";
  const std::string text = DrawnText();
  ASSERT_GE(text.size(), list.size());
  EXPECT_EQ(text.substr(text.size() - list.size()), list);
  const auto& first = f.t.machine.graphics.drawn_characters()[text.size() - list.size()];
  EXPECT_NEAR(first.x, Px(lay.X(-18) + 8), 1);
  EXPECT_NEAR(first.y, Py(lay.Y(-26)), 1);
}

// Labels outside the box; inside it only the months' letters, each beside its first day.
TEST_P(AnalemmaTest, EachMonthsFirstDayAloneIsLettered) {
  std::string inside;
  std::vector<platform::DrawnCharacter> letters;
  for (const auto& d : f.t.machine.graphics.drawn_characters()) {
    if (d.x > Px(lay.left) && d.x < Px(lay.right) && d.y > Py(lay.top) && d.y < Py(lay.bottom)) {
      inside += static_cast<char>(d.ch);
      letters.push_back(d);
    }
  }
  ASSERT_EQ(inside, "JFMAMJJASOND");
  for (int m = 0; m < 12; ++m) {
    const int n = kFirstDays[m];
    EXPECT_NEAR(letters[m].x, Px(lay.X(-EofT(n)) + 8), 1) << "month " << m + 1;
    EXPECT_NEAR(letters[m].y, Py(lay.Y(Sd(n))), 1) << "month " << m + 1;
  }
  const std::string labels = DrawnText();
  for (const char* label :
       {"SUN FAST +", "Equation of Time", "SUN SLOW -", "T H E     A N A L E M M A",
        "DECLINATION of SUN", "N", "S", "24o", "16m", "0m"}) {
    EXPECT_NE(labels.find(label), std::string::npos) << label;
  }
}

// Besides the path, its centre lines and the ticks, the pixels inside the box are the months'
// circles and letters, and every month has its circle.
TEST_P(AnalemmaTest, CirclesOnTheMonthsFirstDaysAndNowhereElse) {
  orb::testing::GraphsFixture fresh(GetParam().bios);
  auto& path = fresh.screen();
  path.SetMode(f.screen().mode());
  path.WindowScreen(0, 0, GetParam().W, GetParam().H);
  for (int16_t n = 2; n <= 365; ++n) {
    path.Line(lay.X(-model::EquationOfTime(n - 1)), lay.Y(model::Declination(n - 1)),
              lay.X(-model::EquationOfTime(n)), lay.Y(model::Declination(n)), 1);
  }
  const auto near_first_day = [&](int x, int y, int m) {
    const int n = kFirstDays[m];
    const int cx = Px(lay.X(-EofT(n))), cy = Py(lay.Y(Sd(n)));
    const bool circle = std::abs(x - cx) <= 3 && std::abs(y - cy) <= 3;
    const bool letter = x >= cx + 8 && x <= cx + 16 && y >= cy - 1 && y <= cy + 8;
    return circle || letter;
  };
  // The ticks: every 2 minutes along the top and bottom edges, every 4 degrees along the sides.
  const auto on_tick = [&](int x, int y) {
    const bool by_edge = y <= Py(lay.top) + 10 || y >= Py(lay.bottom) - 10;
    const bool by_side = x <= Px(lay.left) + 10 || x >= Px(lay.right) - 10;
    for (int k = -9; k <= 9; ++k) {
      if (by_edge && std::abs(x - Px(lay.X(2.0f * static_cast<float>(k)))) <= 1) return true;
      if (by_side && std::abs(y - Py(lay.Y(4.0f * static_cast<float>(k)))) <= 1) return true;
    }
    return false;
  };
  // The labels left of the box reach a few pixels into it.
  const auto in_label = [&](int x, int y) {
    for (const auto& d : f.t.machine.graphics.drawn_characters()) {
      const bool label = d.x < Px(lay.left) || d.y < Py(lay.top) || d.y > Py(lay.bottom);
      if (label && x >= d.x && x <= d.x + 8 && y >= d.y - 1 && y <= d.y + 8) return true;
    }
    return false;
  };
  int extra_near[12] = {};
  const auto& s = f.screen();
  for (int y = Py(lay.top) + 1; y <= Py(lay.bottom) - 1; ++y) {
    for (int x = Px(lay.left) + 1; x <= Px(lay.right) - 1; ++x) {
      if (!Lit(s, x, y) || Lit(path, x, y) || on_tick(x, y) || in_label(x, y)) continue;
      if (x == Px(lay.X(0)) || y == Py(lay.Y(0))) continue;
      bool explained = false;
      for (int m = 0; m < 12; ++m) {
        if (near_first_day(x, y, m)) {
          ++extra_near[m];
          explained = true;
        }
      }
      EXPECT_TRUE(explained) << x << ", " << y;
    }
  }
  for (int m = 0; m < 12; ++m) EXPECT_GT(extra_near[m], 3) << "month " << m + 1;
}

INSTANTIATE_TEST_SUITE_P(Adapters, AnalemmaTest,
                         ::testing::Values(AdapterCase{"colour", platform::Bios{}, 640, 340},
                                           AdapterCase{"mono", orb::testing::TestMachine::Mono(),
                                                       720, 348}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orb::graphs
