#include "zod/precise_working.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "model/calendar.h"
#include "model/precise_sun.h"
#include "model/sun_coordinates.h"
#include "model/sun_day.h"
#include "model/working_copies.h"

namespace orb::zod {
namespace {

// A double's text on these pages: nine significant digits, more than the page shows.
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

struct Day {
  model::WorkingCopies w;
  float DstHr = 0;
  int year = 0;
  model::PreciseDay p;
  model::SunCoordinates c;  // at p.NoonJd
  std::string_view param_file;
};

void Step(Working& k, const char* name, std::string expression, double v, const char* unit,
          std::string note = {}) {
  k.steps.push_back({name, std::move(expression), Number(v), unit, std::move(note)});
}

double Reduced(double v) {
  return v - 360.0 * std::floor(v / 360.0);
}

// Meeus's steps from the Julian Day of apparent noon to the apparent longitude and the
// obliquity; each value is the model's own.
void LongitudeSteps(Working& k, const Day& d) {
  const double D = d.p.NoonJd - 2451545.0;
  char jd[32];
  std::snprintf(jd, sizeof jd, "%.6f", d.p.NoonJd);
  k.inputs.push_back({"D",
                      std::string("days from J2000.0 to apparent noon, JD ") + jd + " - 2451545",
                      Number(D),
                      "day",
                      InputOrigin::kParameter,
                      "the date, the year " + std::to_string(d.year) +
                          " and the noon the iteration settles on (UT)",
                      {},
                      0});
  const double T = D / 36525.0;
  Step(k, "T", "D / 36525", T, "", "Julian centuries from J2000.0");
  const double L0u = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;
  Step(k, "L0u", "280.46646 + 36000.76983 T + 0.0003032 T^2", L0u, "degree",
       "geometric mean longitude, eq. 25.2");
  Step(k, "L0", "L0u - 360 floor(L0u / 360)", d.c.mean_longitude, "degree");
  const double Mu = 357.52911 + 35999.05029 * T - 0.0001537 * T * T;
  Step(k, "Mu", "357.52911 + 35999.05029 T - 0.0001537 T^2", Mu, "degree",
       "mean anomaly, eq. 25.3");
  Step(k, "M", "Mu - 360 floor(Mu / 360)", d.c.mean_anomaly, "degree");
  Step(k, "C",
       "(1.914602 - 0.004817 T - 0.000014 T^2) sin(M) + (0.019993 - 0.000101 T) sin(2 M) + "
       "0.000289 sin(3 M)",
       d.c.equation_of_centre, "degree", "the equation of the centre");
  Step(k, "Omega", "125.04 - 1934.136 T", d.c.node, "degree", "the moon's ascending node");
  Step(k, "dpsi", "- 0.00478 sin(Omega)", d.c.nutation_in_longitude, "degree",
       "nutation in longitude, its main term");
  const double lu =
      d.c.mean_longitude + d.c.equation_of_centre - 0.00569 + d.c.nutation_in_longitude;
  Step(k, "lu", "L0 + C - 0.00569 + dpsi", lu, "degree", "true longitude, aberration -0.00569");
  Step(k, "lambda", "lu - 360 floor(lu / 360)", d.c.apparent_longitude, "degree",
       "apparent longitude");
  Step(k, "eps0", "23 + 26 / 60 + (21.448 - (46.8150 + (0.00059 - 0.001813 T) T) T) / 3600",
       d.c.mean_obliquity, "degree", "mean obliquity, eq. 22.2");
  Step(k, "eps", "eps0 + 0.00256 cos(Omega)", d.c.obliquity, "degree", "apparent obliquity");
}

// The right ascension and the equation of time, in minutes.
void EquationOfTimeSteps(Working& k, const Day& d) {
  const double lambda = d.c.apparent_longitude * std::numbers::pi / 180.0;
  const double eps = d.c.obliquity * std::numbers::pi / 180.0;
  const double a0 = std::atan(std::cos(eps) * std::tan(lambda)) * 180.0 / std::numbers::pi;
  Step(k, "a0", "arctan(cos(eps) tan(lambda))", a0, "degree");
  Step(k, "alpha", "a0 + 180 (cos(lambda) < 0) + 360 (cos(lambda) > 0) (a0 < 0)",
       d.c.right_ascension, "degree", "right ascension in the quadrant of lambda, eq. 25.6");
  const double Eu = d.c.mean_longitude - 0.0057183 - d.c.right_ascension +
                    d.c.nutation_in_longitude * std::cos(eps);
  Step(k, "Eu", "L0 - 0.0057183 - alpha + dpsi cos(eps)", Eu, "degree", "eq. 28.1");
  const double Er = Reduced(Eu);
  Step(k, "Er", "Eu - 360 floor(Eu / 360)", Er, "degree");
  const double E180 = Er > 180.0 ? Er - 360.0 : Er;
  Step(k, "Ed", "Er - 360 (Er > 180)", E180, "degree");
  Step(k, "E", "4 Ed", d.p.EofT, "minute", "4 minutes of time a degree");
}

void Result(Working& k, const char* field, const std::string& text, const char* unit,
            const char* row) {
  k.result.field = field;
  k.result.steps = {k.steps.back().name};
  k.result.text = text;
  k.result.unit = unit;
  k.result.shown = std::string("ZOD's Compare page, row ") + row + ", column precise";
}

std::string Printed(const char* format, double v) {
  char text[32];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

constexpr const char* kMeeus = "Meeus, Astronomical Algorithms, 2nd ed. (1998), chapter 25";

void DeclinationWorking(Working& k, const Day& d) {
  k.title = "Sun's declination, the precise sun at apparent noon";
  k.formula = {"sin delta = sin eps sin lambda     (Meeus eq. 25.7)",
               "lambda the apparent longitude, eps the apparent obliquity, at apparent noon"};
  LongitudeSteps(k, d);
  const double x = std::sin(d.c.obliquity * std::numbers::pi / 180.0) *
                   std::sin(d.c.apparent_longitude * std::numbers::pi / 180.0);
  Step(k, "x", "sin(eps) sin(lambda)", x, "", "x is sin delta");
  Step(k, "delta", "arctan(x / sqrt(1 - x^2))", d.p.Sd, "degree", "the arc sine of x");
  Result(k, "####.####", Printed("%.4f", d.p.Sd), "degree", "Declination");
  k.source = std::string(kMeeus) + ", eq. 25.2 to 25.7";
}

void EquationOfTimeWorking(Working& k, const Day& d) {
  k.title = "Equation of time, the precise sun at apparent noon";
  k.formula = {"E = L0 - 0.0057183 - alpha + dpsi cos eps     degree (Meeus eq. 28.1)",
               "tan alpha = cos eps sin lambda / cos lambda; 4 minutes a degree"};
  LongitudeSteps(k, d);
  EquationOfTimeSteps(k, d);
  Result(k, "###.##", Printed("%.2f", d.p.EofT), "minute", "Equation of time");
  k.source = std::string(kMeeus) + " and eq. 28.1";
}

void TimeOffsetWorking(Working& k, const Day& d) {
  k.title = "Time offset, the precise sun";
  k.formula = {"solar time - standard time = 4 (Lst - Lloc) + E     minute",
               "(E the precise sun's at apparent noon)"};
  const std::string file(d.param_file);
  k.inputs.push_back({"Lst",
                      "standard meridian (LstW)",
                      Number(d.w.LstW),
                      "degree",
                      InputOrigin::kParameter,
                      file + " line 3 (Lst)",
                      {},
                      0});
  k.inputs.push_back({"Lloc",
                      "longitude (LlocW)",
                      Number(d.w.LlocW),
                      "degree",
                      InputOrigin::kParameter,
                      file + " line 2 (Lloc)",
                      {},
                      0});
  k.inputs.push_back({"E", "equation of time", Number(d.p.EofT), "minute", InputOrigin::kQuantity,
                      kPreciseEquationOfTimeId, "E", 0});
  Step(k, "Offset", "4 (Lst - Lloc) + E", d.p.Offset, "minute");
  Result(k, "###.##", Printed("%.2f", d.p.Offset), "minute", "Time offset");
  k.source = "Duffie and Beckman 4th ed. eq. 1.5.2 with Meeus's E";
}

void SolarNoonWorking(Working& k, const Day& d) {
  k.title = "Solar noon, the precise sun";
  k.formula = {"solar noon = 12 + DstHr - (4 (Lst - Lloc) + E) / 60     clock hour",
               "(E the precise sun's at that noon, iterated; shown to the second)"};
  k.inputs.push_back({"DstHr", "daylight saving", Number(d.DstHr), "hour", InputOrigin::kQuantity,
                      "daylight-saving", "DstHr", 0});
  k.inputs.push_back({"Offset", "time offset", Number(d.p.Offset), "minute", InputOrigin::kQuantity,
                      kPreciseTimeOffsetId, "Offset", 0});
  const double noon = d.p.Noon + d.DstHr;
  Step(k, "Noon", "12 + DstHr - Offset / 60", noon, "hour");
  const long S = std::lround(noon * 3600.0);
  Step(k, "S", "floor(Noon x 3600 + 0.5)", static_cast<double>(S), "second",
       "rounded to the whole second");
  // Whole hours, minutes and seconds of the clock: integer division on purpose.
  const long hh = S / 3600, mm = S / 60 % 60, ss = S % 60;
  Step(k, "hh", "floor(S / 3600)", static_cast<double>(hh), "hour");
  Step(k, "mm", "floor(S / 60) - 60 hh", static_cast<double>(mm), "minute");
  Step(k, "ss", "S - 60 floor(S / 60)", static_cast<double>(ss), "second");
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", S / 3600, S / 60 % 60, S % 60);
  Result(k, "h:mm:ss", text, "clock time", "Solar noon");
  k.result.steps = {"hh", "mm", "ss"};
  k.source = "Duffie and Beckman 4th ed. eq. 1.5.2 at solar time 12:00, Meeus's E";
}

}  // namespace

std::optional<Working> PreciseWorkingFor(std::string_view id, const params::ParamSet& params,
                                         int year, std::string_view param_file) {
  void (*build)(Working&, const Day&) = nullptr;
  if (id == kPreciseDeclinationId) build = DeclinationWorking;
  if (id == kPreciseEquationOfTimeId) build = EquationOfTimeWorking;
  if (id == kPreciseTimeOffsetId) build = TimeOffsetWorking;
  if (id == kPreciseSolarNoonId) build = SolarNoonWorking;
  if (build == nullptr) return std::nullopt;
  params::ParamSet p = params;
  Day d;
  params::MakeWorkingCopies(p, d.w);
  if (d.w.MonthW < 1 || d.w.MonthW > 12 || d.w.DayW < 1) return std::nullopt;
  const model::DayNumberResult date = model::DayNumber(d.w.MonthW, d.w.DayW);
  if (date.rejected) return std::nullopt;
  model::SolarDay sd;
  sd.xn = date.xn;
  model::SunDay(d.w, sd);
  d.DstHr = sd.DstHr;
  d.year = year;
  d.param_file = param_file;
  d.p = model::PreciseSunDay(year, d.w.MonthW, d.w.DayW, {d.w.LatW, d.w.LlocW, d.w.LstW});
  d.c = model::PreciseSunAt(d.p.NoonJd);
  Working k;
  k.id = std::string(id);
  k.in_double = true;
  k.month = d.w.MonthW;
  k.day = d.w.DayW;
  k.n = date.xn;
  build(k, d);
  return k;
}

}  // namespace orb::zod
