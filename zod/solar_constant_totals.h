// The solar-constant screen's numbers: the package's own E.T. totals of the site (the day of
// orb.dft on the three planes, the month means on the horizontal) made with 1353 W/m2, and the
// same totals with the constants measured since.
#pragma once

#include <array>
#include <cstdint>

#include "model/radiation.h"
#include "model/working_copies.h"

namespace orb::zod {

// The package's totals, single precision, as the calculator computes them.
struct PackageTotals {
  int16_t xn = 0;  // the day number of orb.dft's date
  // Daily E.T. radiation on the horizontal, vertical and tilted planes of that day, MJ/m2: the
  // numbers of report a's pages and report c's boxes.
  std::array<float, 3> day{};
  // Per month 1-12 (index 0 for January): the mean of the month's daily totals on the
  // horizontal plane, MJ/m2, report b's "Average ET solar Radiation" for that month.
  std::array<float, 12> month_mean{};
};

// The totals for the site and date of w, the tilted plane of slope Tilt; SurfAz is the plane
// azimuth the calculator leaves in the working copies (the integrals do not depend on it). w is
// taken by value: the plane computations overwrite its TiltW and AzW.
PackageTotals PackageTotalsOf(model::WorkingCopies w, float Tilt, float SurfAz);

// The total H of the package's constant, with the constant Gsc (W/m2) in its place: the
// integrals are linear in the constant, so H Gsc / 1353 keeps the package's day and eccentricity.
double WithConstant(float H, double Gsc);

// The per cent difference of a against b, 100 (a - b) / b; 0 where b is 0 (a polar night).
double PerCentAgainst(double a, double b);

}  // namespace orb::zod
