#include "zod/compare_table.h"

#include <cmath>
#include <cstdio>

#include "model/calendar.h"
#include "model/conversions.h"
#include "model/extraterrestrial_day.h"
#include "model/hour_table.h"
#include "model/plane_trig.h"
#include "model/radiation.h"
#include "model/solar_constants.h"
#include "model/spencer.h"
#include "model/sun_day.h"
#include "params/param_set.h"
#include "program/day_number_notice.h"
#include "runtime/float_chars.h"
#include "runtime/format_template.h"
#include "runtime/trimming.h"
#include "zod/compare_working.h"
#include "zod/precise_working.h"
#include "zod/spencer_working.h"

namespace orb::zod {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The calculator's fields, as its screens write them.
constexpr const char* kDeclinationField = "####.###";     // report b, decl.ANG
constexpr const char* kMinutesField = "###.##";           // graph d: EofT and the total offset
constexpr const char* kClockField = "##:##";              // report b, sunrise, sunset, noon
constexpr const char* kDayLengthField = "## hrs ## min";  // report d's day summary
constexpr const char* kAngleField = "####.##";            // report d's solar angles
constexpr const char* kIrradianceField = "######.##";     // report b and d, E.T. SolarRad.
constexpr const char* kMonthDayField = "###.###";         // report b, the day's E.T. MJ/m2
constexpr const char* kPlaneDayField = "###.##";          // report c, the plane's "Total▒"

std::string Field(const char* field, std::initializer_list<runtime::UsingArg> args) {
  return runtime::Trimmed(runtime::Using(field, args));
}

// orbexe --csv: a quantity's shortest text that reads back as the float.
std::string CsvNumber(float v) {
  return runtime::ShortestText(v);
}

// orbexe --csv: hour and minute as "h:mm".
std::string CsvClock(float hour, float minute) {
  char minutes[8];
  std::snprintf(minutes, sizeof minutes, "%02d", static_cast<int>(minute));
  return runtime::ShortestText(hour) + ":" + minutes;
}

double Sin(double degree) {
  return std::sin(degree * kPi / 180.0);
}
double Cos(double degree) {
  return std::cos(degree * kPi / 180.0);
}
double Acos(double x) {
  return std::acos(x < -1.0 ? -1.0 : x > 1.0 ? 1.0 : x) * 180.0 / kPi;
}

// One sun's values of the rows, in the rows' order; the package's and Spencer's come from the
// package's own formulas for the times and the noon angles.
struct SunValues {
  double Sd = 0, EofT = 0, Offset = 0, Noon = 0;
  std::optional<double> Rise, Set;
  double DayLen = 0, NoonAltitude = 0, NoonAzimuth = 0, Gon = 0;
  double H[3] = {0, 0, 0};  // horizontal, vertical, tilted
};

// The E.T. day on the three planes with the package's own integration for the sun (Sd, Gon).
void DailyTotals(SunValues& s, double Lat, double Tilt) {
  const model::DayAngles a{Lat, s.Sd};
  s.H[0] = model::ExtraterrestrialDay(a, s.Gon, 0.0);
  s.H[1] = model::ExtraterrestrialDay(a, s.Gon, 90.0);
  s.H[2] = model::ExtraterrestrialDay(a, s.Gon, Tilt);
}

// Spencer's declination, equation of time and eccentricity, put through the package's own
// formulas for the offset, noon, sunrise and sunset (no refraction) and the noon angles, so that
// the column shows what the series alone change.
SunValues SpencerSun(const CompareTable& t) {
  SunValues s;
  s.Sd = model::SpencerDeclination(t.xn);
  s.EofT = model::SpencerEquationOfTime(t.xn);
  s.Offset = 4.0 * (static_cast<double>(t.Lst) - static_cast<double>(t.Lloc)) + s.EofT;
  s.Noon = static_cast<double>(t.DstHr) - s.Offset / 60.0 + 12.0;
  const double omega_s = model::SunsetHourAngle({t.Lat, s.Sd});
  s.Rise = s.Noon - omega_s / 15.0;
  s.Set = s.Noon + omega_s / 15.0;
  s.DayLen = 2.0 * omega_s / 15.0;
  const double Zn = Acos(Cos(t.Lat) * Cos(s.Sd) + Sin(t.Lat) * Sin(s.Sd));
  s.NoonAltitude = 90.0 - Zn;
  s.NoonAzimuth = s.Sd > static_cast<double>(t.Lat) ? 180.0 : 0.0;
  s.Gon = model::kSolarConstantPackage * model::SpencerEccentricity(t.xn);
  DailyTotals(s, t.Lat, t.Tilt);
  return s;
}

// The precise sun of the year, its clock times with the day's daylight-saving hour.
SunValues PreciseSun(CompareTable& t) {
  const model::PreciseDay p = model::PreciseSunDay(t.year, t.month, t.day, {t.Lat, t.Lloc, t.Lst});
  t.precise_kind = p.kind;
  SunValues s;
  const double dst = t.DstHr;
  s.Sd = p.Sd;
  s.EofT = p.EofT;
  s.Offset = p.Offset;
  s.Noon = p.Noon + dst;
  if (p.kind == model::DaylightKind::kRiseAndSet) {
    s.Rise = p.Rise + dst;
    s.Set = p.Set + dst;
  }
  s.DayLen = p.DayLen;
  s.NoonAltitude = p.NoonAltitude;
  s.NoonAzimuth = p.NoonAzimuth;
  s.Gon = model::kSolarConstantPackage * p.EccentricityFactor;
  DailyTotals(s, t.Lat, t.Tilt);
  return s;
}

// The package's day as the calculator makes it for its reports.
struct PackageDay {
  model::WorkingCopies w;
  model::SolarDay d;
  float H[3] = {0, 0, 0};  // horizontal (report b), vertical and tilted (report c)
};

PackageDay PackageSun(const params::ParamSet& params, int16_t xn) {
  params::ParamSet p = params;
  PackageDay day;
  params::MakeWorkingCopies(p, day.w);
  day.d.xn = xn;
  model::SunDay(day.w, day.d);
  model::HourTable(day.w, day.d, p.Tilt(), p.SurfAz());
  const float DayK = model::DayK(day.d.Gsc);
  int k = 0;
  for (const model::Plane plane :
       {model::Plane::Horizontal, model::Plane::Vertical, model::Plane::Tilted}) {
    day.w.TiltW = model::SlopeOf(plane, p.Tilt());
    day.w.AzW = p.SurfAz();
    model::PlaneTrig(day.w, day.d);
    day.H[k++] = model::Hday(day.d, plane, DayK);
  }
  return day;
}

}  // namespace

