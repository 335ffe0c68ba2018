#include "zod/ground_day.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/calendar.h"
#include "model/diffuse_fraction.h"
#include "model/hdkr.h"
#include "model/hour_table.h"
#include "model/plane_trig.h"
#include "model/radiation.h"
#include "model/sun_day.h"
#include "program/day_number_notice.h"
#include "runtime/format_template.h"
#include "runtime/number_text.h"
#include "runtime/trimming.h"

namespace orb::zod {
namespace {

// A number as the calculator's messages write it, without the blank of a positive number.
std::string Plain(const std::string& text) {
  return runtime::Trimmed(text);
}

// The request's problem in the words of orbexe's report a, or nothing.
std::optional<std::string> Refusal(const GroundRequest& r, float H0, float Kt) {
  if (r.measuredMJ) {
    if (!(Kt >= 0.0f && Kt <= 1.0f)) {
      return "a daily total of " + Plain(runtime::Str(*r.measuredMJ)) +
             " MJ/m2 at ground level against " + Plain(runtime::Using("###.###", {H0})) +
             " MJ/m2 at the top of the atmosphere gives a clearness index of " +
             Plain(runtime::Str(Kt)) + ", outside 0-1";
    }
  } else if (!(Kt >= 0.0f && Kt <= 1.0f)) {
    return "the clearness index " + Plain(runtime::Str(Kt)) + " is outside 0-1";
  }
  if (!(r.Rho >= 0.0f && r.Rho <= 1.0f)) {
    return "the reflectance " + Plain(runtime::Str(r.Rho)) + " is outside 0-1";
  }
  return std::nullopt;
}

// The rows' E.T. radiation on the horizontal by the package's hourly integral: the split's row
// k spans the hour angles 15 (k - 1 - N / 2) to 15 (k - N / 2) degrees, cut at sunrise and
// sunset as Ehour cuts the hour table's first and last rows.
std::vector<double> RowsEt(const model::SolarDay& day, int N) {
  model::SolarDay d = day;
  for (int j = 0; j <= N; ++j) {
    d.HA[static_cast<size_t>(j)] = 15.0f * (static_cast<float>(j) - static_cast<float>(N) / 2.0f);
  }
  std::vector<double> Io;
  const float HourK = model::HourK(d.Gsc);
  for (int k = 1; k <= N; ++k) {
    Io.push_back(static_cast<double>(
                     model::Ehour(d, model::Plane::Horizontal, static_cast<int16_t>(k), HourK)) /
                 1.0e6);
  }
  return Io;
}

void Add(SkyParts& sum, const SkyParts& h) {
  sum.beam += h.beam;
  sum.sky += h.sky;
  sum.ground += h.ground;
  sum.total += h.total;
}

// The split's rows with both skies. The isotropic parts are the package's floats; HDKR keeps
// the package's beam Ib Rb and ground part and puts the rest of its total, the circumsolar Id
// Ai Rb with the sky dome and its horizon band, in the sky part.
void FillHours(GroundDay& g, const model::SolarDay& d) {
  const model::GroundHours& h = g.split;
  const std::vector<double> Io = RowsEt(d, h.N);
  const bool odd = h.N % 2 == 1;
  const double slope = static_cast<double>(g.Tilt), rho = static_cast<double>(g.Rho);
  float direct = 0.0f, diffuse = 0.0f, reflect = 0.0f, total = 0.0f;
  for (int k = 1; k <= h.N; ++k) {
    GroundHour row;
    row.from_hour = h.L0 + k - 1;
    row.minute = odd ? 30 : 0;
    const size_t i = static_cast<size_t>(k);
    row.isotropic = {h.Direct[i], h.Diffuse[i], h.Reflect[i], h.Total[i]};
    row.Io = Io[i - 1];
    row.Rb = h.Rb[i];
    // An hour whose middle has the sun below the horizon is left empty by the split.
    if (h.Rt[i] > 0.0f || h.Rd[i] > 0.0f) {
      row.I = static_cast<double>(h.Rt[i] * g.Hg);
      row.Id = std::min(static_cast<double>(h.Rd[i] * g.Hdf), row.I);
    }
    const model::HdkrIndices indices = model::HdkrIndicesOf(row.I, row.Id, row.Io);
    row.Ai = indices.Ai;
    row.f = indices.f;
    const model::TiltedHour iso = model::IsotropicHour(row.I, row.Id, row.Rb, slope, rho);
    const model::TiltedHour hdkr = model::HdkrHour(row.I, row.Id, row.Io, row.Rb, slope, rho);
    row.hdkr.beam = row.isotropic.beam;
    row.hdkr.ground = row.isotropic.ground;
    row.hdkr.sky = hdkr.total - iso.beam - iso.ground_reflected;
    row.hdkr.total = row.hdkr.beam + row.hdkr.sky + row.hdkr.ground;
    // The report's sums, in its order and precision.
    direct += h.Direct[i];
    diffuse += h.Diffuse[i];
    reflect += h.Reflect[i];
    total += h.Total[i];
    Add(g.hdkr_day, row.hdkr);
    g.hours.push_back(row);
  }
  g.isotropic_day = {direct, diffuse, reflect, total};
  // HDKR's beam and ground are the package's, summed as the report sums them.
  g.hdkr_day.beam = direct;
  g.hdkr_day.ground = reflect;
}

void FillDiffuse(GroundDay& g) {
  const double Kt = static_cast<double>(g.Kt), H = static_cast<double>(g.Hg);
  const auto row = [&](const char* id, const char* name, const char* source, double fraction) {
    return DiffuseRow{id, name, source, fraction, fraction * H};
  };
  g.diffuse = {
      DiffuseRow{"ground-diffuse-orb", "ORB's fit",
                 "Cd / Kt, standing for Collares-Pereira and Rabl",
                 static_cast<double>(g.Cd / g.Kt), static_cast<double>(g.Hdf)},
      row("ground-diffuse-cpr", "Collares-Pereira and Rabl", "Collares-Pereira and Rabl (1979)",
          model::CollaresPereiraRablDiffuseFraction(Kt)),
      row("ground-diffuse-erbs", "Erbs, Klein and Duffie", "Erbs, Klein and Duffie (1982)",
          model::ErbsDiffuseFraction(Kt, static_cast<double>(g.SunsetHA))),
      row("ground-diffuse-lj", "Liu and Jordan", "Liu and Jordan (1960)",
          model::LiuJordanDiffuseFraction(Kt)),
  };
}

}  // namespace

std::variant<GroundDay, std::string> ComputeGroundDay(const params::ParamSet& params,
                                                      const GroundRequest& request) {
  params::ParamSet p = params;
  model::WorkingCopies w;
  params::MakeWorkingCopies(p, w);
  const model::DayNumberResult date = model::DayNumber(w.MonthW, w.DayW);
  if (date.rejected) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d", w.MonthW, w.DayW);
    return std::string(program::kNoSuchDay) + ": " + text;
  }
  GroundDay g;
  g.month = w.MonthW;
  g.day = w.DayW;
  g.n = date.xn;
  g.Lat = p.Lat();
  g.Lon = p.Lloc();
  g.Tilt = p.Tilt();
  g.SurfAz = p.SurfAz();

