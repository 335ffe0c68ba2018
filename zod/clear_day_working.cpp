/*
 * Explains single rows of the clear-day page as inputs, steps and a result. ClearDayWorking
 * recomputes the sky, decides from the row number which kind of row it is and lets HourWorking,
 * DayWorking or YourKtWorking fill the Working through a Builder. ClearDayWorkingFor goes the
 * other way, from an id to its row, by rebuilding the ids in page order. The values shown are
 * mostly the model's own; the expressions beside them are text, so a change to the model's
 * formulas must be repeated here.
 */
#include "zod/clear_day_working.h"

#include <cmath>
#include <numbers>

#include "model/calendar.h"
#include "model/hottel.h"
#include "model/sun_day.h"
#include "runtime/format_template.h"
#include "runtime/number_text.h"
#include "runtime/trimming.h"
#include "zod/clear_day_screen.h"
#include "zod/clear_day_sky.h"
#include "zod/lab_numbers.h"

namespace orb::zod {
namespace {

// Indexed like model::kClimateTypes; the ids can be typed on the command line, so renaming one
// changes what a user has to enter.
constexpr const char* kClimateIds[] = {"tropical", "midlatitude-summer", "subarctic-summer",
                                       "midlatitude-winter"};
// The row straight after the four climate days, 0 to 3.
constexpr size_t kYourKt = 4;

// Hottel's correction factors r0, r1, rk (Duffie and Beckman Table 2.8.1), in the order of
// model::kClimateTypes, as the page's inputs; the working's test recomputes the model's a0, a1
// and k from them.
struct Factors {
  double r0, r1, rk;
};
// For the first row at sea level (A = 0), a0 = 0.95 (0.4237 - 0.00821 x 36) = 0.95 x 0.12814,
// about 0.1217.
constexpr Factors kFactors[] = {
    {0.95, 0.98, 1.02}, {0.97, 0.99, 1.02}, {0.99, 0.99, 1.01}, {1.03, 1.01, 1.00}};

// Goes through float, so a value is written with single-precision digits and not the longer tail
// of a double.
std::string Number(double v) {
  return runtime::Trimmed(runtime::Str(static_cast<float>(v)));
}

size_t ShownIndex(const ClearDaySky& sky) {
  for (size_t k = 0; k < sky.days.size(); ++k) {
    if (model::kClimateTypes[k] == sky.shown) return k;
  }
  // The same fallback as ClearDaySky::shown_day, so that the factors always belong to the climate
  // whose hours are shown.
  return 1;
}

// Appends to a Working it does not own, which must outlive it. Inputs and steps appear in the
// order of the calls, so a step should follow whatever its expression names.
class Builder {
 public:
  explicit Builder(Working& k) : k_(k) {}
  void Input(const char* name, const std::string& meaning, double v, const char* unit,
             InputOrigin origin, std::string where, std::string step = {}) {
    k_.inputs.push_back(
        {name, meaning, Number(v), unit, origin, std::move(where), std::move(step), 0});
  }
  void Step(const char* name, const char* expression, double v, const char* unit,
            std::string note = {}) {
    k_.steps.push_back({name, expression, Number(v), unit, std::move(note)});
  }
  // step is the name of the step that yields the result; text is the value as the page prints it,
  // where the step itself carries more digits.
  void Result(const char* step, std::string text, const char* unit, std::string shown) {
    k_.result.field = "";
    k_.result.steps = {step};
    k_.result.text = std::move(text);
    k_.result.unit = unit;
    k_.result.shown = std::move(shown);
  }