CompareTable MakeCompareTable(const params::ParamSet& params, int year) {
  CompareTable t;
  t.year = year;
  params::ParamSet copy = params;
  model::WorkingCopies w;
  params::MakeWorkingCopies(copy, w);
  t.month = w.MonthW;
  t.day = w.DayW;
  t.Lat = w.LatW;
  t.Lloc = w.LlocW;
  t.Lst = w.LstW;
  t.Tilt = copy.Tilt();
  t.SurfAz = copy.SurfAz();
  const model::DayNumberResult date = model::DayNumber(w.MonthW, w.DayW);
  if (date.rejected || w.MonthW < 1 || w.MonthW > 12 || w.DayW < 1) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d", w.MonthW, w.DayW);
    t.problem = std::string(program::kNoSuchDay) + ": " + text;
    return t;
  }
  t.xn = date.xn;
  const PackageDay pk = PackageSun(params, t.xn);
  const model::SolarDay& d = pk.d;
  t.DstHr = d.DstHr;
  const SunValues sp = SpencerSun(t);
  const SunValues pr = PreciseSun(t);

  const auto add = [&](const char* quantity, CompareKind kind, std::string text, std::string csv,
                       float package, double spencer, std::optional<double> precise,
                       const char* working) {
    t.rows.push_back(
        {quantity, kind, std::move(text), std::move(csv), package, spencer, precise, working});
  };
  using K = CompareKind;
  add("Declination", K::kDeclination, Field(kDeclinationField, {d.Sd}), CsvNumber(d.Sd), d.Sd,
      sp.Sd, pr.Sd, "declination");
  add("Equation of time", K::kMinutes, Field(kMinutesField, {d.EofT}), CsvNumber(d.EofT), d.EofT,
      sp.EofT, pr.EofT, "equation-of-time");
  add("Time offset", K::kMinutes, Field(kMinutesField, {d.Offset}), CsvNumber(d.Offset), d.Offset,
      sp.Offset, pr.Offset, "time-offset");
  add("Solar noon", K::kClock, Field(kClockField, {d.NoonH, d.NoonM}), CsvClock(d.NoonH, d.NoonM),
      d.Noon, sp.Noon, pr.Noon, "solar-noon");
  // Sunrise and sunset as SunDay has them before it cuts them to the minute.
  const float rise = d.Noon - d.SunsetHA / 15.0f;
  const float set = d.SunsetHA / 15.0f + d.Noon;
  add("Sunrise", K::kClock, Field(kClockField, {d.RiseH, d.RiseM}), CsvClock(d.RiseH, d.RiseM),
      rise, *sp.Rise, pr.Rise, "sunrise");
  add("Sunset", K::kClock, Field(kClockField, {d.SetH, d.SetM}), CsvClock(d.SetH, d.SetM), set,
      *sp.Set, pr.Set, "sunset");
  add("Day length", K::kDuration, Field(kDayLengthField, {d.DayLenH, d.DayLenM}),
      CsvClock(d.DayLenH, d.DayLenM), d.DayLen, sp.DayLen, pr.DayLen, "day-length");
  const float altitude = 90.0f - d.Zn;
  add("Noon altitude", K::kAngle, Field(kAngleField, {altitude}), CsvNumber(altitude), altitude,
      sp.NoonAltitude, pr.NoonAltitude, kCompareNoonAltitudeId);
  add("Noon azimuth", K::kAngle, Field(kAngleField, {d.An}), CsvNumber(d.An), d.An, sp.NoonAzimuth,
      pr.NoonAzimuth, kCompareNoonAzimuthId);
  add("E.T. normal to rays", K::kIrradiance, Field(kIrradianceField, {d.Gsc}), CsvNumber(d.Gsc),
      d.Gsc, sp.Gon, pr.Gon, "normal-irradiance");
  add("E.T. day horizontal", K::kDaily, Field(kMonthDayField, {pk.H[0]}), CsvNumber(pk.H[0]),
      pk.H[0], sp.H[0], pr.H[0], "daily-horizontal");
  add("E.T. day vertical", K::kDaily, Field(kPlaneDayField, {pk.H[1]}), CsvNumber(pk.H[1]), pk.H[1],
      sp.H[1], pr.H[1], kCompareDayVerticalId);
  add("E.T. day tilted", K::kDaily, Field(kPlaneDayField, {pk.H[2]}), CsvNumber(pk.H[2]), pk.H[2],
      sp.H[2], pr.H[2], kCompareDayTiltedId);
  for (CompareRow& row : t.rows) {
    if (row.working == "declination") row.spencer_working = kSpencerDeclinationId;
    if (row.working == "equation-of-time") row.spencer_working = kSpencerEquationOfTimeId;
    if (row.working == "normal-irradiance") row.spencer_working = kSpencerNormalIrradianceId;
    if (row.working == "time-offset") row.spencer_working = kSpencerTimeOffsetId;
    if (row.working == "solar-noon") row.spencer_working = kSpencerSolarNoonId;
    if (row.working == "sunrise") row.spencer_working = kSpencerSunriseId;
    if (row.working == "sunset") row.spencer_working = kSpencerSunsetId;
    if (row.working == "day-length") row.spencer_working = kSpencerDayLengthId;
    if (row.working == "declination") row.precise_working = kPreciseDeclinationId;
    if (row.working == "equation-of-time") row.precise_working = kPreciseEquationOfTimeId;
    if (row.working == "time-offset") row.precise_working = kPreciseTimeOffsetId;
    if (row.working == "solar-noon") row.precise_working = kPreciseSolarNoonId;
  }
  return t;
}

std::optional<double> PackageMinusPrecise(const CompareRow& row) {
  if (!row.precise) return std::nullopt;
  return row.package - *row.precise;
}

std::optional<double> SpencerMinusPrecise(const CompareRow& row) {
  if (!row.precise) return std::nullopt;
  return row.spencer - *row.precise;
}

}  // namespace orb::zod
