#include "model/clear_day.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/extraterrestrial_day.h"

namespace orb::model {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStepDeg = 0.25;                  // one minute of hour angle
constexpr double kSecondsPerRadian = 43200 / kPi;  // 12 hours per pi radian of hour angle

double Radian(double degree) {
  return degree * kPi / 180.0;
}

// Irradiances at one moment, W/m2, and what they are made of.
struct Moment {
  double cos_zenith = 0, tau_b = 0, tau_d = 0;
  double et_horizontal = 0, beam_normal = 0, beam_horizontal = 0, diffuse_horizontal = 0;
  double tilted_beam = 0;
};

class ClearSky {
 public:
  explicit ClearSky(const ClearDayInput& in) : in_(in) {
    const double phi = Radian(in.latitude), delta = Radian(in.declination);
    horizontal_a_ = std::sin(phi) * std::sin(delta);
    horizontal_b_ = std::cos(phi) * std::cos(delta);
    // The equator-facing plane sees the sun of a horizontal plane at phi - beta; south of the
    // equator that of the site mirrored in it.
    const double sign = in.latitude < 0 ? -1.0 : 1.0;
    const double phi_beta = Radian(sign * in.latitude - in.slope);
    const double mirrored_delta = sign * delta;
    tilted_a_ = std::sin(phi_beta) * std::sin(mirrored_delta);
    tilted_b_ = std::cos(phi_beta) * std::cos(mirrored_delta);
  }

  Moment At(double omega_deg) const {
    Moment m;
    const double cos_omega = std::cos(Radian(omega_deg));
    m.cos_zenith = horizontal_a_ + horizontal_b_ * cos_omega;
    if (m.cos_zenith <= 0.0) return m;
    const double zenith = std::acos(std::min(m.cos_zenith, 1.0)) * 180.0 / kPi;
    m.tau_b = HottelBeamTransmittance(zenith, in_.altitude_km, in_.climate);
    m.tau_d = LiuJordanDiffuseTransmittance(m.tau_b);
    m.et_horizontal = in_.normal_irradiance * m.cos_zenith;
    m.beam_normal = in_.normal_irradiance * m.tau_b;
    m.beam_horizontal = m.beam_normal * m.cos_zenith;
    m.diffuse_horizontal = m.et_horizontal * m.tau_d;
    m.tilted_beam = m.beam_normal * std::max(tilted_a_ + tilted_b_ * cos_omega, 0.0);
    return m;
  }

  // The energies between hour angles omega1 and omega2 (degree), MJ/m2, by the midpoint rule.
  ClearSkyEnergy Between(double omega1, double omega2) const {
    const int steps = std::max(1, static_cast<int>(std::ceil((omega2 - omega1) / kStepDeg)));
    const double width = (omega2 - omega1) / steps;
    const double joules = Radian(width) * kSecondsPerRadian / 1e6;  // MJ per W/m2 of one step
    const double cos_beta = std::cos(Radian(in_.slope));
    ClearSkyEnergy e;
    for (int i = 0; i < steps; ++i) {
      const Moment m = At(omega1 + (i + 0.5) * width);
      e.et_horizontal += m.et_horizontal * joules;
      e.beam_normal += m.beam_normal * joules;
      e.beam_horizontal += m.beam_horizontal * joules;
      e.diffuse_horizontal += m.diffuse_horizontal * joules;
      e.tilted.beam += m.tilted_beam * joules;
    }
    e.global_horizontal = e.beam_horizontal + e.diffuse_horizontal;
    e.tilted.sky_diffuse = e.diffuse_horizontal * (1.0 + cos_beta) / 2.0;
    e.tilted.ground_reflected = e.global_horizontal * in_.rho * (1.0 - cos_beta) / 2.0;
    e.tilted.total = e.tilted.beam + e.tilted.sky_diffuse + e.tilted.ground_reflected;
    return e;
  }

 private:
  ClearDayInput in_;
  double horizontal_a_ = 0, horizontal_b_ = 0, tilted_a_ = 0, tilted_b_ = 0;
};

void Add(ClearSkyEnergy& sum, const ClearSkyEnergy& e) {
  sum.et_horizontal += e.et_horizontal;
  sum.beam_normal += e.beam_normal;
  sum.beam_horizontal += e.beam_horizontal;
  sum.diffuse_horizontal += e.diffuse_horizontal;
  sum.global_horizontal += e.global_horizontal;
  sum.tilted.beam += e.tilted.beam;
  sum.tilted.sky_diffuse += e.tilted.sky_diffuse;
  sum.tilted.ground_reflected += e.tilted.ground_reflected;
  sum.tilted.total += e.tilted.total;
}

}  // namespace

ClearDay ClearDayHours(const ClearDayInput& in) {
  const ClearSky sky(in);
  const double omega_s = SunsetHourAngle({in.latitude, in.declination});
  ClearDay day;
  for (int hour = 0; hour < 24; ++hour) {
    const double omega1 = std::max(15.0 * (hour - 12), -omega_s);
    const double omega2 = std::min(15.0 * (hour - 11), omega_s);
    if (omega2 <= omega1) continue;
    ClearHour row;
    row.solar_start = 12.0 + omega1 / 15.0;
    row.solar_end = 12.0 + omega2 / 15.0;
    const Moment mid = sky.At((omega1 + omega2) / 2.0);
    row.zenith_mid = std::acos(std::clamp(mid.cos_zenith, -1.0, 1.0)) * 180.0 / kPi;
    row.tau_b_mid = mid.tau_b;
    row.tau_d_mid = mid.tau_d;
    row.beam_normal_mid = mid.beam_normal;
    row.energy = sky.Between(omega1, omega2);
    Add(day.day, row.energy);
    day.hours.push_back(row);
  }
  if (day.day.et_horizontal > 0.0) {
    day.clearness_index = day.day.global_horizontal / day.day.et_horizontal;
  }
  return day;
}

}  // namespace orb::model
