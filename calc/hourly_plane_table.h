// The tables of Run item c for one plane: the E.T. radiation hour by hour from sunrise to
// sunset with the hours of the time frame marked, and the plane's wave-band box.
#pragma once

#include "calc/report_table.h"
#include "model/radiation.h"
#include "model/solar_day.h"
#include "model/working_copies.h"
#include "params/param_set.h"

namespace orb::calc {

// More rows than fit below the head from row 6 to row 22 continue in a second column on the
// screen.
inline constexpr int16_t kSingleColumnRows = 16;

struct HourlyPlaneTables {
  // "horizontal", "vertical" or "tilted": the head of rows 1-5 in one column, the rows, the
  // closing line.
  ReportTable hours;
  // "<plane>-wave-band": the box of rows 1-23 from column 47, beside the table when it fits
  // in one column on the screen.
  ReportTable box;
};

// Runs HourTable for the day of d (after SunDay), then the plane's day and hours with DayK
// and HourK of the day's Gsc. The time frame TfStart-TfEnd of p is clipped to the day's first
// and last clock hours in place; w.TiltW is left at the plane's tilt.
HourlyPlaneTables HourlyPlane(params::ParamSet& p, model::WorkingCopies& w, model::SolarDay& d,
                              model::Plane plane, float DayK, float HourK);

}  // namespace orb::calc
