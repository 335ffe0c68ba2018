/*
 * Rebuilds one row of the solar-constant table as a worked calculation. An id is matched to a row
 * number, the row picks one E.T. total out of a fresh PackageTotalsOf run, and that total is
 * scaled to the two other constants. Inputs, steps and result are then filled in order, so that
 * each step uses names already introduced. The arithmetic runs in double; the values become text
 * through single precision.
 */
#include "zod/solar_constant_working.h"

#include <string>

#include "model/calendar.h"
#include "model/solar_constants.h"
#include "runtime/format_template.h"
#include "runtime/number_text.h"
#include "runtime/trimming.h"
#include "zod/solar_constant_totals.h"

namespace orb::zod {
namespace {

// Indexed by row 0 to 2 in the order of PackageTotals::day. The names also form the ids, so a
// changed name changes the id that finds the row.
constexpr const char* kPlaneNames[] = {"horizontal", "vertical", "tilted"};

// The package's number text of a value, as every working page writes its values.
std::string Number(double v) {
  return runtime::Trimmed(runtime::Str(static_cast<float>(v)));
}

}  // namespace

// Row 3 gives constant-month-1 and row 14 constant-month-12. The upper end is not checked here;
// the callers in this file keep row below 15.
std::string SolarConstantWorkingId(size_t row) {
  return row < 3 ? std::string("constant-") + kPlaneNames[row]
                 : "constant-month-" + std::to_string(row - 2);
}

std::optional<Working> SolarConstantWorking(size_t row, const model::WorkingCopies& w, float Tilt,
                                            float SurfAz) {
  // Three planes and twelve months make 15 rows.
  if (row >= 15) return std::nullopt;
  const PackageTotals t = PackageTotalsOf(w, Tilt, SurfAz);
  Working k;
  k.id = SolarConstantWorkingId(row);
  const bool of_day = row < 3;
  const float H = of_day ? t.day[row] : t.month_mean[row - 3];
  // Row 3 is January, hence month row - 2 but index row - 3. A month row has no single date, so
  // its day and n stay 0.
  k.month = of_day ? w.MonthW : static_cast<int16_t>(row - 2);
  k.day = of_day ? w.DayW : 0;
  k.n = of_day ? t.xn : 0;
  k.of_month = !of_day;
  if (of_day) {
    k.title = std::string("E.T. total with each solar constant, ") + kPlaneNames[row] + " plane";
    const bool horizontal = row == 0;
    // Report b works out the horizontal plane's total; the other planes' totals are the
    // package's integral as report a's plane pages show them.
    k.inputs.push_back(
        {"H", std::string("daily E.T. total on the ") + kPlaneNames[row] + " plane", Number(H),
         "MJ/m²", horizontal ? InputOrigin::kQuantity : InputOrigin::kConstant,
         horizontal
             ? "daily-horizontal"
             : std::string("the package's integral, report a's ") + kPlaneNames[row] + " page",
         horizontal ? "H0" : "", 0});
  } else {
    k.title = "E.T. total with each solar constant, the month's mean day";
    k.inputs.push_back({"H", "mean daily E.T. total of the month", Number(H), "MJ/m²",
                        InputOrigin::kQuantity, "average-daily", "Ha", 0});
  }
  k.formula = {"H(Gsc) = H(1353) Gsc / 1353     MJ/m²",
               "the integrals are linear in Gsc: the package's day and eccentricity are kept",
               "differences against 1361 W/m², in MJ/m² and in per cent of H(1361)"};
  k.inputs.push_back({"G0", "the package's solar constant", Number(model::kSolarConstantPackage),
                      "W/m²", InputOrigin::kConstant, "Thekaekara and Drummond (1971)", "", 0});
  k.inputs.push_back({"G1", "the World Radiation Centre's", Number(model::kSolarConstantWrc),
                      "W/m²", InputOrigin::kConstant, "World Radiation Centre (1981)", "", 0});
  k.inputs.push_back({"G2", "today's best value", Number(model::kSolarConstantKoppLean), "W/m²",
                      InputOrigin::kConstant, "Kopp and Lean (2011)", "", 0});
  // With H = 30 the totals become 30.310 for 1367 and 30.177 for 1361, so d1353 is -0.177.
  const double wrc = WithConstant(H, model::kSolarConstantWrc);
  const double best = WithConstant(H, model::kSolarConstantKoppLean);
  const double package = static_cast<double>(H);
  const auto step = [&](const char* name, const char* expression, double v, const char* unit,
                        std::string note = {}) {
    k.steps.push_back({name, expression, Number(v), unit, std::move(note)});
  };
  step("H1367", "H G1 / G0", wrc, "MJ/m²", "column 1367");
  step("H1361", "H G2 / G0", best, "MJ/m²", "column 1361");
  step("d1367", "H1367 - H1361", wrc - best, "MJ/m²", "column 1367-1361");
  // In a polar night H is 0 and a percentage has no base, so both per cent steps are left out.
  // Otherwise they do not depend on H: about 0.441 and -0.588.
  if (best != 0.0) {
    step("p1367", "100 d1367 / H1361", PerCentAgainst(wrc, best), "%", "its per cent");
    step("p1353", "100 (H - H1361) / H1361", PerCentAgainst(package, best), "%",
         "the per cent of column 1353-1361");
  }
  // Kept last and outside the condition: the result below names this step, which must exist for a
  // zero total too.
  step("d1353", "H - H1361", package - best, "MJ/m²", "column 1353-1361");
  k.result.field = "####.###";
  k.result.steps = {"d1353"};
  k.result.text = runtime::Using(k.result.field, {static_cast<float>(package - best)});
  k.result.unit = "MJ/m²";
  k.result.shown = "ZOD's cOnstant page, column 1353-1361";
  k.source = "Duffie and Beckman 4th ed. eq. 1.10.3, linear in the solar constant";
  return k;
}

std::optional<Working> SolarConstantWorkingFor(std::string_view id, const model::WorkingCopies& w,
                                               float Tilt, float SurfAz) {
  // Comparing against generated ids keeps one spelling rule: constant-month-01 finds nothing.
  for (size_t row = 0; row < 15; ++row) {
    if (id == SolarConstantWorkingId(row)) return SolarConstantWorking(row, w, Tilt, SurfAz);
  }
  return std::nullopt;
}

}  // namespace orb::zod
