// The global view's table of contour lines: the 46 lines in the order the chart draws them, and
// the text of the data file graph j reads (data/global_view_contours.txt).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tools/contours/contour_trace.h"

namespace orb::tools {

inline constexpr int kContourLines = 46;

// Levels, end points and the point counts of the chart's first table, line 1 first.
const std::array<ContourRow, kContourLines>& ContourRows();

// Lines 1 and 43 as the first table gave them point by point, kept as they were: the X (day)
// and Y (latitude) texts of 3-character fields.
struct PackedLine {
  std::string_view X;
  std::string_view Y;
};
inline constexpr PackedLine kLine1 = {
    " 81 78 76 73 71 68 65 63 60 58 55 52 49 46 43 40 37 33 30 26 21 16 10  1",
    " 90 89 88 87 86 85 84 83 82 81 80 79 78 77 76 75 74 73 72 71 70 69 68 67"};
inline constexpr PackedLine kLine43 = {"166166167170173174175", " 90 90 87 85 87 90 90"};

// The whole data file: notes (lines starting with "#") on how it was made and on the lines
// whose point count differs from the first table, then two lines per contour line:
//   <line number> X "<day fields>"
//   <line number> Y "<latitude fields>"
std::string ContourTableText();

}  // namespace orb::tools
