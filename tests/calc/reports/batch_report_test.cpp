#include "calc/batch_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "calc/ground_level_report.h"
#include "calc/hourly_tables.h"
#include "calc/report_angles.h"
#include "calc/report_month.h"
#include "params/param_set.h"
#include "tests/calc/reports/batch_screen_rows.h"
#include "tests/calc/reports/page_recorder.h"
#include "tests/support/test_machine.h"

namespace orb::calc {
namespace {

// A calculator on a headless machine, fresh for each run of a report.
struct HeadlessRun {
  HeadlessRun() : recorder(t.machine), calc(t.machine) {
    ui::ScreenSetup(t.machine, calc.ui.display);
    calc.ui.SlotColor(3, 0);  // as the Run menu leaves them
  }
  orb::testing::TestMachine t;
  testing::PageRecorder recorder;
  Calculator calc;
};

// A parameter set: the delivered one with some parameters changed (file index, value).
struct ParamCase {
  const char* name;
  std::vector<std::pair<int, float>> changes;
  GroundInputs ground;                   // for the batch
  std::vector<std::string> ground_keys;  // the same answers typed into the dialogue
};

params::ParamSet Params(const ParamCase& c) {
  params::ParamSet p;
  params::ParamDefaults(p);
  for (const auto& [k, v] : c.changes) p.ByFileIndex(k) = v;
  return p;
}

const std::vector<ParamCase>& ParamCases() {
  static const std::vector<ParamCase> cases = {
      {"Delivered", {}, {}, {"\r", "\r"}},
      // Cape Town at midsummer (east negative), a plane facing north toward the equator.
      {"Southern",
       {{1, -33.93f}, {2, -18.42f}, {3, -15.0f}, {4, 12}, {5, 21}, {6, 30}, {7, 180}},
       {0.5f, std::nullopt, 0.3f},
       {"0.5\r", "0.3\r"}},
      // North of the polar circle at midsummer: the sun never sets, the tables run over
      // several screenfuls; the clearness index from a measured day.
      {"MidnightSun",
       {{1, 68.0f}, {2, -20.0f}, {3, -15.0f}, {4, 6}, {5, 21}},
       {std::nullopt, 21.5f, std::nullopt},
       {"?\r", "21.5\r", "\r"}},
      // A steep plane facing east, a cloudy day on snow, with daylight saving.
      {"TiltedEast",
       {{4, 3}, {5, 30}, {6, 60}, {7, -90}, {14, 1}},
       {0.0f, std::nullopt, 0.7f},
       {"0\r", "0.7\r"}},
  };
  return cases;
}

struct ReportCase {
  char report;
  std::function<void(Calculator&)> run;
  testing::ScreenReading reading;
};

const std::vector<ReportCase>& ReportCases() {
  static const std::vector<ReportCase> cases = {
      {'a', GroundLevelReport, {}},
      {'b', MonthTableReport, {}},
      {'c', HourlyTablesReport, {}},
      {'d', AngleTablesReport, {66}},
  };
  return cases;
}

std::string Batch(const params::ParamSet& p, const BatchReport& job) {
  std::ostringstream out;
  WriteBatchReport(p, job, out);
  return out.str();
}

std::vector<std::string> NonBlankLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> ScreenRows(const ReportCase& report, const ParamCase& c) {
  HeadlessRun run;
  run.calc.params = Params(c);
  params::MakeWorkingCopies(run.calc.params, run.calc.working);
  if (report.report == 'a') {
    run.recorder.Type("\r");  // the day summary
    for (const std::string& answer : c.ground_keys)
      run.recorder.Answer(answer.substr(0, answer.size() - 1));
  }
  report.run(run.calc);
  return testing::ReportScreenRows(run.recorder.waits(), report.reading);
}

// The first row where the batch and the screen part, with its neighbours, so that a failure
// reads as a diff.
void ExpectSameRows(const std::vector<std::string>& batch, const std::vector<std::string>& screen) {
  size_t i = 0;
  while (i < batch.size() && i < screen.size() && batch[i] == screen[i]) ++i;
  if (i == batch.size() && i == screen.size()) return;
  std::string diff;
  for (size_t k = i >= 2 ? i - 2 : 0; k < i + 3; ++k) {
    diff += "\n  batch  " + std::to_string(k) + ": " + (k < batch.size() ? batch[k] : "(end)");
    diff += "\n  screen " + std::to_string(k) + ": " + (k < screen.size() ? screen[k] : "(end)");
  }
  ADD_FAILURE() << "batch text and screen part at row " << i << " of " << batch.size() << "/"
                << screen.size() << ":" << diff;
}

// The batch text holds every row the report shows on the screen, in order, and nothing else.
TEST(BatchReportTest, TextHoldsTheScreenRowsOfTheReport) {
  for (const ReportCase& report : ReportCases()) {
    for (const ParamCase& c : ParamCases()) {
      SCOPED_TRACE(std::string("report ") + report.report + ", " + c.name);
      BatchReport job;
      job.report = report.report;
      job.ground = c.ground;
      const std::string text = Batch(Params(c), job);
      ExpectSameRows(NonBlankLines(text), ScreenRows(report, c));
      // Tables apart by one blank line, none doubled, none at the end.
      EXPECT_EQ(text.find("\n\n\n"), std::string::npos);
      EXPECT_NE(text.substr(text.size() - 2), "\n\n");
    }
  }
}

TEST(BatchReportTest, ARejectedDateIsAnErrorBeforeAnythingIsWritten) {
  params::ParamSet p;
  params::ParamDefaults(p);
  p.Month() = 2;
  p.Day() = 30;
  for (const char report : {'a', 'c', 'd'}) {
    BatchReport job;
    job.report = report;
    std::ostringstream out;
    try {
      WriteBatchReport(p, job, out);
      ADD_FAILURE() << "report " << report << " took 02/30";
    } catch (const BatchInputError& e) {
      EXPECT_STREQ(e.what(), "Error entry, no such day in this month: 02/30");
    }
    EXPECT_EQ(out.str(), "");
  }
}

TEST(BatchReportTest, AnUnknownTableNamesTheReportsTables) {
  params::ParamSet p;
  params::ParamDefaults(p);
  BatchReport job;
  job.report = 'd';
  job.table = "zenith";
  std::ostringstream out;
  try {
    WriteBatchReport(p, job, out);
    ADD_FAILURE() << "took an unknown table";
  } catch (const BatchInputError& e) {
    EXPECT_STREQ(e.what(),
                 "report d has no table \"zenith\" (day, solar-angles, incidence, plane)");
  }
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(ReportTableNames('d'),
            (std::vector<std::string>{"day", "solar-angles", "incidence", "plane"}));
  EXPECT_TRUE(ReportTableNames('e').empty());
}

}  // namespace
}  // namespace orb::calc
