/*
 * Lays out a table of E.T. totals under three values of the solar constant and opens the working
 * of a chosen row. SolarConstantPage takes the package's totals from PackageTotalsOf, and TotalRow
 * turns each into a row with the other constants' totals and the differences. Rows are tied to
 * their workings by index alone, so the row order must agree with SolarConstantWorkingId and
 * SolarConstantWorking.
 */
#include "zod/solar_constant_screen.h"

#include <array>
#include <cmath>

#include "model/solar_constants.h"
#include "zod/lab_numbers.h"
#include "zod/solar_constant_totals.h"
#include "zod/solar_constant_working.h"
#include "zod/working_page.h"

namespace orb::zod {
namespace {

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// A difference in MJ/m2 as the working page's result writes it: the package's field, whose
// rounding keeps the sign of a small negative difference ("-0.000").
std::string Difference(double mj) {
  return PackageText("####.###", static_cast<float>(mj));
}

// One row: the package's total H and what the other constants make of it.
TableRow TotalRow(const std::string& quantity, const char* tmpl, float H) {
  // The totals scale with the constant: H = 36 becomes 36 x 1367 / 1353 = 36.373 and 36 x 1361 /
  // 1353 = 36.213, and the first difference is then -0.213.
  const double wrc = WithConstant(H, model::kSolarConstantWrc);
  const double best = WithConstant(H, model::kSolarConstantKoppLean);
  const double package = static_cast<double>(H);
  const auto per_cent = [&](double a) {
    // In the polar night H is 0 and so is best; a dash stands where the division would be by 0.
    return best != 0.0 ? Fixed(PerCentAgainst(a, best), 3) : std::string("-");
  };
  return {{quantity, PackageText(tmpl, H), Fixed(wrc, 3), Fixed(best, 3),
           Difference(package - best), per_cent(package), Difference(wrc - best), per_cent(wrc)},
          ""};
}

}  // namespace

TablePage SolarConstantPage(const model::WorkingCopies& w, float Tilt, float SurfAz) {
  const PackageTotals t = PackageTotalsOf(w, Tilt, SurfAz);
  TablePage page;
  page.title = "The solar constant: 1353, 1367 and 1361 W/m²";
  page.about = {"Site " + PackageText("##.##", std::fabs(w.LatW)) +
                    (w.LatW < 0.0f ? "° S, " : "° N, ") + std::to_string(w.MonthW) + "/" +
                    std::to_string(w.DayW) + " (day " + std::to_string(t.xn) +
                    "): E.T. totals in MJ/m², planes facing the equator",
                "1353 ORB's (Thekaekara and Drummond 1971), 1367 World Radiation Centre (1981),",
                "1361 Kopp and Lean (2011), today's best value: the differences are against it."};
  page.columns = {{"E.T. total", 18}, {"1353", 9}, {"1367", 9},       {"1361", 9},
                  {"1353-1361", 10},  {"%", 7},    {"1367-1361", 10}, {"%", 7}};
  // The day's totals with report a's digits, the months' with report b's.
  page.rows.push_back(TotalRow("day, horizontal", "####.###", t.day[0]));
  page.rows.push_back(TotalRow("day, vertical", "####.###", t.day[1]));
  page.rows.push_back(
      TotalRow("day, tilted " + PackageText("##.#", Tilt) + "°", "####.###", t.day[2]));
  // The months follow the three day rows, so January is row 3 and December row 14; month_mean
  // counts from 0 for January.
  for (size_t m = 0; m < kMonthNames.size(); ++m) {
    page.rows.push_back(
        TotalRow(std::string(kMonthNames[m]) + ", horiz.", "######.###", t.month_mean[m]));
  }
  for (size_t row = 0; row < page.rows.size(); ++row) {
    page.rows[row].working = SolarConstantWorkingId(row);
  }
  page.notes = {"The integrals are linear in the constant: H(1367) = H(1353) x 1367 / 1353, the",
                "package's day and eccentricity kept. The 1353 column is the calculator's own:",
                "the day as reports a and c show it, each month's mean as report b's average."};
  return page;
}

void SolarConstantScreen(Zod& z) {
  // Read once and used for both the table and the workings, so a row and the page opened from it
  // are for the same plane.
  const float Tilt = z.params.Tilt(), SurfAz = z.params.SurfAz();
  ShowTablePage(z.ui, SolarConstantPage(z.working, Tilt, SurfAz), [&](int row) {
    // When no working comes back for the row, nothing opens and the table stays.
    if (const auto working =
            SolarConstantWorking(static_cast<size_t>(row), z.working, Tilt, SurfAz)) {
      ShowWorking(z.ui, *working);
    }
  });
}

}  // namespace orb::zod
