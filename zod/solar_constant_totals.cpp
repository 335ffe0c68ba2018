#include "zod/solar_constant_totals.h"

#include "model/calendar.h"
#include "model/plane_trig.h"
#include "model/solar_constants.h"
#include "model/sun_day.h"

namespace orb::zod {
namespace {

// Hday of one plane for the day in d (after SunDay), through the working copies as the
// calculator's reports take it.
float PlaneTotal(model::WorkingCopies& w, model::SolarDay& d, model::Plane plane, float Tilt) {
  w.TiltW = model::SlopeOf(plane, Tilt);
  model::PlaneTrig(w, d);
  return model::Hday(d, plane, model::DayK(d.Gsc));
}

}  // namespace

PackageTotals PackageTotalsOf(model::WorkingCopies w, float Tilt, float SurfAz) {
  PackageTotals t;
  w.AzW = SurfAz;
  model::SolarDay d;
  t.xn = model::DayNumber(w.MonthW, w.DayW).xn;
  d.xn = t.xn;
  model::SunDay(w, d);
  for (const model::Plane plane :
       {model::Plane::Horizontal, model::Plane::Vertical, model::Plane::Tilted}) {
    t.day[static_cast<size_t>(plane) - 1] = PlaneTotal(w, d, plane, Tilt);
  }
  // Summed day by day in single precision and divided by the days the report lists, as
  // report b does.
  for (int16_t month = 1; month <= 12; ++month) {
    const int16_t first = model::DayNumber(month, 1).xn;
    const int16_t days = model::DaysInMonth(month);
    float sum = 0.0f;
    for (int16_t xn = first; xn < first + days; ++xn) {
      d.xn = xn;
      model::SunDay(w, d);
      sum += PlaneTotal(w, d, model::Plane::Horizontal, Tilt);
    }
    t.month_mean[static_cast<size_t>(month) - 1] = sum / static_cast<float>(days);
  }
  return t;
}

double WithConstant(float H, double Gsc) {
  return static_cast<double>(H) * Gsc / model::kSolarConstantPackage;
}

double PerCentAgainst(double a, double b) {
  return b != 0.0 ? 100.0 * (a - b) / b : 0.0;
}

}  // namespace orb::zod
