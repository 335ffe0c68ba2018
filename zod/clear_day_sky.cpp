/*
 * Runs the package's day calculation once for the sun's declination, its irradiance and H0, then
 * feeds these to the clear-day model for each climate type. Only the climate changes between the
 * four runs, so the days differ by the sky alone.
 */
#include "zod/clear_day_sky.h"

#include "model/calendar.h"
#include "model/plane_trig.h"
#include "model/radiation.h"
#include "model/sun_day.h"

namespace orb::zod {

model::ClimateType ClimateTypeOf(Climate c) {
  switch (c) {
    case Climate::kTropical:
      return model::ClimateType::kTropical;
    case Climate::kMidlatitudeSummer:
      return model::ClimateType::kMidlatitudeSummer;
    case Climate::kSubarcticSummer:
      return model::ClimateType::kSubarcticSummer;
    case Climate::kMidlatitudeWinter:
      break;
  }
  return model::ClimateType::kMidlatitudeWinter;
}

const model::ClearDay& ClearDaySky::shown_day() const {
  for (size_t k = 0; k < days.size(); ++k) {
    if (model::kClimateTypes[k] == shown) return days[k];
  }
  // Falls back to the second entry, the same one ShownIndex falls back to.
  return days[1];
}

ClearDaySky ClearDaySkyOf(model::WorkingCopies w, float Tilt, const ZodSettings& s) {
  model::SolarDay d;
  d.xn = model::DayNumber(w.MonthW, w.DayW).xn;
  model::SunDay(w, d);
  // w is a copy, so flattening the plane for H0 leaves the caller's tilt alone; the real slope
  // reaches the model through in.slope.
  w.TiltW = 0.0f;
  model::PlaneTrig(w, d);
  ClearDaySky sky;
  sky.shown = ClimateTypeOf(s.climate);
  sky.H0 = model::Hday(d, model::Plane::Horizontal, model::DayK(d.Gsc));
  model::ClearDayInput in;
  in.latitude = static_cast<double>(w.LatW);
  in.declination = static_cast<double>(d.Sd);
  in.normal_irradiance = static_cast<double>(d.Gsc);
  in.slope = static_cast<double>(Tilt);
  // The setting is in metres, the model takes kilometres: 1600 becomes 1.6.
  in.altitude_km = static_cast<double>(s.altitude) / 1000.0;
  in.rho = static_cast<double>(s.Rho);
  for (size_t k = 0; k < sky.days.size(); ++k) {
    in.climate = model::kClimateTypes[k];
    sky.days[k] = model::ClearDayHours(in);
  }
  return sky;
}

}  // namespace orb::zod
