#include "tools/contours/contour_table.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace orb::tools {

const std::array<ContourRow, kContourLines>& ContourRows() {
  static constexpr std::array<ContourRow, kContourLines> kRows = {{
      {0, {81, 90}, {1, 67}, 24},      {0, {160, -67}, {263, -90}, 25},
      {0, {263, 90}, {365, 67}, 25},   {0, {160, -67}, {81, -90}, 24},
      {5, {87, 90}, {1, 55}, 37},      {5, {162, -54}, {269, -90}, 38},
      {5, {258, 90}, {365, 55}, 37},   {5, {162, -54}, {75, -90}, 37},
      {10, {93, 90}, {1, 47}, 45},     {10, {161, -45}, {275, -90}, 47},
      {10, {252, 90}, {365, 46}, 46},  {10, {161, -45}, {69, -90}, 46},
      {15, {99, 90}, {1, 38}, 54},     {15, {164, -36}, {281, -90}, 56},
      {15, {245, 90}, {365, 38}, 54},  {15, {164, -36}, {63, -90}, 55},
      {20, {106, 90}, {1, 30}, 62},    {20, {168, -27}, {288, -90}, 65},
      {20, {238, 90}, {365, 30}, 62},  {20, {168, -27}, {57, -90}, 64},
      {25, {113, 90}, {1, 22}, 70},    {25, {162, -18}, {295, -90}, 74},
      {25, {231, 90}, {365, 21}, 71},  {25, {162, -18}, {50, -90}, 73},
      {30, {121, 90}, {1, 12}, 80},    {30, {158, -8}, {302, -86}, 80},
      {30, {302, -86}, {302, -90}, 5}, {30, {223, 90}, {365, 12}, 80},
      {30, {158, -8}, {43, -84}, 77},  {30, {43, -84}, {43, -90}, 7},
      {35, {131, 90}, {66, 14}, 77},   {35, {66, 14}, {1, 1}, 15},
      {35, {163, 5}, {314, -71}, 78},  {35, {314, -71}, {310, -90}, 20},
      {35, {213, 90}, {277, 13}, 78},  {35, {277, 13}, {365, 6}, 9},
      {35, {163, 5}, {31, -72}, 78},   {35, {31, -72}, {34, -90}, 19},
      {40, {143, 90}, {180, 25}, 67},  {40, {365, -14}, {320, -90}, 78},
      {40, {201, 90}, {180, 25}, 66},  {40, {1, -14}, {25, -90}, 78},
      {45, {166, 90}, {175, 90}, 7},   {45, {359, -70}, {334, -90}, 22},
      {45, {365, -70}, {365, -71}, 4}, {45, {1, -73}, {11, -90}, 18},
  }};
  return kRows;
}

namespace {

constexpr int kLine1Index = 0;
constexpr int kLine43Index = 42;

// Appends the pieces to out. (Appending, not a chain of +: GCC 12 warns falsely of
// overlapping copies in long chains of std::string sums.)
void Put(std::string& out, std::initializer_list<std::string_view> pieces) {
  for (const std::string_view piece : pieces) out.append(piece);
}

std::string Packed(const std::vector<GridPoint>& points, bool days) {
  std::string text;
  for (const GridPoint& p : points) text += Field3(days ? p.day : p.lat);
  return text;
}

std::string Number(int line) {
  return Field3(line);
}

}  // namespace

std::string ContourTableText() {
  const DailyTotalGrid grid;
  std::string notes =
      "# Contour lines of the daily extraterrestrial radiation on a horizontal plane (MJ/m2 per\n"
      "# day, every 5 from 0 to 45) over the day of the year and the latitude, for the global\n"
      "# view of the graphs program, which reads this file at build time.\n"
      "# Made by tools/contours (build the target orb_contour_table_file); do not edit.\n"
      "# Each line runs from its first to its last point as the first table of the chart gave\n"
      "# them, along the level of the solar model's daily total: one point per degree of\n"
      "# latitude where the line is steep, a point every 5 days where it runs flat. Lines 1\n"
      "# and 43 are the first table's own.\n"
      "# Each line: <line number> X \"<days>\" and <line number> Y \"<latitudes>\", in fields of\n"
      "# 3 characters.\n"
      "# Point counts that differ from the first table (line: first table, traced):\n";
  std::string body;
  int total = 0;
  std::string differences, off_level;
  for (int k = 0; k < kContourLines; ++k) {
    const ContourRow& row = ContourRows()[k];
    std::string x, y;
    if (k == kLine1Index || k == kLine43Index) {
      const PackedLine& own = k == kLine1Index ? kLine1 : kLine43;
      x = own.X;
      y = own.Y;
    } else {
      const std::vector<GridPoint> points = TraceContour(grid, row);
      x = Packed(points, true);
      y = Packed(points, false);
    }
    for (const auto& [end, point] : {std::pair{"first", row.first}, std::pair{"last", row.last}}) {
      if (k != kLine1Index && k != kLine43Index && !OnLevel(grid, point, row.level)) {
        Put(off_level, {"#  ", Number(k + 1), ": ", end, " point (", std::to_string(point.day),
                        ", ", std::to_string(point.lat), ")\n"});
      }
    }
    const int count = static_cast<int>(x.size() / 3);
    total += count;
    if (count != row.table_count) {
      Put(differences,
          {"#  ", Number(k + 1), ": ", Number(row.table_count), ", ", Number(count), "\n"});
    }
    Put(body, {Number(k + 1), " X \"", x, "\"\n"});
    Put(body, {Number(k + 1), " Y \"", y, "\"\n"});
  }
  if (differences.empty()) differences = "#  none\n";
  if (off_level.empty()) off_level = "#  none\n";
  std::string text = notes;
  Put(text, {differences,
             // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one note, written over two lines
             "# End points of the first table that lie off their level by more than a day or a\n"
             "# degree, kept as given (the line goes on from its last crossing to them):\n",
             off_level, "# Points in all: ", std::to_string(total), "\n", body});
  return text;
}

}  // namespace orb::tools
