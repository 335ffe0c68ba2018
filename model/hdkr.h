// One hour of radiation on a tilted plane from the hour's global and diffuse radiation on the
// horizontal: the isotropic sky (the package's) and the HDKR sky of Hay, Davies, Klucher and
// Reindl, in double precision. DB is Duffie and Beckman, Solar Engineering of Thermal
// Processes, 4th ed. (2013). The energies are in any one unit (MJ/m2 in the lab), the results in
// the same.
#pragma once

namespace orb::model {

// The parts of one hour on the tilted plane.
struct TiltedHour {
  double beam = 0;              // beam from the sun's direction (HDKR: with the circumsolar part)
  double sky_diffuse = 0;       // diffuse from the sky dome (HDKR: with the horizon band)
  double ground_reflected = 0;  // reflected from the ground in front of the plane
  double total = 0;             // their sum
};

// The isotropic sky of Liu and Jordan (1963) (DB eq. 2.15.1):
//   IT = Ib Rb + Id (1 + cos beta) / 2 + I rho (1 - cos beta) / 2,  Ib = I - Id,
// with I and Id the hour's global and diffuse radiation on the horizontal, Rb the ratio of beam
// radiation on the plane to that on the horizontal (DB eq. 1.8.1), beta the slope in degree and
// rho the ground reflectance (0-1). An Id above I (no beam) is taken as I.
TiltedHour IsotropicHour(double I, double Id, double Rb, double slope, double rho);

// HDKR's beam Ib = I - Id (Id taken as at most I), anisotropy index Ai = Ib / Io held to 0..1
// (0 for an Io of 0 or below) and horizon factor f = sqrt(Ib / I) (0 for an I of 0 or below),
// dimensionless but Ib (in the unit of I), for a page of working.
struct HdkrIndices {
  double Ib = 0, Ai = 0, f = 0;
};
HdkrIndices HdkrIndicesOf(double I, double Id, double Io);

// The HDKR sky (DB eq. 2.16.7):
//   IT = (Ib + Id Ai) Rb + Id (1 - Ai) (1 + cos beta) / 2 (1 + f sin^3(beta / 2))
//        + I rho (1 - cos beta) / 2,
// with the anisotropy index Ai = Ib / Io (DB eq. 2.16.3), the share of the diffuse taken as
// circumsolar, and f = sqrt(Ib / I) (DB eq. 2.16.6) for the brightening at the horizon; Io is
// the hour's E.T. radiation on the horizontal, in the unit of I. Ai is held to 0..1 (a beam
// above the E.T. radiation is no sky this model describes), an Io of 0 or below gives Ai 0 and
// an I of 0 or below f 0. An Id above I is taken as I, as for the isotropic sky.
TiltedHour HdkrHour(double I, double Id, double Io, double Rb, double slope, double rho);

}  // namespace orb::model
