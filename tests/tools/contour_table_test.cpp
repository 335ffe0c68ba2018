#include "tools/contours/contour_table.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"

namespace orb::tools {
namespace {

// The data file the graphs program is built with is the generator's output: after a change
// to the tracing or to the model, the file must be made again.
TEST(ContourTable, TheCommittedFileIsWhatTheGeneratorMakes) {
  EXPECT_EQ(ContourTableText(), orb::testing::ReadFile(ORB_CONTOUR_FILE))
      << "build the target orb_contour_table_file and commit data/global_view_contours.txt";
}

TEST(ContourTable, FieldsAreThreeCharactersRightAligned) {
  struct Case {
    int v;
    const char* text;
  };
  for (const Case& c : {Case{81, " 81"}, Case{-67, "-67"}, Case{1, "  1"}, Case{365, "365"},
                        Case{-90, "-90"}, Case{0, "  0"}}) {
    EXPECT_EQ(Field3(c.v), c.text) << c.v;
  }
}

// On the level: the level separates the point from a neighbour one day or one degree away.
TEST(ContourTrace, OnLevelMeansTheLevelIsCrossedNextToThePoint) {
  const DailyTotalGrid grid;
  struct Case {
    GridPoint p;
    float level;
    bool on;
  };
  for (const Case& c : {
           Case{{81, 90}, 0, true},      // the north pole's last day of night
           Case{{82, 90}, 0, true},      // and its first day of sun
           Case{{40, 90}, 0, false},     // deep in the night
           Case{{172, 0}, 0, false},     // the equator is never dark
           Case{{365, 1}, 35, true},     // the 35 line leaves the year at 1 N
           Case{{365, 6}, 35, false},    // and not at 6 N
           Case{{365, -70}, 45, false},  // the 45 line is south of 71 S there
           Case{{365, -71}, 45, true},
       }) {
    EXPECT_EQ(OnLevel(grid, c.p, c.level), c.on) << c.p.day << ", " << c.p.lat << " at " << c.level;
  }
}

// Each traced line runs from its row's first point to its last, one degree at a time and at
// most kFlatDays + 1 days, every point between the ends on its level.
TEST(ContourTrace, LinesRunAlongTheirLevelBetweenTheRowsEnds) {
  const DailyTotalGrid grid;
  for (int k = 0; k < kContourLines; ++k) {
    const ContourRow& row = ContourRows()[k];
    const std::vector<GridPoint> line = TraceContour(grid, row);
    ASSERT_GE(line.size(), 2u) << "line " << k + 1;
    EXPECT_EQ(line.front(), row.first) << "line " << k + 1;
    EXPECT_EQ(line.back(), row.last) << "line " << k + 1;
    for (size_t i = 1; i + 1 < line.size(); ++i) {
      EXPECT_TRUE(OnLevel(grid, line[i], row.level))
          << "line " << k + 1 << " point " << i << ": " << line[i].day << ", " << line[i].lat;
    }
    for (size_t i = 1; i + 1 < line.size(); ++i) {
      EXPECT_LE(std::abs(line[i].lat - line[i - 1].lat), 1) << "line " << k + 1 << " point " << i;
      EXPECT_LE(std::abs(line[i].day - line[i - 1].day), kFlatDays + 1)
          << "line " << k + 1 << " point " << i;
    }
  }
}

}  // namespace
}  // namespace orb::tools
