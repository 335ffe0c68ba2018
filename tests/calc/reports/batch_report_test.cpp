#include "calc/batch_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/calc/reports/batch_cases.h"

namespace orb::calc {
namespace {

using namespace testing;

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

// Input the report cannot take is one line naming it, and nothing is written.
TEST(BatchReportTest, BadInputIsAnErrorBeforeAnythingIsWritten) {
  struct Case {
    char report;
    std::vector<std::pair<int, float>> changes;
    GroundInputs ground;
    const char* error;
  };
  const char* const kNoSuchDay = "Error entry, no such day in this month: 02/30";
  const Case cases[] = {
      {'a', {{4, 2}, {5, 30}}, {}, kNoSuchDay},
      {'c', {{4, 2}, {5, 30}}, {}, kNoSuchDay},
      {'d', {{4, 2}, {5, 30}}, {}, kNoSuchDay},
      {'a',
       {},
       {std::nullopt, 50.0f, std::nullopt},
       "a daily total of 50 MJ/m2 at ground level against 41.475 MJ/m2 at the top of the "
       "atmosphere gives a clearness index of 1.205544, outside 0-1"},
      {'a', {}, {1.5f, std::nullopt, std::nullopt}, "the clearness index 1.5 is outside 0-1"},
      {'a', {}, {std::nullopt, std::nullopt, -0.1f}, "the reflectance -.1 is outside 0-1"},
      {'a',
       {},
       {0.5f, 20.0f, std::nullopt},
       "a clearness index and a daily total at ground level: give one of them"},
  };
  for (const Case& c : cases) {
    params::ParamSet p;
    params::ParamDefaults(p);
    for (const auto& [k, v] : c.changes) p.ByFileIndex(k) = v;
    BatchReport job;
    job.report = c.report;
    job.ground = c.ground;
    std::ostringstream out;
    try {
      WriteBatchReport(p, job, out);
      ADD_FAILURE() << "report " << c.report << " took it: " << c.error;
    } catch (const BatchInputError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
    EXPECT_EQ(out.str(), "");
  }
  // The month table lists the whole month whatever the day.
  params::ParamSet p;
  params::ParamDefaults(p);
  p.Month() = 2;
  p.Day() = 30;
  BatchReport month;
  month.report = 'b';
  EXPECT_NE(Batch(p, month).find(" 2/28 "), std::string::npos);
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
