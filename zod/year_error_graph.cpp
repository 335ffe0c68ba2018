#include "zod/year_error_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "graphs/month_axis.h"
#include "runtime/format_template.h"

namespace orb::zod {
namespace {

// The window's days: the box spans days 1-365 of -20..380, as in the package's year graphs.
constexpr float kLeft = -20.0f;
constexpr float kRight = 380.0f;
constexpr float kFirstDay = 1.0f;
constexpr float kLastDay = 365.0f;

constexpr int kTitleRow = 1;
constexpr int kFirstLargestRow = 21;  // the largest errors' lines, one per curve

constexpr std::array kEntries = {
    YearGraphEntry{YearGraph::kDeclination, "declination", "Declination"},
    YearGraphEntry{YearGraph::kEquationOfTime, "equation-of-time", "Equation of time"},
    YearGraphEntry{YearGraph::kSunriseSunset, "sunrise-sunset", "Sunrise and sunset"},
};

constexpr std::array kSources = {ErrorSource::kPackage, ErrorSource::kSpencer};

bool IsTime(ErrorQuantity q) {
  return q == ErrorQuantity::kSunrise || q == ErrorQuantity::kSunset;
}

const char* QuantityName(ErrorQuantity q) {
  switch (q) {
    case ErrorQuantity::kDeclination:
      return "declination";
    case ErrorQuantity::kEquationOfTime:
      return "equation of time";
    case ErrorQuantity::kSunrise:
      return "sunrise";
    case ErrorQuantity::kSunset:
      return "sunset";
  }
  return "";
}

const char* SourceName(ErrorSource s) {
  return s == ErrorSource::kPackage ? "package" : "Spencer";
}

uint16_t StyleOf(ErrorSource s) {
  return s == ErrorSource::kPackage ? kPackageStyle : kSpencerStyle;
}

int ColourOf(const platform::GraphicsScreen& screen, ErrorSource s) {
  if (screen.mode() == platform::graphics_mode::kMono720) return 1;
  return s == ErrorSource::kPackage ? kPackageColour : kSpencerColour;
}

// A line style rotated so that its pattern starts at bit `phase` (bit 15 is the first).
uint16_t Rotated(uint16_t style, int phase) {
  phase &= 15;
  if (phase == 0) return style;
  return static_cast<uint16_t>((style << phase) | (style >> (16 - phase)));
}

long PixelOf(float v) {
  return static_cast<long>(std::floor(v + 0.5f));
}

// A curve of short lines whose style runs on from one line to the next, as one long styled line
// would: each LINE starts its pattern afresh, and a day's line is a pixel or two long, so a
// dashed curve drawn day by day would come out solid.
class StyledCurve {
 public:
  StyledCurve(platform::GraphicsScreen& s, int colour, uint16_t style)
      : s_(s), colour_(colour), style_(style) {}

  void To(float x, float y) {
    if (!open_) {
      s_.PSet(x, y, colour_);
    } else {
      s_.Line(x_, y_, x, y, colour_, Rotated(style_, phase_));
      const long steps = std::max(std::labs(PixelOf(s_.PixelX(x)) - PixelOf(s_.PixelX(x_))),
                                  std::labs(PixelOf(s_.PixelY(y)) - PixelOf(s_.PixelY(y_))));
      phase_ = static_cast<int>((phase_ + steps) % 16);
    }
    open_ = true;
    x_ = x;
    y_ = y;
  }
  // A gap: the next point starts a new stretch.
  void Break() { open_ = false; }

