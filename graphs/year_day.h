// The day quantities the year graphs plot, day by day.
#pragma once

#include <cstdint>

#include "model/solar_day.h"
#include "model/sun_day.h"
#include "model/working_copies.h"

namespace orb::graphs {

// Sd, EofT and Offset (solar minus standard time, EofT + 4 (Lst - Lloc)) of day n at the site
// of w, through the model's own SunDay so that the graphs and the reports agree to the digit.
inline model::SolarDay YearDay(const model::WorkingCopies& w, int16_t n) {
  model::SolarDay d;
  d.xn = n;
  model::SunDay(w, d);
  return d;
}

}  // namespace orb::graphs
