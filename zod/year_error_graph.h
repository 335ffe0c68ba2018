// The "Year" graphs: the package's and Spencer's declination, equation of time, sunrise and
// sunset minus the precise sun's, day by day over the chosen year, in the frame of the
// package's year graphs (days 1-365, the month axis at row 19), with the largest error of each
// curve and its date under the frame.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/working_copies.h"
#include "ui/ui.h"
#include "zod/year_errors.h"

namespace orb::zod {

enum class YearGraph { kDeclination, kEquationOfTime, kSunriseSunset };

struct YearGraphEntry {
  YearGraph graph;
  const char* name;   // as `zod --graph` takes it
  const char* title;  // the line of the "Year" list; its first capital is the hot letter
};

// The three graphs in the order of the list.
std::span<const YearGraphEntry> YearGraphEntries();
std::optional<YearGraph> YearGraphNamed(std::string_view name);
const YearGraphEntry& EntryOf(YearGraph graph);

// A vertical scale of round values: bottom and top multiples of step, step 1, 2 or 5 times a
// power of ten, the fewest intervals up to most that hold lowest..highest and 0. Each graph's
// scale is made from the year's data, so a student's polar site gets its hours of error and a
// site at the equator its minutes.
struct ValueScale {
  float bottom = -1;
  float top = 1;
  float step = 0.5f;
};
ValueScale RoundScale(double lowest, double highest, int most = 4);

// Line styles of the two sources, drawn as one pattern along the whole curve: the package's
// solid, Spencer's dashed, so that the two are told apart on the monochrome adapter too.
inline constexpr uint16_t kPackageStyle = 0xFFFF;
inline constexpr uint16_t kSpencerStyle = 0xF0F0;
// Their colours on the colour adapter (the monochrome one draws both in its one colour).
inline constexpr int kPackageColour = 14;  // yellow
inline constexpr int kSpencerColour = 11;  // light cyan

// Where a graph's boxes lie: each panel's top and bottom at the middle of a text row. One panel
// spans rows 4 to 18; the sunrise and sunset graph has two, rows 4-10 and 12-18.
struct PanelPlace {
  ErrorQuantity quantity;
  int top_row;
  int bottom_row;
};
std::vector<PanelPlace> PanelsOf(YearGraph graph);

// The pixel row of the middle of text row `row`.
inline float RowMiddle(int row) {
  return static_cast<float>((row - 1) * 14 + 7);
}

// The largest error's line under the frame, without its line sample: "package: largest error
// -0.910 ° on 03/06" (CP437).
std::string LargestErrorLine(const std::vector<YearErrorDay>& days, ErrorQuantity q,
                             ErrorSource source);

// The scale a panel of q uses for these days.
ValueScale ScaleOf(const std::vector<YearErrorDay>& days, ErrorQuantity q);

// Draws the graph on ui's graphics screen, which is in graphics mode; returns without waiting.
// The window is left at the last panel's.
void DrawYearErrorGraph(ui::Ui& ui, YearGraph graph, const std::vector<YearErrorDay>& days,
                        int year, const model::WorkingCopies& site);

}  // namespace orb::zod