 private:
  platform::GraphicsScreen& s_;
  int colour_;
  uint16_t style_;
  int phase_ = 0;
  bool open_ = false;
  float x_ = 0, y_ = 0;
};

// The window that puts scale's bottom at the middle of bottom_row and its top at the middle of
// top_row, over days -20..380.
void PanelWindow(platform::GraphicsScreen& s, const ValueScale& scale, const PanelPlace& p) {
  const float top_px = RowMiddle(p.top_row);
  const float bottom_px = RowMiddle(p.bottom_row);
  const float per_unit = (bottom_px - top_px) / (scale.top - scale.bottom);
  const float last_px = static_cast<float>(s.height() - 1);
  s.Window(kLeft, scale.bottom - (last_px - bottom_px) / per_unit, kRight,
           scale.top + top_px / per_unit);
}

// The value's text beside its tick: whole numbers for a step of 1 or more, else one decimal
// (two for a step below 0.1), right-aligned in the four columns left of the box.
std::string TickText(float v, float step) {
  if (step >= 1.0f) return runtime::Using("####", {v});
  if (step >= 0.1f) return runtime::Using("##.#", {v});
  return runtime::Using("#.##", {v});
}

void DrawPanelFrame(ui::Ui& ui, platform::GraphicsScreen& s, const ValueScale& scale) {
  const int colour = s.foreground();
  s.Box(kFirstDay, scale.bottom, kLastDay, scale.top, colour);
  graphs::MonthAxis(ui, s, kFirstDay, scale.bottom, (scale.top - scale.bottom) / 40.0f);
  const int ticks = static_cast<int>(std::lround((scale.top - scale.bottom) / scale.step));
  for (int k = 0; k <= ticks; ++k) {
    const float v = scale.bottom + static_cast<float>(k) * scale.step;
    s.Line(kFirstDay, v, kFirstDay + 5.0f, v, colour);
    // The text row whose middle is nearest the tick.
    const int row = static_cast<int>(std::lround((s.PixelY(v) - 7.0f) / 14.0f)) + 1;
    ui.PrintAt(row, 1, TickText(std::fabs(v) < scale.step / 2 ? 0.0f : v, scale.step));
  }
  if (scale.bottom < 0.0f && scale.top > 0.0f) s.Line(kFirstDay, 0.0f, kLastDay, 0.0f, colour);
}

void DrawCurve(platform::GraphicsScreen& s, const std::vector<YearErrorDay>& days, ErrorQuantity q,
               ErrorSource source) {
  StyledCurve curve(s, ColourOf(s, source), StyleOf(source));
  for (const YearErrorDay& d : days) {
    const std::optional<double> e = ErrorOf(d, q, source);
    if (e) {
      curve.To(d.position, static_cast<float>(*e));
    } else {
      curve.Break();
    }
  }
}

// A short stretch of the source's line before its largest-error line, the graph's legend.
void LegendSample(platform::GraphicsScreen& s, int row, ErrorSource source) {
  s.ResetWindow();
  const float y = RowMiddle(row);
  const float cell = static_cast<float>(s.cell_width());
  s.Line(cell, y, 6.0f * cell - 1.0f, y, ColourOf(s, source), StyleOf(source));
}

std::string TitleOf(YearGraph graph, int year) {
  const std::string y = std::to_string(year);
  switch (graph) {
    case YearGraph::kDeclination:
      return "Declination over " + y + ": the package and Spencer minus the precise sun";
    case YearGraph::kEquationOfTime:
      return "Equation of time over " + y + ": the package and Spencer minus the precise sun";
    case YearGraph::kSunriseSunset:
      return "Sunrise and sunset over " + y + ": the package and Spencer minus the precise sun";
  }
  return {};
}

std::string Degrees(float v) {
  return runtime::Using("###.##", {v});
}

std::string SubtitleOf(YearGraph graph, const model::WorkingCopies& site) {
  switch (graph) {
    case YearGraph::kDeclination:
      return "Sd = 23.45 * SIN(fnrad(360 * (284 + xn) / 365)), Spencer 1971, at noon";
    case YearGraph::kEquationOfTime:
      return "EofT = 9.87 * SIN(2 * B) - 7.53 * COS(B) - 1.5 * SIN(B), Spencer 1971";
    case YearGraph::kSunriseSunset:
      return "Lat" + Degrees(site.LatW) + ", Lloc" + Degrees(site.LlocW) + ", Lst" +
             Degrees(site.LstW) + "; the precise sun's centre at -0.833 \xF8";
  }
  return {};
}

std::string PanelLabel(YearGraph graph, ErrorQuantity q) {
  if (graph != YearGraph::kSunriseSunset)
    return q == ErrorQuantity::kDeclination ? "degree" : "min";
  return q == ErrorQuantity::kSunrise ? "sunrise, min" : "sunset, min";
}

}  // namespace

std::span<const YearGraphEntry> YearGraphEntries() {
  return kEntries;
}

std::optional<YearGraph> YearGraphNamed(std::string_view name) {
  for (const YearGraphEntry& e : kEntries) {
    if (name == e.name) return e.graph;
  }
  return std::nullopt;
}

const YearGraphEntry& EntryOf(YearGraph graph) {
  for (const YearGraphEntry& e : kEntries) {
    if (e.graph == graph) return e;
  }
  return kEntries.front();
}

ValueScale RoundScale(double lowest, double highest, int most) {
  lowest = std::min(lowest, 0.0);
  highest = std::max(highest, 0.0);
  const double span = highest - lowest;
  if (!(span > 0.0) || !std::isfinite(span)) return {};
  // The smallest round step that needs no more than `most` intervals.
  double power = std::pow(10.0, std::floor(std::log10(span / most)));
  for (;;) {
    for (const double m : {1.0, 2.0, 5.0}) {
      const double step = m * power;
      const double bottom = std::floor(lowest / step) * step;
      const double top = std::ceil(highest / step) * step;
      if (std::lround((top - bottom) / step) <= most) {
        return {static_cast<float>(bottom), static_cast<float>(top), static_cast<float>(step)};
      }
    }
    power *= 10.0;
  }
}

std::vector<PanelPlace> PanelsOf(YearGraph graph) {
  switch (graph) {
    case YearGraph::kDeclination:
      return {{ErrorQuantity::kDeclination, 4, 18}};
    case YearGraph::kEquationOfTime:
      return {{ErrorQuantity::kEquationOfTime, 4, 18}};
    case YearGraph::kSunriseSunset:
      return {{ErrorQuantity::kSunrise, 4, 10}, {ErrorQuantity::kSunset, 12, 18}};
  }
  return {};
}

ValueScale ScaleOf(const std::vector<YearErrorDay>& days, ErrorQuantity q) {
  double lowest = 0.0, highest = 0.0;
  for (const YearErrorDay& d : days) {
    for (const ErrorSource source : kSources) {
      if (const std::optional<double> e = ErrorOf(d, q, source)) {
        lowest = std::min(lowest, *e);
        highest = std::max(highest, *e);
      }
    }
  }
  return RoundScale(lowest, highest);
}

std::string LargestErrorLine(const std::vector<YearErrorDay>& days, ErrorQuantity q,
                             ErrorSource source) {
  std::string line = SourceName(source);
  if (IsTime(q)) line += std::string(", ") + QuantityName(q);
  line += ": ";
  const std::optional<LargestError> largest = FindLargestError(days, q, source);
  if (!largest) return line + "no " + QuantityName(q) + " all year";
  const YearErrorDay& d = days[largest->index];
  char date[16];
  std::snprintf(date, sizeof date, "%02d/%02d", d.month, d.day);
  const float e = static_cast<float>(largest->error);
  line += "largest error ";
  line += q == ErrorQuantity::kDeclination ? runtime::Using("##.### \xF8", {e})
                                           : runtime::Using("###.## min", {e});
  return line + " on " + date;
}

void DrawYearErrorGraph(ui::Ui& ui, YearGraph graph, const std::vector<YearErrorDay>& days,
                        int year, const model::WorkingCopies& site) {
  platform::GraphicsScreen& s = ui.machine.graphics;
  const std::string title = TitleOf(graph, year);
  ui.PrintAt(kTitleRow, std::max(1, 41 - static_cast<int>(title.size()) / 2), title);
  const std::string subtitle = SubtitleOf(graph, site);
  ui.PrintAt(kTitleRow + 1, std::max(1, 41 - static_cast<int>(subtitle.size()) / 2), subtitle);

  int row = kFirstLargestRow;
  std::vector<std::pair<int, ErrorSource>> legend;
  const std::vector<PanelPlace> panels = PanelsOf(graph);
  ValueScale scale;
  for (const PanelPlace& p : panels) {
    scale = ScaleOf(days, p.quantity);
    PanelWindow(s, scale, p);
    ui.PrintAt(p.top_row - 1, 6, PanelLabel(graph, p.quantity));
    DrawPanelFrame(ui, s, scale);
    // Spencer's first, so that where the two meet the package's solid line shows.
    DrawCurve(s, days, p.quantity, ErrorSource::kSpencer);
    DrawCurve(s, days, p.quantity, ErrorSource::kPackage);
    for (const ErrorSource source : kSources) {
      ui.PrintAt(row, 8, LargestErrorLine(days, p.quantity, source));
      legend.emplace_back(row++, source);
    }
  }
  ui.PrintAt(20, 35, "Month");
  // The legend's samples are drawn on the pixel grid; then the last panel's window is back, so
  // that the curves' places can be read off it.
  for (const auto& [legend_row, source] : legend) LegendSample(s, legend_row, source);
  PanelWindow(s, scale, panels.back());
}

}  // namespace orb::zod
