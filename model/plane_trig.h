// Trigonometric products for one plane, from the working latitude, the day's declination and
// the plane in TiltW and AzW.
#pragma once

#include "model/solar_day.h"
#include "model/working_copies.h"

namespace orb::model {

// Fills d.Trig from w.LatW, d.Sd, w.TiltW and w.AzW: the products of sines and cosines that the
// angle-of-incidence formula (Duffie and Beckman 2013, eq. 1.6.2) and the extraterrestrial
// integrals (eq. 1.10.3 and 1.10.4) are made of. Callers set TiltW (0 horizontal, 90 vertical,
// Tilt for the tilted plane) and AzW before the call. CC, SS, CS and SC do not depend on the
// plane.
void PlaneTrig(const WorkingCopies& w, SolarDay& d);

// The same products from latitude LatW, declination Sd, tilt TiltW and azimuth AzW, all in
// degrees, for a computation that needs no day of its own.
PlaneProducts PlaneProductsOf(float LatW, float Sd, float TiltW, float AzW);

// The products of the same plane (tilt and azimuth kept) at the site mirrored in the equator,
// latitude -phi, on a day of declination -delta. Its CC, SS and the horizontal plane's sunset
// are those of p; CS, SC and the tilted products are those of the plane turned to face the
// other way.
PlaneProducts MirroredInTheEquator(const PlaneProducts& p);

}  // namespace orb::model
