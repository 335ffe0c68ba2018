/*
 * Drives the whole calculator with keys typed ahead and checks the screen recorded at each wait
 * for a key. A test queues its keys, RunCalculator uses them up, and the waits are read back by
 * index. Where a test asserts the number of waits it equals the number of keys, so a stop too many
 * or too few fails before an index can mislead. The reports also write to the parameter file,
 * which one test compares after the run.
 */
#include "calc/run_menu.h"

#include <gtest/gtest.h>

#include "calc/main_menu.h"
#include "params/param_file.h"
#include "tests/calc/reports/page_recorder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"

namespace orb::calc {
namespace {

using orb::testing::ReadFile;
using testing::Cells;
using testing::Line;

// The calculator from its start, on the delivered parameter file.
struct RunMenuTest : ::testing::Test {
  RunMenuTest() : recorder(t.machine), calc(t.machine) {
    // The run can save its parameters, so each test works on a copy in its own directory and the
    // delivered file stays as it is.
    calc.param_path = dir.File("orb.dft");
    orb::testing::WriteFile(calc.param_path, ReadFile(ORB_DELIVERED_DFT));
  }
  void Keys(std::initializer_list<const char*> keys) {
    for (const char* key : keys) recorder.Type(key);
  }
  // The screen as it stood when key i, counted from 0, was awaited: what key i does shows in
  // Wait(i + 1).
  const platform::TextScreen& Wait(size_t i) const { return recorder.waits().at(i); }
  size_t Waits() const { return recorder.waits().size(); }

