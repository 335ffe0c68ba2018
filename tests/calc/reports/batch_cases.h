// The parameter sets and reports the batch tests run on the screen and in batch alike.
#pragma once

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/batch_report.h"
#include "calc/calculator.h"
#include "calc/ground_level_report.h"
#include "calc/hourly_tables.h"
#include "calc/report_angles.h"
#include "calc/report_month.h"
#include "params/param_set.h"
#include "tests/calc/reports/batch_screen_rows.h"
#include "tests/calc/reports/page_recorder.h"
#include "tests/support/test_machine.h"

namespace orb::calc::testing {

// A calculator on a headless machine, fresh for each run of a report.
struct HeadlessRun {
  HeadlessRun() : recorder(t.machine), calc(t.machine) {
    ui::ScreenSetup(t.machine, calc.ui.display);
    calc.ui.SlotColor(3, 0);  // as the Run menu leaves them
  }
  orb::testing::TestMachine t;
  PageRecorder recorder;
  Calculator calc;
};

// A parameter set: the delivered one with some parameters changed (file index, value).
struct ParamCase {
  const char* name;
  std::vector<std::pair<int, float>> changes;
  GroundInputs ground;                   // for the batch
  std::vector<std::string> ground_keys;  // the same answers typed into the dialogue
};

inline params::ParamSet Params(const ParamCase& c) {
  params::ParamSet p;
  params::ParamDefaults(p);
  for (const auto& [k, v] : c.changes) p.ByFileIndex(k) = v;
  return p;
}

inline const std::vector<ParamCase>& ParamCases() {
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
      // Sunrise at 5:00 sharp: the hour tables start at row 1, a row below their heads.
      {"SunriseOnTheHour", {{2, 81.5f}}, {}, {"\r", "\r"}},
      // No sun at all: sunrise and sunset rows only, zero sums and blank ratios.
      {"PolarNight",
       {{1, 75.0f}, {4, 12}, {5, 21}},
       {std::nullopt, 5.0f, std::nullopt},
       {"?\r", "5\r", "\r"}},
  };
  return cases;
}

struct ReportCase {
  char report;
  std::function<void(Calculator&)> run;
  ScreenReading reading;
};

inline const std::vector<ReportCase>& ReportCases() {
  static const std::vector<ReportCase> cases = {
      {'a', GroundLevelReport, {}},
      {'b', MonthTableReport, {}},
      {'c', HourlyTablesReport, {}},
      {'d', AngleTablesReport, {66}},
  };
  return cases;
}

inline std::string Batch(const params::ParamSet& p, const BatchReport& job) {
  std::ostringstream out;
  WriteBatchReport(p, job, out);
  return out.str();
}

inline std::vector<std::string> NonBlankLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

inline std::vector<std::string> ScreenRows(const ReportCase& report, const ParamCase& c) {
  HeadlessRun run;
  run.calc.params = Params(c);
  params::MakeWorkingCopies(run.calc.params, run.calc.working);
  if (report.report == 'a') {
    run.recorder.Type("\r");  // the day summary
    for (const std::string& answer : c.ground_keys)
      run.recorder.Answer(answer.substr(0, answer.size() - 1));
  }
  report.run(run.calc);
  return ReportScreenRows(run.recorder.waits(), report.reading);
}

}  // namespace orb::calc::testing
