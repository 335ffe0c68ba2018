// The tables of Run item d: hour by hour the sun's angles, and the angles of incidence on the
// horizontal, vertical and tilted planes with the plane's tilt and azimuth beside them.
#pragma once

#include "calc/report_table.h"
#include "model/solar_day.h"

namespace orb::calc {

// "solar-angles" from column 10: the rows FirstRow..LastRow of the hour table in d.
ReportTable SolarAngleTable(const model::SolarDay& d);

// "incidence" from column 5, rows as the solar angles.
ReportTable IncidenceTable(const model::SolarDay& d);

// "plane": the box of rows 1-17 from column 66 beside the incidence table, with the plane's
// Tilt and SurfAz (degree).
ReportTable PlaneBoxTable(float Tilt, float SurfAz);

}  // namespace orb::calc
