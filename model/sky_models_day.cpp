/*
 * Turns the day's radiation sums into hourly rows through the split's fractions, then puts each
 * row through both sky models and adds the results to running sums. The plane's angles come from
 * d.Trig in radians, which the trigonometry here uses directly, while the model calls take
 * degrees. A row's I, Id, Io and Rb must be set before those calls, which read them.
 */
#include "model/sky_models_day.h"

#include <algorithm>
#include <cmath>

#include "model/extraterrestrial_day.h"

namespace orb::model {

namespace {

// The package's degrees of an angle it holds in radians, undoing fnrad's pi of 3.14159.
double PackageDegrees(float radian) {
  return static_cast<double>(radian) * 180.0 / 3.14159;
}

void Add(TiltedHour& sum, const TiltedHour& h) {
  sum.beam += h.beam;
  sum.sky_diffuse += h.sky_diffuse;
  sum.ground_reflected += h.ground_reflected;
  sum.total += h.total;
}

}  // namespace

SkyModelDay SkyModelsOverTheSplit(const SolarDay& d, const GroundHours& h, float Hg, float Hdf,
                                  float Rho) {
  const PlaneProducts& p = d.Trig;
  const double phi = static_cast<double>(p.phi), delta = static_cast<double>(p.delta);
  const double beta = static_cast<double>(p.beta), gamma = static_cast<double>(p.gamma);
  const double slope = PackageDegrees(p.beta);
  const DayAngles day{PackageDegrees(p.phi), PackageDegrees(p.delta)};
  const double Gon = static_cast<double>(d.Gsc);
  SkyModelDay out;
  for (int k = 1; k <= h.N; ++k) {
    SkyModelHour row;
    // The hours lie evenly about solar noon: with N = 9, k = 1 gives -60, k = 5 gives 0 and k = 9
    // gives 60 degrees.
    const double omega_deg = 15.0 * (k - (h.N + 1) / 2.0);
    // The split's own factor from degrees of hour angle to radians.
    const double omega = omega_deg * 0.0174532;
    row.solar_mid = 12.0 + omega_deg / 15.0;
    row.I = static_cast<double>(h.Rt[k]) * static_cast<double>(Hg);
    row.Id = static_cast<double>(h.Rd[k]) * static_cast<double>(Hdf);
    row.Io = ExtraterrestrialHour(day, Gon, omega_deg - 7.5, omega_deg + 7.5);
    // DB eq. 1.6.2 and 1.6.5 at the middle of the hour.
    const double cos_zenith =
        std::cos(phi) * std::cos(delta) * std::cos(omega) + std::sin(phi) * std::sin(delta);
    const double cos_incidence =
        std::sin(delta) * std::sin(phi) * std::cos(beta) -
        std::sin(delta) * std::cos(phi) * std::sin(beta) * std::cos(gamma) +
        std::cos(delta) * std::cos(phi) * std::cos(beta) * std::cos(omega) +
        std::cos(delta) * std::sin(phi) * std::sin(beta) * std::cos(gamma) * std::cos(omega) +
        std::cos(delta) * std::sin(beta) * std::sin(gamma) * std::sin(omega);
    // An hour whose middle has the sun on or below the horizon enters both models with zero
    // radiation, though its Io stays as computed.
    if (cos_zenith <= 0.0) row.I = row.Id = 0.0;
    // The test keeps a zero or negative cosine out of the divisor; a sun behind the plane gives 0,
    // not a negative ratio.
    row.Rb = cos_zenith > 0.0 ? std::max(cos_incidence, 0.0) / cos_zenith : 0.0;
    const double rho = static_cast<double>(Rho);
    row.isotropic = IsotropicHour(row.I, row.Id, row.Rb, slope, rho);
    row.hdkr = HdkrHour(row.I, row.Id, row.Io, row.Rb, slope, rho);
    Add(out.isotropic, row.isotropic);
    Add(out.hdkr, row.hdkr);
    out.hours.push_back(row);
  }
  return out;
}

}  // namespace orb::model