 private:
  Working& k_;
};

void HourWorking(Working& k, Builder& b, const model::WorkingCopies& w, const ZodSettings& s,
                 const model::SolarDay& d, const model::ClearHour& hour, size_t climate) {
  const double phi = static_cast<double>(w.LatW), delta = static_cast<double>(d.Sd);
  const double t = (hour.solar_start + hour.solar_end) / 2.0;
  // The sun moves 15 degrees an hour, negative before noon: the hour from 9 to 10 has its middle
  // at t = 9.5 and omega = -37.5. A first hour cut at sunrise uses the middle of what is left of
  // it.
  const double omega = 15.0 * (t - 12.0);
  const double rad = std::numbers::pi / 180.0;
  const double cz = std::cos(phi * rad) * std::cos(delta * rad) * std::cos(omega * rad) +
                    std::sin(phi * rad) * std::sin(delta * rad);
  const double A = static_cast<double>(s.altitude) / 1000.0;
  const Factors f = kFactors[climate];
  k.title = "Clear-sky beam transmittance, solar hour " + ClearHourLabel(hour);
  k.formula = {"tau_b = a0 + a1 exp(-k / cos theta_z)",
               "a0 = r0 (0.4237 - 0.00821 (6 - A)^2)",
               "a1 = r1 (0.5055 + 0.00595 (6.5 - A)^2)",
               "k = rk (0.2711 + 0.01858 (2.5 - A)^2), A the altitude in km (to 2.5 km)",
               "cos theta_z = cos phi cos delta cos omega + sin phi sin delta,",
               "at the middle of the hour"};
  b.Input("phi", "latitude (LatW)", phi, "degree", InputOrigin::kParameter, "orb.dft line 1 (Lat)");
  b.Input("delta", "declination (Sd)", delta, "degree", InputOrigin::kQuantity, "declination",
          "Sd");
  b.Input("t", "the middle of the hour, solar time", t, "hour", InputOrigin::kConstant,
          "the row's hour, cut at sunrise and sunset");
  b.Input("A", "altitude above sea level", A, "km", InputOrigin::kParameter,
          "zod.dft altitude, in m / 1000");
  const std::string table = std::string("Duffie and Beckman Table 2.8.1, ") +
                            model::ClimateTypeName(model::kClimateTypes[climate]);
  // The factors are shown as inputs only; the a0, a1 and k steps below take their values from the
  // model.
  b.Input("r0", "correction of a0", f.r0, "", InputOrigin::kConstant, table);
  b.Input("r1", "correction of a1", f.r1, "", InputOrigin::kConstant, table);
  b.Input("rk", "correction of k", f.rk, "", InputOrigin::kConstant, table);
  b.Step("omega", "15 (t - 12)", omega, "degree", "the hour angle");
  b.Step("cz", "cos(phi) cos(delta) cos(omega) + sin(phi) sin(delta)", cz, "", "cos theta_z");
  // The model's own a0, a1 and k; the steps say how Table 2.8.1's factors make them.
  const model::HottelCoefficients c =
      model::HottelCoefficientsFor(A, model::kClimateTypes[climate]);
  b.Step("a0", "r0 (0.4237 - 0.00821 (6 - A)^2)", c.a0, "");
  b.Step("a1", "r1 (0.5055 + 0.00595 (6.5 - A)^2)", c.a1, "");
  b.Step("k", "rk (0.2711 + 0.01858 (2.5 - A)^2)", c.k, "");
  // The value comes from the hour itself and is not recomputed from the cz above, so the working
  // ends on the number in the row.
  b.Step("tau_b", "a0 + a1 exp(-k / cz)", hour.tau_b_mid, "");
  b.Result("tau_b", Fixed(hour.tau_b_mid, 3), "", "ZOD's cLear page, the hour's column τb");
  k.source = "Hottel (1976); Duffie and Beckman 4th ed. eq. 2.8.1";
}

void DayWorking(Working& k, Builder& b, const model::ClearDay& day, size_t climate) {
  const char* name = model::ClimateTypeName(model::kClimateTypes[climate]);
  k.title = std::string("Clear day's clearness index, ") + name;
  k.formula = {"KT = H / H0, H = Hb + Hd: the clear day's global radiation on the horizontal",
               "over the E.T. radiation on it, each the sum of the day's hours (MJ/m²)"};
  const std::string hours = "the sum of the hour rows, " + std::string(name);
  // The day's totals enter as given inputs, since their own derivation is spread over the hour
  // rows.
  b.Input("Hb", "beam on the horizontal", day.day.beam_horizontal, "MJ/m²", InputOrigin::kConstant,
          hours);
  b.Input("Hd", "diffuse on the horizontal", day.day.diffuse_horizontal, "MJ/m²",
          InputOrigin::kConstant, hours);
  b.Input("H0", "E.T. radiation on the horizontal", day.day.et_horizontal, "MJ/m²",
          InputOrigin::kConstant, hours);
  // With Hb = 20, Hd = 4 and H0 = 40, H is 24 and KT is 0.6. Both values are read from the day,
  // not calculated here.
  b.Step("H", "Hb + Hd", day.day.global_horizontal, "MJ/m²");
  b.Step("KT", "H / H0", day.clearness_index, "");
  b.Result("KT", Fixed(day.clearness_index, 3), "", "ZOD's cLear page, the day's column kT");
  k.source = "Duffie and Beckman 4th ed. section 2.8 (the clear day), eq. 2.9.1 (KT)";
}

void YourKtWorking(Working& k, Builder& b, const ZodSettings& s, float H0) {
  k.title = "Your Kt as report a takes it";
  k.formula = {"H = Kt H0: the day's global radiation on the horizontal that report a makes",
               "of the clearness index it is given"};
  b.Input("Kt", "the day's clearness index", static_cast<double>(s.Kt), "", InputOrigin::kParameter,
          "zod.dft kt, standing for report a's answer");
  b.Input("H0", "daily E.T. radiation on the horizontal", static_cast<double>(H0), "MJ/m²",
          InputOrigin::kQuantity, "daily-horizontal", "H0");
  // The same float product and the same mask as the page's cell, so both round alike; a Kt of 0.5
  // with an H0 of 40 gives 20.
  const float H = s.Kt * H0;
  b.Step("H", "Kt H0", static_cast<double>(H), "MJ/m²");
  b.Result("H", runtime::Trimmed(runtime::Using("####.###", {H})), "MJ/m²",
           "ZOD's cLear page, the your Kt row's column I");
  k.source = "Duffie and Beckman 4th ed. eq. 2.9.1";
}

}  // namespace

std::string ClearDayWorkingId(size_t climate) {
  return std::string("clear-day-") + kClimateIds[climate];
}

std::string ClearHourWorkingId(double solar_start) {
  char id[32];
  // Takes the whole hour in which the row starts: a sunrise at 5.6 gives "clear-hour-05" and a row
  // from 6.0 gives "clear-hour-06". Two digits keep the ids of early hours the same length.
  std::snprintf(id, sizeof id, "clear-hour-%02d", static_cast<int>(std::floor(solar_start)));
  return id;
}

std::optional<Working> ClearDayWorking(const model::WorkingCopies& w, float Tilt,
                                       const ZodSettings& s, size_t row) {
  const ClearDaySky sky = ClearDaySkyOf(w, Tilt, s);
  // ClearDaySky does not keep the day number or declination, so the package's day is run again for
  // them.
  model::SolarDay d;
  d.xn = model::DayNumber(w.MonthW, w.DayW).xn;
  model::SunDay(w, d);
  Working k;
  k.month = w.MonthW;
  k.day = w.DayW;
  k.n = d.xn;
  Builder b(k);
  if (row < sky.days.size()) {
    // H0 would be the zero divisor of KT on such a day.
    if (sky.days[row].day.et_horizontal <= 0.0) return std::nullopt;
    k.id = ClearDayWorkingId(row);
    DayWorking(k, b, sky.days[row], row);
  } else if (row == kYourKt) {
    k.id = kClearYourKtId;
    YourKtWorking(k, b, s, sky.H0);
  } else if (row >= kClearFirstHourRow && row - kClearFirstHourRow < sky.shown_day().hours.size()) {
    // The branch tests row >= kClearFirstHourRow before subtracting, because the unsigned
    // difference would wrap for the blank row.
    const model::ClearHour& hour = sky.shown_day().hours[row - kClearFirstHourRow];
    k.id = ClearHourWorkingId(hour.solar_start);
    // Hour rows belong to the climate of the settings, so its index picks the factors, not the row
    // number.
    HourWorking(k, b, w, s, d, hour, ShownIndex(sky));
  } else {
    return std::nullopt;
  }
  return k;
}

std::optional<Working> ClearDayWorkingFor(std::string_view id, const model::WorkingCopies& w,
                                          float Tilt, const ZodSettings& s) {
  // Turns away ids of other pages before the sky is computed.
  if (!id.starts_with("clear-")) return std::nullopt;
  const ClearDaySky sky = ClearDaySkyOf(w, Tilt, s);
  const size_t rows = kClearFirstHourRow + sky.shown_day().hours.size();
  // The number of hours varies with date and latitude, so an hour's id is found only if this day
  // has a row for it.
  for (size_t row = 0; row < rows; ++row) {
    std::string row_id;
    if (row < sky.days.size()) {
      row_id = ClearDayWorkingId(row);
    } else if (row == kYourKt) {
      row_id = kClearYourKtId;
    } else if (row >= kClearFirstHourRow) {
      row_id = ClearHourWorkingId(sky.shown_day().hours[row - kClearFirstHourRow].solar_start);
    }
    // The blank row leaves row_id empty and must never match. A sunless day's id does match, and
    // ClearDayWorking then returns empty for it.
    if (!row_id.empty() && id == row_id) return ClearDayWorking(w, Tilt, s, row);
  }
  return std::nullopt;
}

}  // namespace orb::zod
