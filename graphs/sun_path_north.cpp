#include "graphs/sun_path_north.h"

#include <string>

#include "graphs/glyph_text.h"
#include "graphs/graph_frame.h"
#include "graphs/sun_path_day.h"
#include "program/day_number_notice.h"
#include "runtime/number_text.h"
#include "runtime/rounding.h"

namespace orb::graphs {

namespace {

constexpr float kPointRadius = 2.0f;  // the current date's hour marks

// A whole number as digits, without the blank STR$ puts before it.
std::string Digits(int v) {
  std::string text = runtime::Str(static_cast<float>(v));
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

struct Plot {
  Graphs& g;
  platform::GraphicsScreen& screen;
  int colour = 15;  // lines and marks
  int label = 15;   // texts, Colr(4)

  float X(float azimuth) const { return fnx(g.map, azimuth); }
  float Y(float altitude) const { return fny(g.map, altitude); }
  void Text(float azimuth, float altitude, const std::string& text) const {
    GText(screen, X(azimuth), Y(altitude), text, label);
  }
  void LineTo(float& x, float& y, float azimuth, float altitude) const {
    const float nx = X(azimuth), ny = Y(altitude);
    screen.Line(x, y, nx, ny, colour);
    x = nx;
    y = ny;
  }
  void Mark(float azimuth, float altitude) const {
    screen.Circle(X(azimuth), Y(altitude), kPointRadius, colour);
  }
};

void DrawAxes(Plot& p, float W, float H) {
  auto& s = p.screen;
  const GraphMapping& m = p.g.map;
  const float bottom = 8.0f * H / 10.0f;
  s.Box(W / 10.0f, bottom, 9.0f * W / 10.0f, H / 16.0f, p.colour);
  // Azimuth ticks every 10 degrees from the bottom edge, longer every 20.
  for (int h = 0; h <= 18; ++h) {
    const float length = h % 2 == 0 ? 10.0f : 5.0f;
    const float step = static_cast<float>(h) * m.Sx;
    for (const float x : {runtime::Cint(W / 2.0f + step), runtime::Cint(W / 2.0f - step)}) {
      s.Line(x, bottom, x, bottom - length, p.colour);
    }
  }
  // Altitudes 90, 80, ... 0.
  for (int l = 1; l <= 10; ++l) {
    const float y = H / 16.0f + static_cast<float>(l) * m.Sy;
    s.Line(W / 10.0f, y, 9.0f * W / 10.0f, y, p.colour);
  }
}

void DrawLabels(Plot& p) {
  p.Text(-10, -5, "SOUTH");
  p.Text(-25, -10, "A Z I M U T H");
  p.Text(-130, -5, "EAST");
  p.Text(110, -5, "WEST");
  GTextV(p.screen, p.X(200), p.Y(80), "A L T I T U D E", p.label);
  for (int o = 0; o <= 160; o += 20) {
    p.Text(static_cast<float>(o - 10), -1, Digits(o));
    if (o > 0) p.Text(static_cast<float>(-o - 10), -1, Digits(o));
  }
  for (int a = 0; a <= 100; a += 10) p.Text(180, static_cast<float>(a), Digits(a));
  for (const float azimuth : {-180.0f, 110.0f}) {
    p.Text(azimuth, -11, "X > 90 means");
    p.Text(azimuth, -15, "Sun ray from");
    p.Text(azimuth, -19, "North side");
  }
  // A southern latitude is named as such, its number in the place a northern one has.
  const auto& w = p.g.working;
  const bool south = w.LatW < 0.0f;
  GText(p.screen, 0, 0,
        "Latitude :" + runtime::Str(south ? -w.LatW : w.LatW) + (south ? " South" : " North") +
            ", Longitude :" + runtime::Str(w.LlocW),
        p.label);

  // Pointers from the east and west labels to the azimuths of due east and due west.
  for (const float side : {-1.0f, 1.0f}) {
    float x = p.X(90 * side), y = p.Y(-10);
    p.LineTo(x, y, 90 * side, -20);
    p.LineTo(x, y, 110 * side, -20);
  }
}

// One day: sunrise label, then the morning points to noon and their mirror image for the
// afternoon. The current date (pass 4) is marked point by point.
void DrawPass(Plot& p, const model::SolarDay& d, int k, bool KeyDate, const std::string& label) {
  const bool current = k == 4;
  const int16_t first = d.FirstRow;
  const float rise_az = d.SunAz[first];
  const float rise_alt = 90.0f - d.Zenith[first];
  const float noon_alt = 90.0f - d.Zn;
  // The noon labels stand by the noon point: just right of due south, "noon" above it and the
  // current date below; or, when the noon sun is north and the halves end at the edges, inside
  // the left edge with the two swapped, since there the solstice's noon is the lowest.
  const bool noon_north = d.An >= 90.0f;
  const float noon_label_az = noon_north ? -180.0f : -10.0f;
  if (current) {
    p.Mark(rise_az, rise_alt);
    if (!KeyDate) p.Text(noon_label_az, noon_alt + (noon_north ? 5.0f : -3.0f), label);
  } else {
    p.Text(rise_az, rise_alt + 5, label);
    if (k == 2) p.Text(noon_label_az, noon_alt + (noon_north ? -3.0f : 5.0f), "noon");
  }

  // A noon sun to the north ends the morning at -180 when the morning azimuths are negative.
  const int last_morning = d.Nm - 1;
  const bool north_morning = last_morning >= 0 && d.An * d.SunAz[last_morning] < 0.0f;
  for (const float side : {1.0f, -1.0f}) {
    float x = p.X(side * rise_az), y = p.Y(rise_alt);
    if (current && side < 0.0f) p.Mark(side * rise_az, rise_alt);
    for (int i = first + 1; i <= last_morning; ++i) {
      p.LineTo(x, y, side * d.SunAz[i], 90.0f - d.Zenith[i]);
      if (current) p.Mark(side * d.SunAz[i], 90.0f - d.Zenith[i]);
    }
    const float noon_az = side > 0.0f && north_morning ? -d.An : d.An;
    p.LineTo(x, y, noon_az, noon_alt);
    if (current && side > 0.0f) p.Mark(d.An, noon_alt);
  }
}

}  // namespace

void SunPathNorth(Graphs& g) {
  EnterGraphMode(g.ui, "graph_b");
  auto& screen = g.graphics();
  const float W = g.ui.display.ScreenW;
  const float H = g.ui.display.ScreenH;
  screen.WindowScreen(0, 0, W, H);
  // Azimuth -180..180 across the box, altitude 0 at its bottom edge and 100 at its top.
  GraphMapping& m = g.map;
  m.X0 = W / 2.0f;
  m.Sx = 0.4f * W / 18.0f;
  m.Dx = 10.0f;
  m.Y0 = 8.0f * H / 10.0f;
  m.Sy = (8.0f * H / 10.0f - H / 16.0f) / 10.0f;
  m.Dy = 10.0f;
  Plot p{g, screen, screen.foreground(), g.ui.slot(4)};
  DrawAxes(p, W, H);
  DrawLabels(p);

  struct KeyPass {
    int16_t n;
    const char* label;
  };
  constexpr KeyPass kKeyPasses[3] = {
      {kMarchEquinox, "3/21"}, {kJuneSolstice, "6/21"}, {kDecemberSolstice, "12/21"}};
  for (int k = 1; k <= 4; ++k) {
    int16_t n = 0;
    std::string label;
    bool KeyDate = false;
    if (k < 4) {
      n = kKeyPasses[k - 1].n;
      label = kKeyPasses[k - 1].label;
    } else {
      n = program::DayNumberWithNotice(g.ui, g.working.MonthW, g.working.DayW);
      label = std::to_string(g.working.MonthW) + "/" + std::to_string(g.working.DayW);
      KeyDate = IsKeyDate(n);
    }
    const model::SolarDay d = SunPathDay(g, n);
    if (!HasPath(d)) continue;
    DrawPass(p, d, k, KeyDate, label);
  }

  EndGraph(g.ui);
}

}  // namespace orb::graphs
