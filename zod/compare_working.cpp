/*
 * Builds the step-by-step workings of four package values in the compare table: the altitude and
 * azimuth of the noon sun, and the day's total on the vertical and the tilted plane.
 * CompareWorkingFor checks the id, has DayOf compute the package's day from the parameters, and
 * passes it to one builder, which fills the Working through a Page. A builder adds inputs and
 * steps in reading order and closes with the result, which takes the value of the last step. The
 * expressions are only text beside numbers computed in code or by the model, so a change to one
 * needs the same change to the other.
 */
#include "zod/compare_working.h"

#include <cmath>
#include <map>
#include <string>

#include "model/arc_cos.h"
#include "model/calendar.h"
#include "model/conversions.h"
#include "model/hour_table.h"
#include "model/plane_trig.h"
#include "model/radiation.h"
#include "model/sun_day.h"
#include "runtime/format_template.h"
#include "runtime/number_text.h"
#include "runtime/trimming.h"
#include "zod/working_result.h"

namespace orb::zod {
namespace {

constexpr const char* kAngleField = "####.##";    // report d's solar angles
constexpr const char* kPlaneDayField = "###.##";  // report c, the plane's total

std::string Number(float v) {
  return runtime::Trimmed(runtime::Str(v));
}

// The package's day: SunDay, then the hour table that makes the noon angles.
struct PackageDay {
  model::WorkingCopies w;
  model::SolarDay d;
  float Tilt = 0, SurfAz = 0;
};

// Works on a copy of the parameters and gives nothing for the dates that MakeCompareTable refuses.
// The day number must be set before SunDay runs, and SunDay must run before HourTable, which works
// on the same SolarDay.
std::optional<PackageDay> DayOf(const params::ParamSet& params) {
  params::ParamSet p = params;
  PackageDay r;
  params::MakeWorkingCopies(p, r.w);
  if (r.w.MonthW < 1 || r.w.MonthW > 12 || r.w.DayW < 1) return std::nullopt;
  const model::DayNumberResult date = model::DayNumber(r.w.MonthW, r.w.DayW);
  if (date.rejected) return std::nullopt;
  r.d.xn = date.xn;
  r.Tilt = p.Tilt();
  r.SurfAz = p.SurfAz();
  model::SunDay(r.w, r.d);
  model::HourTable(r.w, r.d, r.Tilt, r.SurfAz);
  return r;
}

// The step of the package's arc cosine (model::ArcCos) of the step x, by the branch it takes.
struct ArcCosStep {
  std::string expression;
  std::string note;
};

// The text must follow the branches of model::ArcCos, because callers print it beside that
// function's value. For example 0.999996 has an excess of -0.000008 and gives "0", while 0.5 has
// -0.75 and takes the arctangent.
ArcCosStep ArcCosOf(const std::string& x, float v) {
  const float excess = v * v - 1.0f;
  if (v > 0.0f && (excess >= 0.0f || std::fabs(excess) < 0.00001f))
    return {"0", x + " >= 1, or " + x + "² within 0.00001 of 1: the package's arccos is 0"};
  // This test comes before the next one because -1 itself, with an excess of 0, would also pass as
  // "within 0.00001".
  if (v < 0.0f && excess >= 0.0f) return {"3.141593", x + " <= -1: the package's arccos is pi"};
  if (v < 0.0f && std::fabs(excess) < 0.00001f)
    return {"3.14159", x + " < 0 and " + x + "² within 0.00001 of 1: the package's arccos is pi"};
  // Values at or near 1 and -1 have been dealt with above, so the square root is not 0 here. For
  // 0.5 the arctangent is 0.5236, and 1.5708 - 0.5236 = 1.0472 rad, or 60 degrees.
  return {"1.5708 - fnrad(arctan(" + x + " / sqrt(1 - " + x + "^2)))",
          "the package's arccos " + x + ", with pi/2 written 1.5708"};
}

// Writes into a Working it does not own and keeps only a view of the file name, so both must
// outlive it.
class Page {
 public:
  Page(Working& w, std::string_view param_file) : w_(w), param_file_(param_file) {}

