#include "graphs/global_view.h"

#include <array>
#include <string>

#include "graphs/contour_lines.h"
#include "graphs/glyph_text.h"
#include "graphs/graph_frame.h"
#include "model/calendar.h"
#include "model/sun_day.h"

namespace orb::graphs {

namespace {

constexpr int kTick = 5;  // pixels, month and latitude ticks

struct Chart {
  Graphs& g;
  platform::GraphicsScreen& s;
  float W, H;
  int line;   // the default colour: box, ticks, dashes, declination
  int label;  // Colr(4)

  float X(float day) const { return fnx(g.map, day); }
  float Y(float lat) const { return fny(g.map, lat); }
  void Text(float day, float lat, std::string_view text, int colour) const {
    GText(s, X(day), Y(lat), text, colour);
  }
};

void DrawMonths(const Chart& c) {
  static constexpr char kLetters[] = "JFMAMJJASOND";
  const float bottom = 9.0f * c.H / 10.0f;
  for (int16_t n = 1; n <= 365; ++n) {
    int16_t month = 0, day = 0;
    model::MonthDay(n, month, day);
    const float x = c.X(n);
    if (day == 1) {
      c.s.Line(x, bottom, x, bottom - kTick, c.line);
      c.s.Line(x, 0.0f, x, kTick, c.line);
    } else if (day == 12) {
      c.Text(n, -95.0f, std::string(1, kLetters[month - 1]), c.label);
    }
  }
}

// The equinoxes and solstices: a dashed line down the box (the lower half of each 10 degrees)
// and the date's name beside it.
void DrawKeyDates(const Chart& c) {
  struct KeyDate {
    int16_t month, day;
    float lat;
    const char* name;
  };
  static constexpr std::array<KeyDate, 4> kDates = {{{3, 21, 50, "Vernal equinox"},
                                                     {6, 21, 70, "Summer solstice"},
                                                     {9, 21, 50, "Autumn equinox"},
                                                     {12, 21, -10, "Winter solstice"}}};
  const float Sy = c.g.map.Sy;
  for (const KeyDate& k : kDates) {
    const int16_t n = model::DayNumber(k.month, k.day).xn;
    const float x = c.X(n);
    for (int l = 1; l <= 17; ++l) {
      c.s.Line(x, static_cast<float>(2 * l - 1) * Sy / 2.0f, x, static_cast<float>(l) * Sy, c.line);
    }
    GTextV(c.s, c.X(static_cast<float>(n - 10)), c.Y(k.lat), k.name, c.label);
  }
}

void DrawLatitudes(const Chart& c) {
  const float left = c.W / 10.0f, right = 17.0f * c.W / 20.0f;
  for (int v = 0; v <= 90; v += 10) {
    std::string text = std::to_string(v);
    if (text.size() < 2) text.insert(0, 1, ' ');
    for (const float lat : {static_cast<float>(v), static_cast<float>(-v)}) {
      const float y = c.Y(lat);
      c.s.Line(left, y, left + kTick, y, c.line);
      c.s.Line(right, y, right - kTick, y, c.line);
      c.Text(-20.0f, lat, text, c.label);
    }
  }
  c.Text(105.0f, 15.0f, "sun's", c.label);
  c.Text(182.0f, 15.0f, "declination", c.label);
  GTextV(c.s, c.X(-30.0f), c.Y(50.0f), "LATITUDE_, i_n degree", c.label);
  GTextV(c.s, c.X(-30.0f), c.Y(90.0f), "N", c.label);
  GTextV(c.s, c.X(-30.0f), c.Y(-90.0f), "S", c.label);
}

// Dashes of ten days, from day 1 to 11, 21 to 31, ... 341 to 351; day 361 is a pixel alone.
void DrawDeclination(const Chart& c) {
  float sign = -1.0f, x = 0.0f, y = 0.0f;
  for (int16_t n = 1; n <= 361; n += 10) {
    sign = -sign;
    const float nx = c.X(n), ny = c.Y(model::Declination(n));
    if (n >= 2 && sign < 0.0f) c.s.Line(x, y, nx, ny, c.line);
    if (n == 1 || sign > 0.0f) c.s.PSet(nx, ny, c.line);
    x = nx;
    y = ny;
  }
}

void DrawContours(const Chart& c) {
  const std::vector<PackedContour>& lines = GlobalViewContours();
  for (size_t k = 0; k < lines.size(); ++k) {
    const PackedContour& p = lines[k];
    const int colour = c.g.ui.slot(LevelOf(static_cast<int>(k) + 1).slot);
    float x = c.X(FieldValue(p.X, 0)), y = c.Y(FieldValue(p.Y, 0));
    c.s.PSet(x, y, c.line);
    const int count = PointCount(p.X);
    for (int i = 1; i < count; ++i) {
      const float nx = c.X(FieldValue(p.X, i)), ny = c.Y(FieldValue(p.Y, i));
      c.s.Line(x, y, nx, ny, colour);
      x = nx;
      y = ny;
    }
  }
}

// The levels' numbers in three columns: early in the year, late in it and at the June
// solstice (no 40 there; a 50 by each pole, although no line has that level, where the
// totals pass 45).
void DrawContourLabels(const Chart& c) {
  struct At {
    float day, lat;
  };
  struct Label {
    const char* text;
    At left, right, middle;
    bool has_middle;
  };
  static constexpr std::array<Label, 11> kLabels = {{
      {"0", {10, 80}, {305, 80}, {174, -70}, true},
      {"5", {10, 62}, {305, 65}, {174, -60}, true},
      {"10", {10, 54}, {305, 57}, {174, -50}, true},
      {"15", {10, 46}, {305, 47}, {174, -40}, true},
      {"20", {10, 37}, {305, 40}, {174, -30}, true},
      {"25", {10, 30}, {305, 31}, {174, -20}, true},
      {"30", {10, 20}, {305, 20}, {174, -10}, true},
      {"35", {10, 7}, {305, 10}, {174, 0}, true},
      {"40", {10, -7}, {305, -7}, {}, false},
      {"45", {10, -35}, {305, -35}, {174, 40}, true},
      {"50", {2, -85}, {340, -85}, {174, 88}, true},
  }};
  const int colour = c.g.ui.slot(6);
  for (const Label& l : kLabels) {
    c.Text(l.left.day, l.left.lat, l.text, colour);
    c.Text(l.right.day, l.right.lat, l.text, colour);
    if (l.has_middle) c.Text(l.middle.day, l.middle.lat, l.text, colour);
  }
}

// What the chart shows, right of the box at day 365, a line per 8 degrees.
void DrawCaption(const Chart& c) {
  struct Line {
    float lat;
    const char* text;
    int slot;
  };
  static constexpr std::array<Line, 17> kCaption = {{{64, "The", 3},
                                                     {56, "daily", 3},
                                                     {48, "variation", 3},
                                                     {40, "of the", 3},
                                                     {32, "Solar", 4},
                                                     {24, "Radiation", 4},
                                                     {16, "(MJ/m~2-day)", 4},
                                                     {8, "on a", 3},
                                                     {0, "Horizontal", 7},
                                                     {-8, "plane", 3},
                                                     {-16, "at the", 3},
                                                     {-24, "top of the", 3},
                                                     {-32, "atmosphere", 3},
                                                     {-40, "as a", 3},
                                                     {-48, "function", 3},
                                                     {-56, "of", 3},
                                                     {-64, "Latitude", 6}}};
  for (const Line& l : kCaption) c.Text(365.0f, l.lat, l.text, c.g.ui.slot(l.slot));
}

}  // namespace

void GlobalViewGraph(Graphs& g) {
  EnterGraphMode(g.ui, "graph_j");
  auto& s = g.graphics();
  const float W = g.ui.display.ScreenW;
  const float H = g.ui.display.ScreenH;
  s.WindowScreen(0, 0, W, H);
  // Day 0 at the box's left edge and 365 at its right; latitude 90 at the top, -90 at the
  // bottom, Sy window units to 10 degrees.
  GraphMapping& m = g.map;
  m.X0 = W / 10.0f;
  m.Sx = (17.0f * W / 20.0f - W / 10.0f) / 365.0f;
  m.Dx = 1.0f;
  m.Y0 = 9.0f * H / 20.0f;
  m.Sy = (9.0f * H / 10.0f) / 18.0f;
  m.Dy = 10.0f;
  const Chart c{g, s, W, H, s.foreground(), g.ui.slot(4)};
  s.Box(W / 10.0f, 9.0f * H / 10.0f, 17.0f * W / 20.0f, 0.0f, c.line);
  DrawMonths(c);
  s.Line(W / 10.0f, c.Y(0.0f), 17.0f * W / 20.0f, c.Y(0.0f), c.line);  // the equator
  DrawKeyDates(c);
  DrawLatitudes(c);
  DrawDeclination(c);
  DrawContours(c);
  DrawContourLabels(c);
  DrawCaption(c);
  EndGraph(g.ui);
}

}  // namespace orb::graphs
