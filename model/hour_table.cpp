#include "model/hour_table.h"

#include <algorithm>
#include <cmath>

#include "model/arc_cos.h"
#include "model/conversions.h"
#include "model/plane_trig.h"
#include "runtime/rounding.h"

namespace orb::model {

namespace {

// Angles of incidence above 90 degrees mean the sun is behind the plane; the tilted plane and
// the horizon show them as 90.
float AtMost90(float angle) {
  return angle > 90.0f ? 90.0f : angle;
}

// Clock time, solar time and hour angle of every row; counts the morning rows.
void ClockRows(SolarDay& d, int16_t first, int16_t last) {
  d.Nm = 0;
  for (int16_t r = first; r <= last; ++r) {
    float hour = d.RiseH + static_cast<float>(r);
    float minute = 0.0f;
    if (r == 0) {
      hour = d.RiseH;
      minute = d.RiseM;
    } else if (r == d.HrCount + 1) {
      hour = d.SetH;
      minute = d.SetM;
    }
    d.LocalTime[r] = hour * 100.0f + minute;
    const float Ts = fnsolar(minute / 60.0f + hour, d.DstHr, d.Offset);
    const float whole = std::floor(Ts);
    d.SolH[r] = runtime::Cint(whole);
    d.SolM[r] = runtime::Cint(std::floor((Ts - whole) * 60.0f));
    d.HA[r] = Ts * 15.0f - 180.0f;
    if (d.HA[r] < 0.0f) ++d.Nm;
  }
}

// Zenith angle and azimuth of the sun at solar noon; the products used do not depend on the
// plane.
void NoonValues(SolarDay& d) {
  const PlaneProducts& p = d.Trig;
  d.Zn = fndeg(ArcCos(p.CC + p.SS));
  const float sinZn = std::sin(fnrad(d.Zn));
  d.An = sinZn != 0.0f ? fndeg(ArcCos((p.CS - p.SC) / sinZn)) : 0.0f;
}

void TiltedPass(SolarDay& d, int16_t first, int16_t last) {
  const PlaneProducts& p = d.Trig;
  const float cosBeta = std::cos(p.beta), sinBeta = std::sin(p.beta);
  const float cosGamma = std::cos(p.gamma), sinGamma = std::sin(p.gamma);
  const float cosDelta = std::cos(p.delta);
  for (int16_t r = first; r <= last; ++r) {
    const float omega = fnrad(d.HA[r]);
    const float cosOmega = std::cos(omega), sinOmega = std::sin(omega);
    const float cosTheta = cosBeta * p.SS - sinBeta * cosGamma * p.SC + cosBeta * cosOmega * p.CC +
                           sinBeta * cosOmega * cosGamma * p.CS +
                           cosDelta * sinBeta * sinGamma * sinOmega;
    d.IncTilt[r] = AtMost90(fndeg(ArcCos(cosTheta)));
  }
}

void HorizontalPass(SolarDay& d, int16_t first, int16_t last) {
  const PlaneProducts& p = d.Trig;
  for (int16_t r = first; r <= last; ++r) {
    const float cosThetaZ = std::cos(fnrad(d.HA[r])) * p.CC + p.SS;
    d.Zenith[r] = AtMost90(fndeg(ArcCos(cosThetaZ)));
  }
}

// Incidence on the vertical plane, and the solar azimuth from the zenith angles just made.
void VerticalPass(SolarDay& d, int16_t first, int16_t last) {
  const PlaneProducts& p = d.Trig;
  const float cosGamma = std::cos(p.gamma), sinGamma = std::sin(p.gamma);
  const float cosDelta = std::cos(p.delta);
  for (int16_t r = first; r <= last; ++r) {
    const float omega = fnrad(d.HA[r]);
    const float cosOmega = std::cos(omega), sinOmega = std::sin(omega);
    const float cosTheta =
        -cosGamma * p.SC + cosOmega * cosGamma * p.CS + cosDelta * sinGamma * sinOmega;
    d.IncVert[r] = fndeg(ArcCos(cosTheta));

    const float side = d.HA[r] < 0.0f ? -1.0f : 1.0f;
    const float sinThetaZ = std::sin(fnrad(d.Zenith[r]));
    d.SunAz[r] =
        sinThetaZ != 0.0f ? side * fndeg(ArcCos((cosOmega * p.CS - p.SC) / sinThetaZ)) : 0.0f;
  }
}

}  // namespace

void HourTable(WorkingCopies& w, SolarDay& d, float Tilt, float SurfAz) {
  // SunDay keeps the rows inside the table; a caller that changed them is held to it too.
  const int16_t first = std::max<int16_t>(d.FirstRow, 0);
  const int16_t last = std::min<int16_t>(d.LastRow, kLastHourRow);

  ClockRows(d, first, last);

  PlaneTrig(w, d);
  NoonValues(d);

  w.TiltW = Tilt;
  w.AzW = SurfAz;
  PlaneTrig(w, d);
  TiltedPass(d, first, last);

  w.TiltW = 0.0f;
  PlaneTrig(w, d);
  HorizontalPass(d, first, last);

  w.TiltW = 90.0f;
  PlaneTrig(w, d);
  VerticalPass(d, first, last);
}

}  // namespace orb::model