  void Parameter(const char* name, const char* meaning, float v, const char* unit, int line,
                 const char* param) {
    w_.inputs.push_back(
        {name,
         meaning,
         Number(v),
         unit,
         InputOrigin::kParameter,
         std::string(param_file_) + " line " + std::to_string(line) + " (" + param + ")",
         {},
         0});
  }
  // The value comes from another working: id names that working and step the step in it.
  void Quantity(const char* name, const char* meaning, float v, const char* unit, const char* id,
                const char* step) {
    w_.inputs.push_back({name, meaning, Number(v), unit, InputOrigin::kQuantity, id, step, 0});
  }
  void Constant(const char* name, const char* meaning, float v, const char* unit,
                const char* source) {
    w_.inputs.push_back({name, meaning, Number(v), unit, InputOrigin::kConstant, source, {}, 0});
  }
  void Step(const std::string& name, std::string expression, float v, const char* unit,
            std::string note = {}) {
    w_.steps.push_back({name, std::move(expression), Number(v), unit, std::move(note)});
    // Kept as the float and not as its text, so that Result formats the full value. Result
    // therefore needs at least one Step before it.
    last_ = v;
  }
  void Result(const char* field, const char* unit, std::string shown) {
    ResultOfLastStep(w_, field, last_, unit, std::move(shown));
  }

