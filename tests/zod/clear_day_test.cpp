// The clear-day page: its rows hold together (the hours sum to the day, report a's H0 and
// Kt H0 beside the clear day), its numbers are those of Duffie and Beckman's Example 2.8.1
// where the book has one, the tilted plane has no beam while the sun is behind it, and a polar
// night gives an empty day.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "calc/batch_report.h"
#include "runtime/trimming.h"
#include "tests/zod/working_cases.h"
#include "zod/clear_day_screen.h"

namespace orb::zod {
namespace {

constexpr size_t kClimateRows = 4;
constexpr size_t kYourKtRow = 4;

TablePage PageFor(params::ParamSet p, const ZodSettings& s = {}) {
  model::WorkingCopies w;
  params::MakeWorkingCopies(p, w);
  return ClearDayPage(w, p.Tilt(), s);
}

double Cell(const TableRow& row, ClearDayColumn column) {
  return std::stod(row.cells.at(column));
}

// The hour row that starts at the solar time "hh:mm".
const TableRow& HourFrom(const TablePage& page, const std::string& start) {
  for (size_t r = kClearFirstHourRow; r < page.rows.size(); ++r) {
    if (page.rows[r].cells[kClearLabel].starts_with(start)) return page.rows[r];
  }
  ADD_FAILURE() << "no hour from " << start;
  return page.rows.front();
}

// The settings' climate is the one shown hour by hour, and its hours add up to its day: every
// energy column, each row rounded to 0.001, so the sum may stand off by half of that a row.
TEST(ClearDayPage, TheHoursOfTheChosenClimateSumToItsDay) {
  for (const Climate climate : {Climate::kTropical, Climate::kMidlatitudeSummer,
                                Climate::kSubarcticSummer, Climate::kMidlatitudeWinter}) {
    ZodSettings s;
    s.climate = climate;
    const TablePage page = PageFor(testing::Delivered(), s);
    const TableRow& day = page.rows.at(static_cast<size_t>(climate) - 1);
    SCOPED_TRACE(day.cells[kClearLabel]);
    const double hours = static_cast<double>(page.rows.size() - kClearFirstHourRow);
    ASSERT_GE(hours, 15);
    for (const ClearDayColumn column :
         {kClearEtHorizontal, kClearBeam, kClearDiffuse, kClearGlobal, kClearTiltedBeam,
          kClearTiltedSky, kClearTiltedGround, kClearTiltedTotal}) {
      double sum = 0;
      for (size_t r = kClearFirstHourRow; r < page.rows.size(); ++r) {
        sum += Cell(page.rows[r], column);
      }
      EXPECT_NEAR(sum, Cell(day, column), 0.0005 * (hours + 1)) << column;
    }
    EXPECT_NEAR(Cell(day, kClearClearness), Cell(day, kClearGlobal) / Cell(day, kClearEtHorizontal),
                0.0006);
  }
}

// The clear day's E.T. total is the calculator's H0 of report a, and "your Kt" is the Kt report
// a is given with the day's total Kt H0 it makes.
TEST(ClearDayPage, YourKtStandsOnReportAsDay) {
  const params::ParamSet p = testing::Delivered();
  ZodSettings s;
  s.Kt = 0.62f;
  const TablePage page = PageFor(p, s);
  calc::BatchReport job;
  job.report = 'a';
  job.format = calc::ReportFormat::kCsv;
  job.table = "ground";
  job.ground.Kt = s.Kt;
  std::string csv;
  calc::AppendBatchReport(p, job, csv);
  // Kt, Rho, Cd, H0, Hg, Hdf.
  const std::string record = csv.substr(csv.find("\r\n") + 2);
  std::vector<double> values;
  for (size_t at = 0; at < record.size();) {
    values.push_back(std::stod(record.substr(at)));
    const size_t comma = record.find(',', at);
    at = comma == std::string::npos ? record.size() : comma + 1;
  }
  ASSERT_EQ(values.size(), 6u);
  const TableRow& yours = page.rows.at(kYourKtRow);
  EXPECT_EQ(yours.cells[kClearLabel], "your Kt");
  EXPECT_EQ(yours.cells[kClearClearness], "0.62");
  EXPECT_NEAR(Cell(yours, kClearEtHorizontal), values[3], 0.0005);
  EXPECT_NEAR(Cell(yours, kClearGlobal), values[4], 0.0005);
  for (size_t k = 0; k < kClimateRows; ++k) {
    EXPECT_NEAR(Cell(page.rows[k], kClearEtHorizontal), values[3], 0.0015);
  }
  // The delivered site's clear day (midlatitude summer at sea level) has KT 0.656: 0.62 is
  // below it.
  EXPECT_EQ(page.notes.at(page.notes.size() - 2),
            "Your Kt 0.62 (Settings; report a's Kt) is at or below the clear day's KT 0.656");
  s.Kt = 0.7f;
  const TablePage above = PageFor(p, s);
  EXPECT_EQ(above.notes.back(),
            "(Midlatitude summer): more than a clear sky lets through, not a clear day's.");
}

// Duffie and Beckman, Example 2.8.1: Madison, 43 N at 270 m, 22 August, midlatitude summer,
// "tau_b = 0.62" at 11:30 solar time, the middle of the hour before noon. Example 2.8.2 goes
// on to "tau_d = 0.089" there, which the hour's Id / Io follows within the change of tau_d
// over the hour. A clear summer noon at midlatitude lets 0.6-0.8 of the E.T. radiation through.
TEST(ClearDayPage, DuffieAndBeckmansMadisonAtHalfPastEleven) {
  params::ParamSet madison = testing::Site(43.0f, 89.4f, 90.0f);
  madison.Month() = 8;
  madison.Day() = 22;
  ZodSettings s;
  s.altitude = 270.0f;
  s.climate = Climate::kMidlatitudeSummer;
  const TablePage page = PageFor(madison, s);
  const TableRow& hour = HourFrom(page, "11:00-12:00");
  EXPECT_NEAR(Cell(hour, kClearBeamTransmit), 0.62, 0.005);
  EXPECT_NEAR(Cell(hour, kClearDiffuse) / Cell(hour, kClearEtHorizontal), 0.089, 0.002);
  EXPECT_GE(Cell(hour, kClearClearness), 0.6);
  EXPECT_LE(Cell(hour, kClearClearness), 0.8);
  // Higher up, less air: the same sky lets more through.
  s.altitude = 2000.0f;
  EXPECT_GT(Cell(HourFrom(PageFor(madison, s), "11:00-12:00"), kClearClearness),
            Cell(hour, kClearClearness) + 0.02);
}

// The vertical plane facing south at 40.5 N on 21 June: the sun is behind it while
// cos omega < -tan(phi - beta) tan delta = 0.508, before 08:02 and after 15:58 solar time.
TEST(ClearDayPage, TheTiltedPlaneHasNoBeamWhileTheSunIsBehindIt) {
  params::ParamSet p = testing::Delivered();
  p.Tilt() = 90.0f;
  const TablePage page = PageFor(p);
  const double phi_beta = (40.5 - 90.0) * std::numbers::pi / 180.0;
  const double delta =
      23.45 * std::sin(2 * std::numbers::pi * (284 + 172) / 365.0) * std::numbers::pi / 180.0;
  const double behind = std::acos(-std::tan(phi_beta) * std::tan(delta)) * 180.0 / std::numbers::pi;
  ASSERT_NEAR(behind, 59.4, 0.1);
  for (size_t r = kClearFirstHourRow; r < page.rows.size(); ++r) {
    const TableRow& row = page.rows[r];
    SCOPED_TRACE(row.cells[kClearLabel]);
    const double start = std::stod(row.cells[kClearLabel].substr(0, 2)) +
                         std::stod(row.cells[kClearLabel].substr(3, 2)) / 60.0;
    const double end = std::stod(row.cells[kClearLabel].substr(6, 2)) +
                       std::stod(row.cells[kClearLabel].substr(9, 2)) / 60.0;
    const bool all_behind = std::fabs(start - 12.0) * 15.0 >= behind - 0.01 &&
                            std::fabs(end - 12.0) * 15.0 >= behind - 0.01;
    if (all_behind) {
      EXPECT_EQ(row.cells[kClearTiltedBeam], "0.000");
    } else {
      EXPECT_GT(Cell(row, kClearTiltedBeam), 0.0);
    }
    EXPECT_GT(Cell(row, kClearTiltedSky), 0.0);
  }
}

TEST(ClearDayPage, APolarNightHasNoHoursAndNoClearness) {
  for (const testing::WorkingCase& c : testing::WorkingCases()) {
    if (!c.name.starts_with("polar_night")) continue;
    SCOPED_TRACE(c.name);
    params::ParamSet p = c.params;
    p.Month() = c.month;
    p.Day() = c.day;
    const TablePage page = PageFor(p);
    EXPECT_EQ(page.rows.size(), kClearFirstHourRow);
    for (size_t k = 0; k < kClimateRows; ++k) {
      EXPECT_EQ(page.rows[k].cells[kClearGlobal], "0.000");
      EXPECT_EQ(page.rows[k].cells[kClearClearness], "-");
    }
    EXPECT_EQ(page.notes.back(),
              "No sun on this day (a polar night): no clear day, and no Kt to compare.");
  }
}

}  // namespace
}  // namespace orb::zod
