#include "model/ground_level.h"

#include <algorithm>
#include <cmath>

#include "model/radiation.h"

namespace orb::model {

float DiffuseCoefficient(float Kt) {
  return Kt * 0.31f + std::sin(4.62f * Kt) * 0.139f;
}

namespace {

// The split turns its hour distances into hour angles with this factor, not with fnrad: with
// fnrad's pi the last shown digit of some hours and daily sums moves (1.118 becomes 1.119 in
// the tilted plane's first hour on 3 January at the delivered site), and the report keeps the
// digits it has always shown.
constexpr float kRadPerDegree = 0.0174532f;

// The hour's share of the day's global radiation, M hours from noon to the middle of the hour,
// sunset hour angle ws in degrees.
float GlobalShare(float M, float ws) {
  return 0.31038552f - 0.14774917f * M + 0.0001928f * ws + 0.00269627f * M * ws -
         0.00915259f * M * M - 0.0000446f * ws * ws - 0.00001153f * M * ws * ws +
         0.0000119f * M * M * ws + 0.00062283f * M * M * M + 0.00000024f * ws * ws * ws;
}

// The hour's share of the day's diffuse radiation.
float DiffuseShare(float M, float ws) {
  return 0.36170208f - 0.13559243f * M - 0.00182757f * ws + 0.00284175f * M * ws -
         0.01310631f * M * M - 0.00002719f * ws * ws - 0.00001436f * M * ws * ws +
         0.00008107f * M * M * ws + 0.00024826f * M * M * M + 0.00000021f * ws * ws * ws;
}

}  // namespace

GroundHours SplitIntoHours(const SolarDay& d, float Hg, float Hdf, float Rho) {
  const PlaneProducts& p = d.Trig;
  const float cosBeta = std::cos(p.beta), sinBeta = std::sin(p.beta);
  const float cosGamma = std::cos(p.gamma), sinGamma = std::sin(p.gamma);
  // Sky and ground seen by the plane.
  const float Fsky = (cosBeta + 1.0f) * Hdf / 2.0f;
  const float Fgnd = (1.0f - cosBeta) * Rho * Hg / 2.0f;
  // cos(incidence) = a + b cos w + c sin w.
  const float a = cosBeta * p.SS - sinBeta * cosGamma * p.SC;
  const float b = cosBeta * p.CC + sinBeta * cosGamma * p.CS;
  const float c = std::cos(p.delta) * sinBeta * sinGamma;

  GroundHours h;
  const float ws = d.SunsetHA;
  h.N = std::clamp(static_cast<int>(std::floor(2.0f * ws / 15.0f + 0.5f)), 0, kMaxGroundHours);
  const int V = static_cast<int>(std::floor(static_cast<float>(h.N) / 2.0f + 0.5f));
  h.L0 = 12 - V;
  const float Mtop = static_cast<float>(h.N) / 2.0f - 0.5f;

  for (int j = 1; j <= V; ++j) {
    const float M = 1.0f + Mtop - static_cast<float>(j);
    float rt = std::max(GlobalShare(M, ws), 0.0f);
    float rd = std::max(DiffuseShare(M, ws), 0.0f);
    const float omega = -M * 15.0f * kRadPerDegree;

    // An hour whose global share is below its diffuse share gets no direct part; its diffuse
    // share is cut to the global one, for the afternoon mirror too.
    const auto fill = [&](int k, float w) {
      const float cz = std::cos(w) * p.CC + p.SS;
      if (cz <= 0.0f) {
        h.Total[k] = h.Direct[k] = h.Diffuse[k] = 0.0f;
        return;
      }
      const float ct = std::cos(w) * b + a + std::sin(w) * c;
      float Rb = ct < 0.0f ? 0.0f : ct / cz;
      if (rt * Hg < rd * Hdf) {
        Rb = 0.0f;
        rd = rt * Hg / Hdf;
      }
      h.Rt[k] = rt;
      h.Rd[k] = rd;
      h.Rb[k] = Rb;
      h.Direct[k] = (rt * Hg - rd * Hdf) * Rb;
      h.Diffuse[k] = Fsky * rd;
      h.Reflect[k] = Fgnd * rt;
      h.Total[k] = h.Direct[k] + h.Diffuse[k] + h.Reflect[k];
      h.ParRow[k] = h.Total[k] * ParPerMJGround;
    };
    fill(j, omega);
    if (std::fabs(M) >= 0.001f) fill(h.N - j + 1, -omega);
  }
  return h;
}

}  // namespace orb::model