 private:
  Working& w_;
  std::string_view param_file_;
  float last_ = 0;
};

void NoonInputs(Page& p, const PackageDay& r) {
  p.Parameter("phi", "latitude (LatW)", r.w.LatW, "degree", 1, "Lat");
  p.Quantity("delta", "declination (Sd)", r.d.Sd, "degree", "declination", "Sd");
}

// The zenith angle at solar noon, the cosine of which is CC + SS (hour angle 0).
void ZenithSteps(Page& p, const PackageDay& r) {
  // Only CC and SS are read, and they hold latitude and declination alone, so the last two
  // arguments can be 0.
  const model::PlaneProducts t = model::PlaneProductsOf(r.w.LatW, r.d.Sd, 0.0f, 0.0f);
  p.Step("CC", "cos(phi) cos(delta)", t.CC, "");
  p.Step("SS", "sin(phi) sin(delta)", t.SS, "");
  // The sum equals cos(phi - delta): latitude 40 and declination 20 give 0.9397, so Zn is 20
  // degrees.
  const float c = t.CC + t.SS;
  p.Step("c", "CC + SS", c, "", "c is cos Zn, the hour angle 0 at solar noon");
  const ArcCosStep a = ArcCosOf("c", c);
  p.Step("Zn_r", a.expression, model::ArcCos(c), "rad", a.note);
  // The value is the day's own Zn, not a conversion of the step before, so the working ends on the
  // number the table uses.
  p.Step("Zn", "fndeg(Zn_r)", r.d.Zn, "degree");
}

void NoonAltitudeWorking(Working& w, Page& p, const PackageDay& r) {
  w.title = "Sun's altitude at solar noon";
  w.formula = {"cos Zn = cos phi cos delta cos omega + sin phi sin delta, omega = 0 at noon",
               "altitude = 90 - Zn     degree"};
  NoonInputs(p, r);
  ZenithSteps(p, r);
  // The same float expression as the altitude in MakeCompareTable, so page and table agree; a Zn
  // of 20 gives 70.
  p.Step("alpha", "90 - Zn", 90.0f - r.d.Zn, "degree");
  p.Result(kAngleField, "degree", "ZOD's Compare page, row Noon altitude, column package");
  w.source = "Duffie and Beckman 4th ed. eq. 1.6.5";
}

void NoonAzimuthWorking(Working& w, Page& p, const PackageDay& r) {
  w.title = "Sun's azimuth at solar noon";
  w.formula = {"cos An = (cos delta sin phi - cos phi sin delta) / sin Zn     degree",
               "(0 when the sun stands in the zenith; the package's azimuth from the south)"};
  NoonInputs(p, r);
  ZenithSteps(p, r);
  // Computed again because ZenithSteps keeps its products to itself; here CS and SC are needed.
  const model::PlaneProducts t = model::PlaneProductsOf(r.w.LatW, r.d.Sd, 0.0f, 0.0f);
  const float sinZn = std::sin(model::fnrad(r.d.Zn));
  p.Step("sZ", "sin(Zn)", sinZn, "");
  // Guards the division below. It happens when latitude and declination are equal and the sun
  // stands overhead.
  if (sinZn == 0.0f) {
    p.Step("An", "0", r.d.An, "degree", "sin Zn is 0: the sun in the zenith has no azimuth");
  } else {
    p.Step("CS", "cos(delta) sin(phi)", t.CS, "");
    p.Step("SC", "cos(phi) sin(delta)", t.SC, "");
    // CS - SC is sin(phi - delta), so at noon the quotient is 1 or -1 but for rounding, and
    // ArcCosOf's end branches matter here. Latitude 40 with declination 20 gives 1 and azimuth 0;
    // latitude 10 with declination 20 gives -1 and azimuth 180.
    const float c = (t.CS - t.SC) / sinZn;
    p.Step("a", "(CS - SC) / sZ", c, "", "a is cos An");
    const ArcCosStep a = ArcCosOf("a", c);
    p.Step("An_r", a.expression, model::ArcCos(c), "rad", a.note);
    p.Step("An", "fndeg(An_r)", r.d.An, "degree");
  }
  p.Result(kAngleField, "degree", "ZOD's Compare page, row Noon azimuth, column package");
  w.source = "Duffie and Beckman 4th ed. eq. 1.6.6, at solar noon";
}

// The daily total on the vertical or the tilted plane as model::Hday integrates it.
void PlaneDayWorking(Working& w, Page& p, const PackageDay& r, model::Plane plane) {
  const bool vertical = plane == model::Plane::Vertical;
  const float beta = model::SlopeOf(plane, r.Tilt);
  w.title =
      std::string("Daily E.T. radiation on the ") + (vertical ? "vertical" : "tilted") + " plane";
  w.formula = {"H = (24 x 3600 / pi) Gon (cos(phi - beta) cos delta sin omega_s",
               "                         + omega_s sin(phi - beta) sin delta)     MJ/m²",
               "for the plane facing the equator, omega_s the smaller of the sun's and",
               "the plane's own sunset hour angle arccos(-tan(phi - beta) tan delta);",
               "never below 0"};
  p.Quantity("Gon", "E.T. irradiance", r.d.Gsc, "W/m²", "normal-irradiance", "Gon");
  p.Parameter("phi", "latitude (LatW)", r.w.LatW, "degree", 1, "Lat");
  p.Quantity("delta", "declination (Sd)", r.d.Sd, "degree", "declination", "Sd");
  if (vertical) {
    p.Constant("beta", "slope of the vertical plane", beta, "degree", "the vertical plane");
  } else {
    p.Parameter("beta", "slope of the tilted plane", beta, "degree", 6, "Tilt");
  }
  p.Quantity("omega_s", "sunset hour angle", r.d.SunsetHA, "degree", "sunset-hour-angle",
             "omega_s");
  // The integral multiplies by the hour angle itself, not only by its sine, so it needs the angle
  // in radians.
  p.Quantity("omega_s_r", "the same in radians", r.d.SunsetHAr, "rad", "sunset-hour-angle",
             "omega_s_r");

  // South of the equator the plane faces north: the site mirrored in the equator.
  const float s = r.w.LatW < 0.0f ? -1.0f : 1.0f;
  p.Step("s", "1 - 2 (phi < 0)", s, "",
         "-1 south of the equator, where latitude and declination change sign");
  // Changing both signs turns a southern site into its northern mirror image: latitude -30 and
  // declination -20 become 30 and 20, and the steps below need only the northern form.
  const float phi = s * r.w.LatW, delta = s * r.d.Sd;
  p.Step("phi_e", "s phi", phi, "degree");
  p.Step("delta_e", "s delta", delta, "degree");
  const model::PlaneProducts t = model::PlaneProductsOf(phi, delta, beta, 0.0f);
  // With Gon at 1353 W/m², 1353 x 86400 / 3.14159 / 1000000 gives 37.21.
  const float K = model::DayK(r.d.Gsc);
  p.Step("K", "Gon x 86400 / 3.14159 / 1000000", K, "MJ/m²",
         "MJ/m² a day for each radian of hour angle");
  float h = 0.0f;
  if (vertical) {
    p.Step("CS", "cos(delta_e) sin(phi_e)", t.CS, "");
    p.Step("SC", "cos(phi_e) sin(delta_e)", t.SC, "");
    // At a slope of 90 degrees cos(phi - beta) becomes sin(phi) and sin(phi - beta) becomes
    // -cos(phi), which is why the SC term is subtracted although the formula adds its second term.
    h = (std::sin(r.d.SunsetHAr) * t.CS - r.d.SunsetHAr * t.SC) * K;
    p.Step("Hs", "(sin(omega_s) CS - omega_s_r SC) K", h, "MJ/m²", "up to the sun's sunset");
  } else {
    p.Step("TiltA", "cos(delta_e) sin(fndeg(1.5707965 - fnrad(beta) + fnrad(phi_e)))", t.TiltA, "",
           "cos(phi - beta) written sin(pi/2 - beta + phi), pi/2 as 1.5707965");
    p.Step("TiltB", "cos(fndeg(1.5707965 - fnrad(beta) + fnrad(phi_e))) sin(delta_e)", t.TiltB, "",
           "sin(phi - beta) written cos(pi/2 - beta + phi)");
    h = (std::sin(r.d.SunsetHAr) * t.TiltA - r.d.SunsetHAr * t.TiltB) * K;
    p.Step("Hs", "(sin(omega_s) TiltA - omega_s_r TiltB) K", h, "MJ/m²", "up to the sun's sunset");
  }
  // Tells whether the sun leaves the plane before it sets. At latitude 40, declination 20 and
  // slope 90, c is 0.4338 and the plane's sunset is at 64.3 degrees, while the sun sets at 107.8.
  // At declination -20 it is 115.7 against 72.2, and the sun's own sunset counts.
  const float c = -std::tan(t.phi - t.beta) * std::tan(t.delta);
  p.Step("c", "- tan(phi_e - beta) tan(delta_e)", c, "", "c is cos of the plane's own sunset");
  const ArcCosStep a = ArcCosOf("c", c);
  const float omega_p = model::ArcCos(c);
  p.Step("omega_p_r", a.expression, omega_p, "rad", a.note);
  // The total comes from the model's own integration, not from h, which only decides which steps
  // are shown. PlaneTrig has to run for this slope before Hday, and it runs on copies because the
  // day is const here.
  const float total = model::Hday(
      [&] {
        model::SolarDay d = r.d;
        model::WorkingCopies copies = r.w;
        copies.TiltW = beta;
        copies.AzW = r.SurfAz;
        model::PlaneTrig(copies, d);
        return d;
      }(),
      plane, K);
  std::string last = "Hs";
  // Hs stands unless the plane's sunset is strictly earlier. If it is, the integral is written
  // anew up to omega_p, and last names the step that the final line points to.
  if (omega_p < r.d.SunsetHAr) {
    p.Step("TiltC", "cos(phi_e - beta) cos(delta_e)", t.TiltC, "");
    p.Step("TiltD", "sin(phi_e - beta) sin(delta_e)", t.TiltD, "");
    h = (std::sin(omega_p) * t.TiltC + omega_p * t.TiltD) * K;
    p.Step("Hp", "(sin(fndeg(omega_p_r)) TiltC + omega_p_r TiltD) K", h, "MJ/m²",
           "omega_p_r < omega_s_r: the plane loses the sun before it sets");
    last = "Hp";
  }
  // The sign of h picks only the expression; both branches print the model's total.
  if (h < 0.0f) {
    p.Step("H", "0", total, "MJ/m²", "a day's total is never below 0");
  } else {
    p.Step("H", last, total, "MJ/m²");
  }
  // Follows the H step directly, so the result shown is the model's total.
  p.Result(kPlaneDayField, "MJ/m²",
           std::string("report c, the ") + (vertical ? "vertical" : "tilted") +
               " plane's Total; ZOD's Compare page, column package");
  w.source =
      "Duffie and Beckman 4th ed. eq. 1.10.3 at the latitude phi - beta; the plane's own "
      "sunset after Klein (1977)";
}

}  // namespace

std::optional<Working> CompareWorkingFor(std::string_view id, const params::ParamSet& params,
                                         std::string_view param_file) {
  const bool altitude = id == kCompareNoonAltitudeId, azimuth = id == kCompareNoonAzimuthId;
  const bool vertical = id == kCompareDayVerticalId, tilted = id == kCompareDayTiltedId;
  // An id that is none of these four returns before the day is computed.
  if (!altitude && !azimuth && !vertical && !tilted) return std::nullopt;
  const std::optional<PackageDay> r = DayOf(params);
  // A date the calendar does not have gives no working, the same answer as an unknown id.
  if (!r) return std::nullopt;
  Working w;
  w.id = std::string(id);
  w.month = r->w.MonthW;
  w.day = r->w.DayW;
  w.n = r->d.xn;
  // Page writes into w by reference, so w is complete once the builder returns.
  Page p(w, param_file);
  if (altitude) NoonAltitudeWorking(w, p, *r);
  if (azimuth) NoonAzimuthWorking(w, p, *r);
  if (vertical) PlaneDayWorking(w, p, *r, model::Plane::Vertical);
  if (tilted) PlaneDayWorking(w, p, *r, model::Plane::Tilted);
  return w;
}

}  // namespace orb::zod