  // The order of these members matters: t must be built before recorder and calc, whose
  // constructors take its machine.
  orb::testing::TempDir dir;
  orb::testing::TestMachine t;
  testing::PageRecorder recorder;
  Calculator calc;
};

constexpr uint8_t kItem = platform::MakeAttribute(11, 0);    // Colr(3) on Colr(0)
constexpr uint8_t kMarked = platform::MakeAttribute(0, 11);  // Colr(0) on Colr(3)

TEST_F(RunMenuTest, DropDownHangsBelowRunWithTheLastItemMarked) {
  Keys({"r", "\r", "\r", "9", "\r"});
  RunCalculator(calc);
  ASSERT_EQ(Waits(), 5u);
  const auto& s = Wait(2);  // the Run menu's first key
  EXPECT_EQ(Cells(s, 1, 8, 5), "│Run│");
  const std::vector<std::string> menu = {
      "┌┴─┴─────────────────────────────────────────────────────┐",
      "│ a. Hourly Radiation/day   (E.T. & Ground Level)        │",
      "│ b. Daily  Radiation/month (E.T. Horizontal Plane)      │",
      "│ c. E.T. Radiation on Hori/Verti/Tilted Planes          │",
      "│ d. Solar (Surface) Angles on Horiz/Verti/Tilted Planes │",
      "│ Q. Back TO main menu                                   │",
      "└────────────────────────────────────────────────────────┘",
  };

  for (int r = 2; r <= 8; ++r) EXPECT_EQ(Cells(s, r, 8, 58), menu[r - 2]) << r;
  EXPECT_EQ(Cells(s, 2, 1, 7), "▄▄▄▄▄▄▄");
  EXPECT_EQ(s.at(3, 9).attr, kItem);
  EXPECT_EQ(s.at(7, 9).attr, kMarked);
  // Back on the main bar, which opens on Run.
  EXPECT_EQ(Wait(3).at(1, 9).attr, platform::MakeAttribute(15, 12));
  EXPECT_EQ(Line(Wait(3), 2), "  General calculation, TEXT output");
}

TEST_F(RunMenuTest, HotKeysMarkWithoutChoosing) {
  Keys({"r", "\r", "b", "B", "2", "0", "d", "Q", "\r", "9", "\r"});
  RunCalculator(calc);
  ASSERT_EQ(Waits(), 11u);
  // The items stand on rows 3 to 7, so the digit 2 marks the second item on row 4 and 0 the first
  // on row 3.
  const int marked_row[] = {4, 4, 4, 3, 6, 7};  // after b, B, 2, 0, d, Q
  for (size_t i = 0; i < 6; ++i) {
    const auto& s = Wait(3 + i);
    for (int row = 3; row <= 7; ++row) {
      EXPECT_EQ(s.at(row, 9).attr, row == marked_row[i] ? kMarked : kItem) << i << " " << row;
    }
  }
}

// A report runs in the normal colours; afterwards the main bar is back with the frame, and the
// drop-down opens again.
TEST_F(RunMenuTest, AfterAReportTheBarAndTheMenuComeBack) {
  // "d" marks the report and Enter starts it. Wait(7) is the reopened drop-down with Q marked;
  // Enter there leads back to the bar, which takes the 9.
  Keys({"r", "\r", "d", "\r", "\r", "\r", "\r", "\r", "9", "\r"});
  RunCalculator(calc);
  ASSERT_EQ(Waits(), 10u);
  const auto& summary = Wait(4);
  EXPECT_EQ(Cells(summary, 18, 10, 57),
            "Sun Rise at   <  4: 32>  Sun Set at < 19: 26>, local time");
  EXPECT_EQ(summary.at(18, 10).attr, kItem);
  EXPECT_EQ(Cells(summary, 3, 8, 5), "│ a. ");  // the drop-down stays above the box
  EXPECT_EQ(Line(Wait(5), 24), std::string(26, ' ') + "Press Enter to continue");

  const auto& again = Wait(7);
  EXPECT_EQ(Cells(again, 1, 1, 7), "  Edit ");
  EXPECT_EQ(Cells(again, 1, 13, 7), " Code  ");
  EXPECT_EQ(Cells(again, 1, 69, 10), "12-30-2026");
  EXPECT_EQ(Cells(again, 1, 8, 5), "│Run│");
  EXPECT_EQ(Cells(again, 12, 1, 1), "▌");
  EXPECT_EQ(Cells(again, 12, 80, 1), "▐");
  EXPECT_EQ(Cells(again, 24, 1, 3), "███");
  EXPECT_EQ(again.at(7, 9).attr, kMarked);
  EXPECT_EQ(Wait(8).at(1, 9).attr, platform::MakeAttribute(15, 12));  // main bar on Run
}

TEST_F(RunMenuTest, ClippedTimeFrameReachesTheFile) {
  params::ParamSet p;
  model::WorkingCopies w;
  params::ParamLoad(calc.param_path, p, w);
  p.TfStart() = 3;
  p.TfEnd() = 22;
  params::ParamSave(calc.param_path, p);
  Keys({"r", "\r", "c", "\r", "\r", "\r", "\r", "\r", "\r", "9", "\r"});
  RunCalculator(calc);
  ASSERT_EQ(Waits(), 11u);
  // Report c narrows the saved 3 to 22 to the hours in which the sun rises and sets. Comparing the
  // full text also shows that no other parameter changed.
  p.TfStart() = 4;  // sunrise 4:32
  p.TfEnd() = 19;   // sunset 19:26
  EXPECT_EQ(ReadFile(calc.param_path), params::ParamFileText(p));
}

TEST_F(RunMenuTest, EveryReportRunsToTheEndInThePolarDayAndNight) {
  for (const char* month : {" 6 ", " 12 "}) {
    std::string file = ReadFile(ORB_DELIVERED_DFT);
    file.replace(0, 5, " 80 ");  // " 40.5 "
    // Only the three characters before the line end are replaced. If no line ended this way, find
    // would give npos and replace would throw.
    file.replace(file.find(" 6 \r\n"), 3, month);
    orb::testing::WriteFile(calc.param_path, file);
    // Each month gets a fresh machine, so no keys or screen contents carry over from the run
    // before.
    orb::testing::TestMachine machine;
    testing::PageRecorder keys(machine.machine);
    Calculator polar(machine.machine);
    polar.param_path = calc.param_path;
    for (const char* key : {"r", "\r"}) keys.Type(key);
    // Each report with Enter at every stop and empty answers, then back and quit.
    for (const char* item : {"a", "b", "c", "d"}) {
      keys.Type(item);
      for (int i = 0; i < 12; ++i) keys.Type("\r");
      keys.Type("Q");  // whatever the report left marked
    }
    for (const char* key : {"\r", "9", "\r"}) keys.Type(key);
    RunCalculator(polar);
    EXPECT_EQ(Line(machine.machine.screen, 1), "") << month;  // ended and cleared
  }
}

}  // namespace
}  // namespace orb::calc
