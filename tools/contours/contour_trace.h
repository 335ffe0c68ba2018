// Contour lines of the daily extraterrestrial radiation on a horizontal plane over the day of
// the year and the latitude, traced on the grid of whole days (1..365) and whole degrees
// (-90..90) for the global view of the graphs program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orb::tools {

struct GridPoint {
  int16_t day = 0;
  int16_t lat = 0;
  bool operator==(const GridPoint&) const = default;
};

// One contour line to trace: its level and the points it runs from and to.
struct ContourRow {
  float level = 0.0f;  // MJ/m2 per day
  GridPoint first;
  GridPoint last;
  int table_count = 0;  // points of the line in the table the chart was first drawn from
};

// The solar model's daily totals on a horizontal plane (model::DailyTotal, the radiation graphs'
// own), MJ/m2, at every whole day and degree, computed once.
class DailyTotalGrid {
 public:
  DailyTotalGrid();
  float At(int day, int lat) const { return values_[Index(day, lat)]; }

  static constexpr int kFirstDay = 1, kLastDay = 365, kSouth = -90, kNorth = 90;
  static constexpr int kDays = kLastDay - kFirstDay + 1, kLats = kNorth - kSouth + 1;

 private:
  static int Index(int day, int lat) { return (lat - kSouth) * kDays + (day - kFirstDay); }
  std::vector<float> values_;
};

// The line of `row.level` from row.first to row.last. Where the line is steep it has one point
// per degree of latitude: the whole day nearest to where the level is crossed. Where it runs
// flat, more than kFlatDays days without crossing a degree, it also has a point every
// kFlatStep days, at the whole degree nearest to the level. The line taken is the one whose
// crossing lies nearest row.first, followed the way that comes nearest row.last soonest; the
// end points are the row's own. Empty when the level has no line at all.
std::vector<GridPoint> TraceContour(const DailyTotalGrid& grid, const ContourRow& row);
inline constexpr int kFlatDays = 10;
inline constexpr int kFlatStep = 5;

// Whether the level separates the total at p from that at one of its neighbours a day or a
// degree away, one of them above it and the other not (at level 0: the polar night's last day
// and the first day of sun): p is on the level as far as whole days and degrees can show it.
bool OnLevel(const DailyTotalGrid& grid, GridPoint p, float level);

// A number right-aligned in a field of 3 characters: " 81", "-67", "  1".
std::string Field3(int v);

}  // namespace orb::tools
