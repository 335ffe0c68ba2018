/*
 * Writes out, step by step, the Spencer values of the Compare page. SpencerWorkingFor picks a
 * builder by id, checks the date and fills in the day number before the builder runs, since the
 * builders read it from the Working. Three builders need the day alone and sum a series; the
 * others also need the site and the daylight-saving hour, which SunDay supplies. The time builders
 * refer to one another's results by id and step name, so a step renamed in one must be renamed
 * where another cites it.
 */
#include "zod/spencer_working.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "model/calendar.h"
#include "model/extraterrestrial_day.h"
#include "model/solar_constants.h"
#include "model/spencer.h"
#include "model/sun_day.h"
#include "model/working_copies.h"

namespace orb::zod {
namespace {

// A double's text on these pages: nine significant digits, more than the page shows.
std::string Number(double v) {
  // Room enough: nine digits with sign, point and a three-digit exponent take 16 characters and
  // the closing zero.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

// The format must take exactly one double; it comes from the fixed strings passed to Result.
std::string Printed(const char* format, double v) {
  char text[32];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

// One term of a series. The coefficient is held twice, as the text to print and as the number to
// sum, and the two must agree; the text keeps trailing zeros such as 0.001280.
struct Term {
  const char* coefficient;
  double value;
  const char* function;  // "cos" or "sin"
  int multiple;          // of B
};

// The series sum c0 + c1 f1(k1 B) + ...: its steps, one a term, and its value.
double SeriesSteps(Working& w, const char* name, const char* c0, double v0,
                   std::initializer_list<Term> terms) {
  // The expression text and the sum grow together from the constant term, so the printed formula
  // shows the terms that were added, in the same order.
  std::string expression = c0;
  double sum = v0;
  for (const Term& t : terms) {
    const std::string angle = t.multiple == 1 ? "B" : std::to_string(t.multiple) + " B";
    // The day angle comes in degrees and the library functions take radians. On day 1 B is 0, so
    // each cosine is 1 and each sine 0, and the sum is the constant plus the cosine coefficients.
    const double B = model::SpencerDayAngle(w.n) * std::numbers::pi / 180.0 * t.multiple;
    // Whatever is not exactly "cos" is taken as a sine.
    const double f = std::string_view(t.function) == "cos" ? std::cos(B) : std::sin(B);
    // A minus in the coefficient's text becomes the operator: "-0.399912" is written " - 0.399912
    // cos(B)". The sum needs no such case, because the value carries its own sign.
    const bool minus = t.coefficient[0] == '-';
    expression += std::string(minus ? " - " : " + ") + (t.coefficient + (minus ? 1 : 0)) + " " +
                  t.function + "(" + angle + ")";
    sum += t.value * f;
  }
  // The unit is left blank for the caller to set, since one series gives a plain ratio and the
  // others radians.
  w.steps.push_back({name, expression, Number(sum), "", {}});
  return sum;
}

// Needs w.n already set. It puts B in as the first step, so that the series step after it can
// refer to B.
void DayInputs(Working& w) {
  w.inputs.push_back(
      {"n", "day number", std::to_string(w.n), "", InputOrigin::kQuantity, "day-number", "n", 0});
  w.steps.push_back({"B", "360 (n - 1) / 365", Number(model::SpencerDayAngle(w.n)), "degree", {}});
}

// Takes the last step pushed as the result, so call it straight after pushing the final step. v
// must be that step's value: it is printed here with the page's fewer digits.
void Result(Working& w, const char* field, const char* format, double v, const char* unit,
            const char* row) {
  w.result.field = field;
  w.result.steps = {w.steps.back().name};
  w.result.text = Printed(format, v);
  w.result.unit = unit;
  w.result.shown = std::string("ZOD's Compare page, row ") + row + ", column Spencer";
}

// On day 1 the series gives 0.006918 - 0.399912 - 0.006758 - 0.002697 = -0.402449 rad, which times
// k is -23.0586 degrees.
void DeclinationWorking(Working& w) {
  w.title = "Sun's declination by Spencer's series";
  w.formula = {"delta = (180 / pi) (0.006918 - 0.399912 cos B + 0.070257 sin B",
               "        - 0.006758 cos 2B + 0.000907 sin 2B",
               "        - 0.002697 cos 3B + 0.00148 sin 3B)     degree",
               "B = 360 (n - 1) / 365     degree"};
  DayInputs(w);
  w.inputs.push_back({"k",
                      "degrees a radian, 180 / pi",
                      Number(180.0 / std::numbers::pi),
                      "degree",
                      InputOrigin::kConstant,
                      "180 / pi",
                      {},
                      0});
  SeriesSteps(w, "d", "0.006918", 0.006918,
              {{"-0.399912", -0.399912, "cos", 1},
               {"0.070257", 0.070257, "sin", 1},
               {"-0.006758", -0.006758, "cos", 2},
               {"0.000907", 0.000907, "sin", 2},
               {"-0.002697", -0.002697, "cos", 3},
               {"0.00148", 0.00148, "sin", 3}});
  // Must come before the next push, while the series is still the last step.
  w.steps.back().unit = "rad";
  // Taken from the model's function and not from k times the sum above, so the result is the
  // model's own number. The coefficients listed here have to match the model's for the steps to
  // lead to it.
  const double delta = model::SpencerDeclination(w.n);
  w.steps.push_back({"delta", "k d", Number(delta), "degree", {}});
  Result(w, "####.####", "%.4f", delta, "degree", "Declination");
  w.source = "Spencer (1971); Duffie and Beckman 4th ed. eq. 1.6.1b and 1.4.2";
}

// On day 1 the series gives 0.000075 + 0.001868 - 0.014615 = -0.012672 rad, and 229.2 times that
// is -2.90 minutes.
void EquationOfTimeWorking(Working& w) {
  w.title = "Equation of time by Spencer's series";
  w.formula = {"E = 229.2 (0.000075 + 0.001868 cos B - 0.032077 sin B",
               "            - 0.014615 cos 2B - 0.04089 sin 2B)     minute",
               "B = 360 (n - 1) / 365     degree; 229.2 = 1440 / (2 pi) minutes a radian"};
  DayInputs(w);
  SeriesSteps(w, "e", "0.000075", 0.000075,
              {{"0.001868", 0.001868, "cos", 1},
               {"-0.032077", -0.032077, "sin", 1},
               {"-0.014615", -0.014615, "cos", 2},
               {"-0.04089", -0.04089, "sin", 2}});
  w.steps.back().unit = "rad";
  const double E = model::SpencerEquationOfTime(w.n);
  w.steps.push_back({"E", "229.2 e", Number(E), "minute", {}});
  Result(w, "###.##", "%.2f", E, "minute", "Equation of time");
  w.source = "Spencer (1971); Duffie and Beckman 4th ed. eq. 1.5.3";
}

void NormalIrradianceWorking(Working& w) {
  w.title = "E.T. irradiance normal to the rays by Spencer's series";
  w.formula = {"Gon = Gsc (1.000110 + 0.034221 cos B + 0.001280 sin B",
               "            + 0.000719 cos 2B + 0.000077 sin 2B)     W/m²",
               "B = 360 (n - 1) / 365     degree"};
  DayInputs(w);
  w.inputs.push_back({"Gsc",
                      "solar constant",
                      Number(model::kSolarConstantPackage),
                      "W/m²",
                      InputOrigin::kConstant,
                      "Thekaekara and Drummond (1971), the package's",
                      {},
                      0});
  SeriesSteps(w, "f", "1.000110", 1.000110,
              {{"0.034221", 0.034221, "cos", 1},
               {"0.001280", 0.001280, "sin", 1},
               {"0.000719", 0.000719, "cos", 2},
               {"0.000077", 0.000077, "sin", 2}});
  const double Gon = model::kSolarConstantPackage * model::SpencerEccentricity(w.n);
  w.steps.push_back({"Gon", "Gsc f", Number(Gon), "W/m²", {}});
  Result(w, "######.##", "%.2f", Gon, "W/m²", "E.T. normal to rays");
  w.source = "Spencer (1971); Duffie and Beckman 4th ed. eq. 1.4.1b";
}

// The site and the day's daylight-saving hour as the package has them.
struct Site {
  // A copy of its own, because SunDay is run on it before a builder reads it.
  model::WorkingCopies w;
  // Hours to add to standard time, taken from SunDay's result.
  float DstHr = 0;
  // Only a view: the caller's text has to last until the builder has put it into the inputs.
  std::string_view param_file;
};

// Adds an input read from the parameter file and cites its line there. The value is single
// precision, and nine digits show it as stored: 43.07 appears as 43.0699997.
void SiteInput(Working& k, const Site& s, const char* name, const char* meaning, float v,
               const char* unit, int line, const char* param) {
  k.inputs.push_back(
      {name,
       meaning,
       Number(v),
       unit,
       InputOrigin::kParameter,
       std::string(s.param_file) + " line " + std::to_string(line) + " (" + param + ")",
       {},
       0});
}

// Adds an input that another working derives: id names that working and step the step in it that
// holds the value.
void Quantity(Working& k, const char* name, const char* meaning, double v, const char* unit,
              const char* id, const char* step) {
  k.inputs.push_back({name, meaning, Number(v), unit, InputOrigin::kQuantity, id, step, 0});
}

// In minutes. The sun takes 4 minutes a degree, 1440 / 360. With Lst 90, Lloc 89.4 and E -2.9 the
// offset is 2.4 - 2.9 = -0.5. The meridians are widened before the subtraction, so it is done in
// double.
double OffsetOf(const Site& s, double E) {
  return 4.0 * (static_cast<double>(s.w.LstW) - static_cast<double>(s.w.LlocW)) + E;
}

// In clock hours. An offset of -0.5 minute with DstHr 1 gives 1 + 0.5 / 60 + 12 = 13.00833, or
// 13:00:30.
double NoonOf(const Site& s, double E) {
  return static_cast<double>(s.DstHr) - OffsetOf(s, E) / 60.0 + 12.0;
}

// In degrees; the callers divide by 15 to get hours.
double SunsetHourAngleOf(const Site& s, int n) {
  return model::SunsetHourAngle({s.w.LatW, model::SpencerDeclination(n)});
}

// The hours t as the page shows them, rounded to the second: h:mm:ss.
void ClockSteps(Working& k, const char* t, double hours, const char* row) {
  // Rounding comes before the split so that a carry reaches the minutes and hours: 12.99999 h is
  // 46799.96 s, rounds to 46800 and reads 13:00:00, where rounding the seconds alone would give
  // 12:59:60.
  const long S = std::lround(hours * 3600.0);
  k.steps.push_back({"S", std::string("floor(") + t + " x 3600 + 0.5)", Number(S), "second",
                     "rounded to the whole second"});
  // Whole hours, minutes and seconds of the clock: integer division on purpose.
  const long hh = S / 3600, mm = S / 60 % 60, ss = S % 60;
  // For S = 46830 the three steps give 13, 46830 / 60 = 780 with remainder 0 by 60, and 30.
  k.steps.push_back({"hh", "floor(S / 3600)", Number(hh), "hour", {}});
  k.steps.push_back({"mm", "floor(S / 60) - 60 hh", Number(mm), "minute", {}});
  k.steps.push_back({"ss", "S - 60 floor(S / 60)", Number(ss), "second", {}});
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", S / 3600, S / 60 % 60, S % 60);
  k.result.field = "h:mm:ss";
  // Three steps together make the shown text, unlike Result, which names a single one.
  k.result.steps = {"hh", "mm", "ss"};
  k.result.text = text;
  k.result.unit = "clock time";
  k.result.shown = std::string("ZOD's Compare page, row ") + row + ", column Spencer";
}

// The offset is cited from the time-offset working, whose step is also called "Offset".
void NoonInputs(Working& k, const Site& s) {
  Quantity(k, "DstHr", "daylight saving", s.DstHr, "hour", "daylight-saving", "DstHr");
  Quantity(k, "Offset", "time offset by Spencer's E",
           OffsetOf(s, model::SpencerEquationOfTime(k.n)), "minute", kSpencerTimeOffsetId,
           "Offset");
}

// E is an input here and not worked out again; its own page has the series.
void TimeOffsetWorking(Working& k, const Site& s) {
  k.title = "Time offset by Spencer's equation of time";
  k.formula = {"solar time - standard time = 4 (Lst - Lloc) + E     minute",
               "(the package's formula; E by Spencer's series)"};
  SiteInput(k, s, "Lst", "standard meridian (LstW)", s.w.LstW, "degree", 3, "Lst");
  SiteInput(k, s, "Lloc", "longitude (LlocW)", s.w.LlocW, "degree", 2, "Lloc");
  const double E = model::SpencerEquationOfTime(k.n);
  Quantity(k, "E", "equation of time", E, "minute", kSpencerEquationOfTimeId, "E");
  k.steps.push_back({"Offset", "4 (Lst - Lloc) + E", Number(OffsetOf(s, E)), "minute", {}});
  Result(k, "###.##", "%.2f", OffsetOf(s, E), "minute", "Time offset");
  k.source = "Duffie and Beckman 4th ed. eq. 1.5.2 with Spencer's E (eq. 1.5.3)";
}

void SolarNoonWorking(Working& k, const Site& s) {
  k.title = "Solar noon by Spencer's equation of time";
  k.formula = {"solar noon = 12 + DstHr - (4 (Lst - Lloc) + E) / 60     clock hour",
               "(the package's formula; shown to the second)"};
  NoonInputs(k, s);
  const double noon = NoonOf(s, model::SpencerEquationOfTime(k.n));
  k.steps.push_back({"Noon", "12 + DstHr - Offset / 60", Number(noon), "hour", {}});
  // The text "Noon" must be the name of the step just pushed, as the expression for S quotes it.
  ClockSteps(k, "Noon", noon, "Solar noon");
  k.source = "Duffie and Beckman 4th ed. eq. 1.5.2 at solar time 12:00, Spencer's E";
}

// The sunset hour angle on Spencer's declination, no refraction.
void HourAngleSteps(Working& k, const Site& s) {
  SiteInput(k, s, "phi", "latitude (LatW)", s.w.LatW, "degree", 1, "Lat");
  Quantity(k, "delta", "declination", model::SpencerDeclination(k.n), "degree",
           kSpencerDeclinationId, "delta");
  k.steps.push_back({"omega_s", "arccos(- tan(phi) tan(delta))", Number(SunsetHourAngleOf(s, k.n)),
                     "degree", "held to 0 and 180 degrees beyond -1 and 1: polar night and day"});
}

// Sunrise and sunset differ only in the sign of the half day. The sun moves 15 degrees an hour, so
// with noon at 13:00:30 and omega_s 90 they fall six hours either side, at 7:00:30 and 19:00:30.
void RiseOrSetWorking(Working& k, const Site& s, bool rise) {
  k.title = rise ? "Sunrise by Spencer's series" : "Sunset by Spencer's series";
  k.formula = {rise ? "sunrise = solar noon - omega_s / 15     clock hour"
                    : "sunset = solar noon + omega_s / 15     clock hour",
               "cos omega_s = - tan phi tan delta, delta and the noon by Spencer's series",
               "(no refraction; shown to the second)"};
  const double noon = NoonOf(s, model::SpencerEquationOfTime(k.n));
  Quantity(k, "Noon", "solar noon", noon, "hour", kSpencerSolarNoonId, "Noon");
  HourAngleSteps(k, s);
  // At the held ends, 0 puts sunrise and sunset both at noon, and 180 puts them twelve hours
  // either side of it.
  const double omega = SunsetHourAngleOf(s, k.n);
  const double t = rise ? noon - omega / 15.0 : noon + omega / 15.0;
  k.steps.push_back(
      {"t", rise ? "Noon - omega_s / 15" : "Noon + omega_s / 15", Number(t), "hour", {}});
  ClockSteps(k, "t", t, rise ? "Sunrise" : "Sunset");
  k.source = "Duffie and Beckman 4th ed. eq. 1.6.10 on Spencer's declination (eq. 1.6.1b)";
}

// Gives sunrise the two-argument form that the function pointer in SpencerWorkingFor requires.
void SunriseWorking(Working& k, const Site& s) {
  RiseOrSetWorking(k, s, true);
}

void SunsetWorking(Working& k, const Site& s) {
  RiseOrSetWorking(k, s, false);
}

// Uses latitude and declination only: noon, longitude and daylight saving shift both ends of the
// day alike and drop out. An omega_s of 90 gives 12:00:00, one of 180 gives 24:00:00.
void DayLengthWorking(Working& k, const Site& s) {
  k.title = "Day length by Spencer's declination";
  k.formula = {"N = 2 omega_s / 15     hour, cos omega_s = - tan phi tan delta",
               "(delta by Spencer's series; no refraction; shown to the second)"};
  HourAngleSteps(k, s);
  const double N = 2.0 * SunsetHourAngleOf(s, k.n) / 15.0;
  k.steps.push_back({"N", "2 omega_s / 15", Number(N), "hour", {}});
  ClockSteps(k, "N", N, "Day length");
  // Replaces the "clock time" that ClockSteps has just set, so it has to follow that call: this is
  // a duration.
  k.result.unit = "hour";
  k.source = "Duffie and Beckman 4th ed. eq. 1.6.11 on Spencer's declination (eq. 1.6.1b)";
}

}  // namespace

std::optional<Working> SpencerWorkingFor(std::string_view id, const params::ParamSet& params,
                                         std::string_view param_file) {
  // Two kinds of builder, by what they need: the day alone, or the site as well. An id that
  // matches sets one of them; both null means an unknown id, which returns before the parameters
  // are touched.
  void (*build)(Working&) = nullptr;
  void (*build_time)(Working&, const Site&) = nullptr;
  if (id == kSpencerDeclinationId) build = DeclinationWorking;
  if (id == kSpencerEquationOfTimeId) build = EquationOfTimeWorking;
  if (id == kSpencerNormalIrradianceId) build = NormalIrradianceWorking;
  if (id == kSpencerTimeOffsetId) build_time = TimeOffsetWorking;
  if (id == kSpencerSolarNoonId) build_time = SolarNoonWorking;
  if (id == kSpencerSunriseId) build_time = SunriseWorking;
  if (id == kSpencerSunsetId) build_time = SunsetWorking;
  if (id == kSpencerDayLengthId) build_time = DayLengthWorking;
  if (build == nullptr && build_time == nullptr) return std::nullopt;
  // The caller's parameters are const, so the working copies are made from a local copy.
  params::ParamSet p = params;
  model::WorkingCopies copies;
  params::MakeWorkingCopies(p, copies);
  // The month is checked before DayNumber is called with it. A day too large for its month is left
  // to DayNumber, which reports it in rejected.
  if (copies.MonthW < 1 || copies.MonthW > 12 || copies.DayW < 1) return std::nullopt;
  const model::DayNumberResult date = model::DayNumber(copies.MonthW, copies.DayW);
  if (date.rejected) return std::nullopt;
  Working w;
  w.id = std::string(id);
  w.in_double = true;
  w.month = copies.MonthW;
  w.day = copies.DayW;
  // Set before a builder runs: the series and the declination are evaluated for this day.
  w.n = date.xn;
  if (build != nullptr) {
    build(w);
  } else {
    Site site{copies, 0.0f, param_file};
    model::SolarDay d;
    // SunDay works on the day in d.xn, so this comes first; DstHr is read only after the call.
    d.xn = date.xn;
    model::SunDay(site.w, d);
    site.DstHr = d.DstHr;
    build_time(w, site);
  }
  return w;
}

}  // namespace orb::zod