  // The day as report a makes its tilted page: the hour table, the horizontal plane's E.T.
  // total, then the tilted plane's products for the split.
  model::SolarDay d;
  d.xn = date.xn;
  model::SunDay(w, d);
  g.SunsetHA = d.SunsetHA;
  const float DayK = model::DayK(d.Gsc);
  w.AzW = g.SurfAz;
  model::HourTable(w, d, g.Tilt, g.SurfAz);
  w.TiltW = 0.0f;
  model::PlaneTrig(w, d);
  g.H0 = model::Hday(d, model::Plane::Horizontal, DayK);
  w.TiltW = g.Tilt;
  model::PlaneTrig(w, d);
  g.Htilt = model::Hday(d, model::Plane::Tilted, DayK);

  // The calculator's answers: Kt from a measured total against H0 (with no sun, nothing to
  // compare with: 0.75), a Kt of 0 taken as 0.0001.
  float Kt = request.Kt;
  if (request.measuredMJ) {
    g.measured = true;
    g.measuredMJ = *request.measuredMJ;
    Kt = g.H0 == 0.0f ? 0.75f : *request.measuredMJ / g.H0;
  }
  if (const auto problem = Refusal(request, g.H0, Kt)) return *problem;
  g.Kt = Kt == 0.0f ? 0.0001f : Kt;
  g.Rho = request.Rho;
  g.Cd = model::DiffuseCoefficient(g.Kt);
  g.Hg = g.Kt * g.H0;
  g.Hdf = g.H0 * g.Cd;
  FillDiffuse(g);
  g.split = model::SplitIntoHours(d, g.Hg, g.Hdf, g.Rho);
  FillHours(g, d);
  return g;
}

}  // namespace orb::zod
