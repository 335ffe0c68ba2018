// Clear-sky transmittances: Hottel's (1976) beam transmittance of the standard clear atmosphere
// and Liu and Jordan's (1960) diffuse transmittance of a clear day, in double precision. DB is
// Duffie and Beckman, Solar Engineering of Thermal Processes, 4th ed. (2013).
#pragma once

namespace orb::model {

// Hottel's four climate types, with the correction factors r0, r1, rk of DB's Table 2.8.1.
enum class ClimateType { kTropical, kMidlatitudeSummer, kSubarcticSummer, kMidlatitudeWinter };

// The climate types in the order of DB's Table 2.8.1, for a list to choose from.
inline constexpr ClimateType kClimateTypes[] = {
    ClimateType::kTropical, ClimateType::kMidlatitudeSummer, ClimateType::kSubarcticSummer,
    ClimateType::kMidlatitudeWinter};

// The table's name of a climate type: "Tropical", "Midlatitude summer", "Subarctic summer",
// "Midlatitude winter".
const char* ClimateTypeName(ClimateType climate);

// Hottel's constants for altitude A km and a climate: a0 = r0 a0*, a1 = r1 a1*, k = rk k*, with
// a0* = 0.4237 - 0.00821 (6 - A)^2, a1* = 0.5055 + 0.00595 (6.5 - A)^2,
// k* = 0.2711 + 0.01858 (2.5 - A)^2 (DB section 2.8) and r0, r1, rk of Table 2.8.1;
// dimensionless.
struct HottelCoefficients {
  double a0 = 0, a1 = 0, k = 0;
};
HottelCoefficients HottelCoefficientsFor(double altitude_km, ClimateType climate);

// Beam transmittance tau_b = Gbn / Gon of a clear sky, dimensionless, for the sun at zenith
// angle theta_z (degree) seen from altitude A km above sea level:
//   tau_b = a0 + a1 exp(-k / cos theta_z)  (DB eq. 2.8.1, Hottel 1976),
// with HottelCoefficientsFor's a0, a1, k: the 1962 standard atmosphere with 23 km visibility.
// Hottel fitted them for altitudes up to 2.5 km; the altitude is taken as it comes. 0 when the
// sun is at or below the horizon (zenith 90 degrees or more); just above it tau_b tends to a0,
// not to 0: the model is not made for the last degrees.
double HottelBeamTransmittance(double zenith_deg, double altitude_km, ClimateType climate);

// Diffuse transmittance tau_d = Gd / Go of a clear sky, the diffuse radiation on the horizontal
// over the E.T. radiation on it, dimensionless: 0.271 - 0.294 tau_b (DB eq. 2.8.5, Liu and
// Jordan 1960).
double LiuJordanDiffuseTransmittance(double beam_transmittance);

}  // namespace orb::model
