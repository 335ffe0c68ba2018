/*
 * Builds the worked page of one quantity of a day or a month: formula, inputs with their origin,
 * steps and the formatted result. WorkingFor looks the id up in kEntries, has DayOf run the model
 * for the date, and passes a Page wrapped round the still empty Working to the entry's builder.
 * The builder records inputs and steps and then asks Page for the result, which is formatted from
 * step values already recorded, so that order is needed. Inputs taken from another page carry its
 * id and step name, which links the pages back towards the parameter set.
 */
#include "zod/report_b_working.h"

#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "model/calendar.h"
#include "model/conversions.h"
#include "model/plane_trig.h"
#include "model/radiation.h"
#include "model/solar_day.h"
#include "model/sun_day.h"
#include "model/working_copies.h"
#include "runtime/format_template.h"
#include "runtime/number_text.h"
#include "runtime/rounding.h"
#include "runtime/trimming.h"

namespace orb::zod {

namespace {

// The fields of report b's rows and sums, as its month tables write them.
constexpr const char* kDayNumberField = "###";
// The doubled backslashes are C++ escapes: the template itself is a backslash, three blanks and a
// backslash, the five-character text field of BASIC's PRINT USING.
constexpr const char* kTagField = "\\   \\";
constexpr const char* kDeclinationField = "####.###";
constexpr const char* kHourAngleField = "###.###";
constexpr const char* kIrradianceField = "######.##";
// Holds two numbers, hours and minutes, so a result in this field has to name two steps;
// kDayLengthField is the same.
constexpr const char* kClockField = "##:##";
constexpr const char* kDayLengthField = "##  ##";
constexpr const char* kDailyField = "###.###";
constexpr const char* kParField = "####.###";
constexpr const char* kMonthField = "######.###";
// Graph d's, at its date prompt: "Equation of Time = ###.## mins", "Total offset = ###.## mins".
constexpr const char* kMinutesField = "###.##";

constexpr const char* kPage1 = "report b, page 1 (the sun's times), ";
constexpr const char* kPage2 = "report b, page 2 (E.T. radiation), ";

// The package's number text, without the blank a positive number has before it.
std::string Number(float v) {
  return runtime::Trimmed(runtime::Str(v));
}

// A day as report b computes it: the day quantities, then the horizontal plane's products and
// daily total.
struct ReportDay {
  // MonthW, DayW and TiltW hold what DayOf writes over the parameter set's values: the date asked
  // for and a tilt of 0.
  model::WorkingCopies w;
  model::SolarDay d;
  float H = 0.0f;         // E.T. radiation on the horizontal, MJ/m2-day
  bool date_from_file{};  // the date is that of the parameter set
};

// Runs the model for one date and gives nothing when the calendar rejects it. p is a copy, so the
// caller's params stay as they were whatever the calls below do with p.
std::optional<ReportDay> DayOf(const params::ParamSet& params, int16_t month, int16_t day) {
  // The month is tested before DayNumber is called with it; a day too high for its month is left
  // to DayNumber's rejected flag.
  if (month < 1 || month > 12 || day < 1) return std::nullopt;
  const model::DayNumberResult date = model::DayNumber(month, day);
  if (date.rejected) return std::nullopt;
  params::ParamSet p = params;
  ReportDay r;
  params::MakeWorkingCopies(p, r.w);
  // Has to come before the next two assignments: once they have overwritten the file's month and
  // day, the comparison would hold for any date.
  r.date_from_file = r.w.MonthW == month && r.w.DayW == day;
  r.w.MonthW = month;
  r.w.DayW = day;
  r.d.xn = date.xn;
  // The date and xn must be in place before this call. PlaneTrig and Hday come after it because
  // they work on the same r.d; the K handed to Hday, for one, is made from r.d.Gsc.
  model::SunDay(r.w, r.d);
  r.w.TiltW = 0.0f;
  r.w.AzW = p.SurfAz();
  model::PlaneTrig(r.w, r.d);
  r.H = model::Hday(r.d, model::Plane::Horizontal, model::DayK(r.d.Gsc));
  return r;
}

// Fills one working: inputs, steps and result, keeping the steps' values for the result.
class Page {
 public:
  // Keeps references to w and r and a view of param_file without copying them, so the three must
  // outlive the page. WorkingFor holds w and r as locals until the builder has returned.
  Page(Working& w, const ReportDay& r, std::string_view param_file)
      : w_(w), r_(r), param_file_(param_file) {}

  const ReportDay& day() const { return r_; }

  void Parameter(const char* name, const char* meaning, float v, const char* unit, int line,
                 const char* param) {
    Add(name, meaning, v, unit, InputOrigin::kParameter,
        std::string(param_file_) + " line " + std::to_string(line) + " (" + param + ")");
  }
  // The month or the day: from the parameter set, or the date the page was asked for.
  void DatePart(const char* name, const char* meaning, int16_t v, int line, const char* param) {
    // A date asked for that equals the file's is credited to the file's line. With any other date
    // that line would show a different number, so the text names the request instead.
    if (r_.date_from_file) {
      Parameter(name, meaning, static_cast<float>(v), "", line, param);
    } else {
      Add(name, meaning, static_cast<float>(v), "", InputOrigin::kParameter, "the date asked for");
    }
  }
  // Here the source text is the id of another page, and step is the name of a step on it, such as
  // "declination" and "Sd". The pairs used in this file match an id in kEntries and a Step name in
  // its builder; renaming either means changing both. An of_day of 0 means no particular day of
  // the month.
  void Quantity(const std::string& name, const std::string& meaning, float v, const char* unit,
                const char* id, const char* step, int16_t of_day = 0) {
    Add(name, meaning, v, unit, InputOrigin::kQuantity, id);
    // Add has just appended the input with an empty step and day 0, so back() is that input.
    w_.inputs.back().step = step;
    w_.inputs.back().day = of_day;
  }
  void Constant(const char* name, const char* meaning, float v, const char* unit,
                const char* source) {
    Add(name, meaning, v, unit, InputOrigin::kConstant, source);
  }

  // The expression is text for the reader and is not evaluated: v is the value the caller got from
  // the model or worked out itself, and the two must be kept in agreement. The page gets v as
  // text, while values_ keeps the float, so the result is formatted from the unrounded number. A
  // name used twice on a page would replace the earlier value.
  void Step(const std::string& name, std::string expression, float v, const char* unit,
            std::string note = {}) {
    w_.steps.push_back({name, std::move(expression), Number(v), unit, std::move(note)});
    values_[name] = v;
  }

  // The result: the steps' values in the report's field.
  void Result(const char* field, std::initializer_list<const char*> steps, const char* unit,
              std::string shown) {
    // The steps fill the template's fields from left to right: {"NoonH", "NoonM"} with 12 and 15
    // in "##:##" reads 12:15. A name that was not recorded by Step makes at() throw
    // std::out_of_range.
    std::vector<runtime::UsingArg> args;
    for (const char* step : steps) {
      w_.result.steps.emplace_back(step);
      args.emplace_back(values_.at(step));
    }
    w_.result.field = field;
    w_.result.text = runtime::UsingArgs(field, args);
    Finish(unit, std::move(shown));
  }
  // A text field: the word that the step's value (0, 1, ...) picks.
  void LabelResult(const char* field, const char* step, std::vector<std::string> labels,
                   std::string shown) {
    // The rounded step value is an index into labels, so their order carries the meaning: DstHr 0
    // picks "w/o" and 1 picks "w/". A value past the list makes at() throw.
    const size_t pick = static_cast<size_t>(runtime::Cint(values_.at(step)));
    w_.result.field = field;
    w_.result.steps = {step};
    // Reads labels, so it must stay ahead of the line below that moves them away.
    w_.result.text = runtime::Using(field, {labels.at(pick)});
    w_.result.labels = std::move(labels);
    Finish("", std::move(shown));
  }

 private:
  void Add(const std::string& name, const std::string& meaning, float v, const char* unit,
           InputOrigin origin, std::string where) {
    w_.inputs.push_back({name, meaning, Number(v), unit, origin, std::move(where), {}, 0});
  }
  void Finish(const char* unit, std::string shown) {
    w_.result.unit = unit;
    w_.result.shown = std::move(shown);
  }

  Working& w_;
  const ReportDay& r_;
  std::string_view param_file_;
  std::map<std::string, float> values_;
};

float DayNumberOf(const ReportDay& r) {
  return static_cast<float>(r.d.xn);
}

void DayNumberInput(Page& p) {
  p.Quantity("n", "day number", DayNumberOf(p.day()), "", "day-number", "n");
}

void DayNumberWorking(Working& w, Page& p, const params::ParamSet&) {
  const ReportDay& r = p.day();
  w.formula = {"n = D + day, D the days of the months before the month",
               "(January 0, February 31, March 59, ...: 1 January is n = 1, 31 December",
               "n = 365; the year has no 29 February, which counts as 1 March, n = 60)"};
  p.DatePart("month", "month", r.w.MonthW, 4, "Month");
  p.DatePart("day", "day of the month", r.w.DayW, 5, "Day");
  // The number of the month's first day, less 1, is the count of days before the month: 1 March is
  // n = 60, so D is 59 and 15 March gives 74. 29 February fits as well, with 31 + 29 = 60.
  const float before = static_cast<float>(model::DayNumber(r.w.MonthW, 1).xn - 1);
  p.Constant("D", "days before the month", before, "day",
             "the calendar of the year without 29 February");
  p.Step("n", "D + day", DayNumberOf(r), "");
  p.Result(kDayNumberField, {"n"}, "", std::string(kPage1) + "column Julian Day (and page 2)");
  w.source = "Duffie and Beckman 4th ed. Table 1.6.1 (n for the i-th day of each month)";
}

void DaylightSavingWorking(Working& w, Page& p, const params::ParamSet&) {
  const ReportDay& r = p.day();
  w.formula = {"DstHr = 1 hour when DstOn = 1 and DstStart <= n <= DstEnd, else 0",
               "(the clock is DstHr ahead of standard time: w/ 1 hour, w/o none)"};
  p.Parameter("DstOn", "daylight saving on (1)", r.w.DstOnW, "", 14, "DstOn");
  p.Parameter("DstStart", "first day with it", r.w.DstStartW, "", 15, "DstStart");
  p.Parameter("DstEnd", "last day with it", r.w.DstEndW, "", 16, "DstEnd");
  DayNumberInput(p);
  // The value is the model's DstHr; the product of comparisons is its written form. With DstOn = 1
  // and n inside the two limits it is 1 x 1 x 1 = 1 hour, and one failed comparison makes it 0.
  p.Step("DstHr", "(DstOn = 1) (DstStart <= n) (n <= DstEnd)", r.d.DstHr, "hour",
         "each comparison is 1 when it holds and 0 when not");
  p.LabelResult(kTagField, "DstHr", {"w/o", "w/"},
                std::string(kPage1) + "column DayLIGHT saving (and page 2)");
  w.source = "the package's rule, set in the Edit menu's daylight-saving form";
}

void DeclinationWorking(Working& w, Page& p, const params::ParamSet&) {
  const ReportDay& r = p.day();
  const float n = DayNumberOf(r);
  w.formula = {"Sd = 23.45 sin(360 (284 + n) / 365)     degree"};
  DayNumberInput(p);
  // The angle is worked out here for display, while Sd below is the model's own value. For n = 81,
  // A is 365 x 360 / 365 = 360 degrees, whose sine is 0, so the declination is 0.
  p.Step("A", "360 (284 + n) / 365", (284.0f + n) * 360.0f / 365.0f, "degree");
  p.Step("Sd", "23.45 sin(A)", r.d.Sd, "degree");
  p.Result(kDeclinationField, {"Sd"}, "degree", std::string(kPage1) + "column Sun's decl.ANG");
  w.source = "Cooper (1969); Duffie and Beckman 4th ed. eq. 1.6.1a";
}

void SunsetHourAngleWorking(Working& w, Page& p, const params::ParamSet&) {
  const ReportDay& r = p.day();
  w.formula = {"cos omega_s = - tan phi tan delta",
               "(omega_s 0 when the sun does not rise, 180 degrees when it does not set)"};
  p.Parameter("phi", "latitude (LatW)", r.w.LatW, "degree", 1, "Lat");
  p.Quantity("delta", "declination (Sd)", r.d.Sd, "degree", "declination", "Sd");
  // Both tangents need radians, hence fnrad. At latitude 80 with delta 23.45, c is about -5.67 x
  // 0.434 = -2.46, which is below -1 and so the polar day; with delta -23.45 it is +2.46, the
  // polar night. With delta 0, c is 0 and omega_s comes out at 90 degrees.
  const float c = -std::tan(model::fnrad(r.w.LatW)) * std::tan(model::fnrad(r.d.Sd));
  p.Step("c", "- tan(phi) tan(delta)", c, "", "c is cos omega_s");
  // The branches of the package's arc cosine (model::ArcCos), which make the polar day and
  // night come out of the one formula.
  const float excess = c * c - 1.0f;
  // These branches choose text and nothing else: the value on the page is the model's SunsetHAr in
  // each case. Their conditions therefore have to follow model::ArcCos, or the page would print
  // one branch's expression beside another's number.
  std::string expression = "1.5708 - fnrad(arctan(c / sqrt(1 - c^2)))";
  std::string note = "the package's arccos c, with pi/2 written 1.5708";
  // An excess of 0 or more means |c| >= 1, where the square root in the general expression has no
  // usable value. The second test catches c just short of 1: c = 0.999999 has an excess of about
  // -0.000002, and the division would be by nearly 0.
  if (c > 0.0f && (excess >= 0.0f || std::fabs(excess) < 0.00001f)) {
    expression = "0";
    note = "c >= 1, or c² within 0.00001 of 1: polar night, the sun does not rise";
  } else if (c < 0.0f && excess >= 0.0f) {
    expression = "3.141593";
    note = "c <= -1: polar day, the sun does not set";
  } else if (c < 0.0f && std::fabs(excess) < 0.00001f) {
    // Kept apart from the branch above because the value written here has one digit less, 3.14159
    // against 3.141593.
    expression = "3.14159";
    note = "c < 0 and c² within 0.00001 of 1: polar day, the sun does not set";
  }
  p.Step("omega_s_r", expression, r.d.SunsetHAr, "rad", note);
  p.Step("omega_s", "fndeg(omega_s_r)", r.d.SunsetHA, "degree");
  p.Result(kHourAngleField, {"omega_s"}, "degree", std::string(kPage1) + "column SunSET hourANG");
  w.source = "Duffie and Beckman 4th ed. eq. 1.6.10";
}

void NormalIrradianceWorking(Working& w, Page& p, const params::ParamSet&) {
  const ReportDay& r = p.day();
  const float n = DayNumberOf(r);
  w.formula = {"Gon = Gsc (1 + 0.033 cos(360 n / 365))     W/m²",
               "written Gon = 1353 + 44.649 cos(360 n / 365), 44.649 = 0.033 x 1353"};
  DayNumberInput(p);
  p.Constant("Gsc", "solar constant", 1353.0f, "W/m²", "Thekaekara and Drummond (1971)");
  p.Constant("e", "eccentricity term 0.033 Gsc", 44.649f, "W/m²", "0.033 x 1353, as ORB writes it");
  p.Step("A", "360 n / 365", n * 360.0f / 365.0f, "degree");
  // Gsc of the SolarDay is the day's irradiance with the eccentricity already in it, and is what
  // the page calls Gon; the page's own Gsc is the constant 1353. On 31 December n = 365 gives A =
  // 360, cos(A) = 1 and Gon = 1353 + 44.649 = 1397.649.
  p.Step("Gon", "Gsc + e cos(A)", r.d.Gsc, "W/m²");
  p.Result(kIrradianceField, {"Gon"}, "W/m²",
           std::string(kPage1) + "column E.T. SolarRad. (and page 2)");
  w.source = "Duffie and Beckman 4th ed. eq. 1.4.1a";
}

void EquationOfTimeWorking(Working& w, Page& p, const params::ParamSet&) {
  const ReportDay& r = p.day();
  const float n = DayNumberOf(r);
  w.formula = {"E = 9.87 sin 2B - 7.53 cos B - 1.5 sin B     minute",
               "B = 360 (n - 81) / 364     degree"};
  DayNumberInput(p);
  // 29160 is 360 x 81, so this is the written expression multiplied out. For n = 172 it is (61920
  // - 29160) / 364 = 90 degrees, and E is then 9.87 x 0 - 7.53 x 0 - 1.5 = -1.5 minutes.
  p.Step("B", "360 (n - 81) / 364", (n * 360.0f - 29160.0f) / 364.0f, "degree");
  p.Step("E", "9.87 sin(2 B) - 7.53 cos(B) - 1.5 sin(B)", r.d.EofT, "minute");
  p.Result(kMinutesField, {"E"}, "minute",
           "not a column of report b, which takes it into the solar noon; graph d of ORBgraph "
           "shows it as \"Equation of Time\" at its date prompt");
  w.source = "Kalogirou, Solar Energy Engineering (2009), eq. 2.1 and 2.2";
}

void TimeOffsetWorking(Working& w, Page& p, const params::ParamSet&) {
  const ReportDay& r = p.day();
  w.formula = {"solar time - standard time = 4 (Lst - Lloc) + E     minute",
               "(4 minutes a degree of longitude, west positive)"};
  p.Parameter("Lst", "standard meridian (LstW)", r.w.LstW, "degree", 3, "Lst");
  p.Parameter("Lloc", "longitude (LlocW)", r.w.LlocW, "degree", 2, "Lloc");
  p.Quantity("E", "equation of time (EofT)", r.d.EofT, "minute", "equation-of-time", "E");
  // With Lst 75, Lloc 80 and E = 5 the offset is 4 x (-5) + 5 = -15 minutes: the site lies west of
  // its meridian, so solar time is behind standard time.
  p.Step("Offset", "4 (Lst - Lloc) + E", r.d.Offset, "minute");
  p.Result(kMinutesField, {"Offset"}, "minute",
           "not a column of report b, which takes it into the solar noon; graph d of ORBgraph "
           "shows it as \"Total offset\" at its date prompt");
  w.source = "Duffie and Beckman 4th ed. eq. 1.5.2";
}

void SolarNoonWorking(Working& w, Page& p, const params::ParamSet&) {
  const ReportDay& r = p.day();
  w.formula = {"solar noon = 12 + DstHr - (4 (Lst - Lloc) + E) / 60     clock hour",
               "(solar time 12:00 on the clock; shown cut to the whole minute)"};
  p.Quantity("DstHr", "daylight saving", r.d.DstHr, "hour", "daylight-saving", "DstHr");
  p.Quantity("Offset", "time offset", r.d.Offset, "minute", "time-offset", "Offset");
  // The offset is subtracted because it is solar minus standard time. An offset of -15 without
  // daylight saving gives 12.25, from which the next two steps take hour 12 and minute 15. Floor
  // cuts the seconds off, so 15.9 minutes would still show as 15.
  p.Step("Noon", "12 + DstHr - Offset / 60", r.d.Noon, "hour");
  p.Step("NoonH", "floor(Noon)", r.d.NoonH, "hour");
  p.Step("NoonM", "floor((Noon - NoonH) x 60)", r.d.NoonM, "minute");
  p.Result(kClockField, {"NoonH", "NoonM"}, "clock time",
           std::string(kPage1) + "column Solar noon");
  w.source = "Duffie and Beckman 4th ed. eq. 1.5.2 at solar time 12:00";
}

// Sunrise or sunset: omega_s / 15 hours before or after solar noon.
void RiseOrSetWorking(Working& w, Page& p, bool rise) {
  const ReportDay& r = p.day();
  w.formula = {rise ? "sunrise = solar noon - omega_s / 15     clock hour"
                    : "sunset = solar noon + omega_s / 15     clock hour",
               "(15 degrees of hour angle an hour; shown cut to the whole minute)"};
  p.Quantity("Noon", "solar noon", r.d.Noon, "hour", "solar-noon", "Noon");
  p.Quantity("omega_s", "sunset hour angle", r.d.SunsetHA, "degree", "sunset-hour-angle",
             "omega_s");
  if (rise) {
    // t is worked out here because only its whole hour and minute are taken from the model. With
    // Noon 12.25 and omega_s 90 degrees, t is 12.25 - 6 = 6.25, shown as 6:15; the sunset branch
    // gives 18.25, or 18:15.
    p.Step("t", "Noon - omega_s / 15", r.d.Noon - r.d.SunsetHA / 15.0f, "hour");
    p.Step("RiseH", "floor(t)", r.d.RiseH, "hour");
    p.Step("RiseM", "floor((t - RiseH) x 60)", r.d.RiseM, "minute");
    p.Result(kClockField, {"RiseH", "RiseM"}, "clock time",
             std::string(kPage1) + "column Sun rise");
  } else {
    p.Step("t", "Noon + omega_s / 15", r.d.SunsetHA / 15.0f + r.d.Noon, "hour");
    p.Step("SetH", "floor(t)", r.d.SetH, "hour");
    p.Step("SetM", "floor((t - SetH) x 60)", r.d.SetM, "minute");
    p.Result(kClockField, {"SetH", "SetM"}, "clock time", std::string(kPage1) + "column Sun set");
  }
  w.source = "Duffie and Beckman 4th ed. eq. 1.6.10, 15 degrees an hour (section 1.6)";
}

// This and SunsetWorking exist to fit the Builder signature, since RiseOrSetWorking takes a flag
// where a builder takes the parameter set.
void SunriseWorking(Working& w, Page& p, const params::ParamSet&) {
  RiseOrSetWorking(w, p, true);
}

void SunsetWorking(Working& w, Page& p, const params::ParamSet&) {
  RiseOrSetWorking(w, p, false);
}

void DayLengthWorking(Working& w, Page& p, const params::ParamSet&) {
  const ReportDay& r = p.day();
  w.formula = {"N = 2 omega_s / 15     hour", "(shown in hours and whole minutes, cut)"};
  p.Quantity("omega_s", "sunset hour angle", r.d.SunsetHA, "degree", "sunset-hour-angle",
             "omega_s");
  // The sun is up for omega_s on both sides of noon, hence the 2. For omega_s = 95.625 degrees, N
  // is 191.25 / 15 = 12.75, shown as 12 hours and 45 minutes.
  p.Step("N", "2 omega_s / 15", r.d.DayLen, "hour");
  p.Step("DayLenH", "floor(N)", r.d.DayLenH, "hour");
  p.Step("DayLenM", "floor((N - DayLenH) x 60)", r.d.DayLenM, "minute");
  p.Result(kDayLengthField, {"DayLenH", "DayLenM"}, "hour, minute",
           std::string(kPage1) + "column Day length hr-min");
  w.source = "Duffie and Beckman 4th ed. eq. 1.6.11";
}

void DailyHorizontalWorking(Working& w, Page& p, const params::ParamSet&) {
  const ReportDay& r = p.day();
  w.formula = {"H0 = (24 x 3600 / pi) Gon (cos phi cos delta sin omega_s",
               "                          + omega_s sin phi sin delta)",
               "in J/m² with omega_s in radians; ORB prints MJ/m² a day (1 MJ = 1 000 000 J)"};
  p.Quantity("Gon", "E.T. irradiance", r.d.Gsc, "W/m²", "normal-irradiance", "Gon");
  p.Parameter("phi", "latitude (LatW)", r.w.LatW, "degree", 1, "Lat");
  p.Quantity("delta", "declination (Sd)", r.d.Sd, "degree", "declination", "Sd");
  p.Quantity("omega_s", "sunset hour angle", r.d.SunsetHA, "degree", "sunset-hour-angle",
             "omega_s");
  // The angle is listed twice because the formula uses it in two ways: under a sine, where the
  // unit is a matter of notation, and as a plain factor of SS, where it must be in radians.
  p.Quantity("omega_s_r", "the same in radians", r.d.SunsetHAr, "rad", "sunset-hour-angle",
             "omega_s_r");
  // With Gon = 1353, K is about 37.21. On the equator at declination 0, CC is 1, SS is 0 and
  // sin(omega_s) is 1, so H0 equals K.
  const float K = model::DayK(r.d.Gsc);
  p.Step("CC", "cos(phi) cos(delta)", r.d.Trig.CC, "");
  p.Step("SS", "sin(phi) sin(delta)", r.d.Trig.SS, "");
  p.Step("K", "Gon x 86400 / 3.14159 / 1000000", K, "MJ/m²",
         "MJ/m² a day for each radian of hour angle");
  // Repeats the model's total without its lower limit, to learn whether the limit was what gave
  // r.H. A sum below 0 gets a step of its own, H0r, before H0. A sum of exactly 0, as with
  // omega_s_r = 0, takes the other branch. Both branches record H0, which Result and the pages
  // that refer to this one by that name need.
  const float integral = (std::sin(r.d.SunsetHAr) * r.d.Trig.CC + r.d.SunsetHAr * r.d.Trig.SS) * K;
  if (integral < 0.0f) {
    p.Step("H0r", "(sin(omega_s) CC + omega_s_r SS) K", integral, "MJ/m²");
    p.Step("H0", "0", r.H, "MJ/m²", "a day's total is never below 0");
  } else {
    p.Step("H0", "(sin(omega_s) CC + omega_s_r SS) K", r.H, "MJ/m²");
  }
  p.Result(kDailyField, {"H0"}, "MJ/m²", std::string(kPage2) + "column E.T. SolarRad. MJ/m²-day");
  w.source = "Duffie and Beckman 4th ed. eq. 1.10.3";
}

void DailyParWorking(Working& w, Page& p, const params::ParamSet&) {
  const ReportDay& r = p.day();
  w.formula = {"PAR = 1.7549 H0     mole/m² a day",
               "1.7549 mole/MJ = 0.3815 (the 400-700 nm share of the E.T. spectrum)",
               "x 4.6 mole of photons a MJ of PAR (usually credited to McCree 1972)"};
  p.Quantity("H0", "daily E.T. radiation", r.H, "MJ/m²", "daily-horizontal", "H0");
  p.Constant("f", "PAR per MJ of E.T. radiation", model::ParPerMJ, "mole/MJ",
             "0.3815 x 4.6: the spectral table, McCree (1972)");
  // The product is formed here from the day's H0, not read from the model's results: 37.21 MJ/m²
  // would give about 65.3 mole/m².
  p.Step("PAR", "f H0", r.H * model::ParPerMJ, "mole/m²");
  p.Result(kParField, {"PAR"}, "mole/m²", std::string(kPage2) + "column E.T. PAR Mole/m²-day");
  w.source =
      "0.3815 from the package's spectral table; 4.6 mole/MJ, the daylight figure usually "
      "credited to McCree (1972)";
}

// The month's daily totals on the horizontal, day by day as report b lists them.
std::vector<float> MonthDailyTotals(const params::ParamSet& params, int16_t month) {
  std::vector<float> totals;
  for (int16_t day = 1; day <= model::DaysInMonth(month); ++day) {
    // The optional is read without a test, so month must be one that DayOf accepts. The callers
    // take it from a ReportDay, which DayOf has already passed, and day stays within DaysInMonth.
    totals.push_back(DayOf(params, month, day)->H);
  }
  return totals;
}

// Their sum, in the order report b adds them.
float SumOf(const std::vector<float>& totals) {
  float sum = 0.0f;
  // Single precision rounds after each addition, so another order, or a sum in double, could
  // change the last digits shown.
  for (const float H : totals) sum += H;
  return sum;
}

void MonthlyTotalWorking(Working& w, Page& p, const params::ParamSet& params) {
  w.of_month = true;
  w.formula = {"H0,month = H0(day 1) + H0(day 2) + ... + H0(the month's last day)",
               "(February with 28 days)"};
  // MonthW is the month asked for, since DayOf wrote it over the parameter set's. Each day is then
  // run through the model again from params.
  const std::vector<float> totals = MonthDailyTotals(params, p.day().w.MonthW);
  std::string expression;
  for (size_t i = 0; i < totals.size(); ++i) {
    const std::string day = std::to_string(i + 1);
    // Each day becomes an input H1, H2 and so on that refers to step H0 of the daily page for that
    // day. The index starts at 0 and days at 1, hence i + 1.
    p.Quantity("H" + day, "", totals[i], "MJ/m²", "daily-horizontal", "H0",
               static_cast<int16_t>(i + 1));
    // The first term has no plus sign before it, so the text grows as "H1 + H2 + H3".
    expression += (i > 0 ? " + H" : "H") + day;
  }
  p.Step("Hm", expression, SumOf(totals), "MJ/m²");
  p.Result(kMonthField, {"Hm"}, "MJ/m²",
           std::string(kPage2) + "line Monthly ET solar Radiation, MJ/m²-month");
  w.source = "the sum of Duffie and Beckman 4th ed. eq. 1.10.3 over the month";
}

void AverageDailyWorking(Working& w, Page& p, const params::ParamSet& params) {
  const std::vector<float> totals = MonthDailyTotals(params, p.day().w.MonthW);
  const float Hm = SumOf(totals);
  // The divisor is the number of totals that were summed, so it cannot drift from the sum. Hm
  // comes from the same two functions as on the monthly page, and therefore agrees with it.
  const float days = static_cast<float>(totals.size());
  w.of_month = true;
  w.formula = {"H0,average = H0,month / days of the month", "(February with 28 days)"};
  p.Quantity("Hm", "the month's E.T. radiation", Hm, "MJ/m²", "monthly-total", "Hm");
  p.Constant("days", "days of the month", days, "day", "the calendar: 28 for February");
  p.Step("Ha", "Hm / days", Hm / days, "MJ/m²");
  p.Result(kMonthField, {"Ha"}, "MJ/m²",
           std::string(kPage2) + "line Average ET solar Radiation, MJ/m²-day");
  w.source = "the mean of Duffie and Beckman 4th ed. eq. 1.10.3 over the month";
}

using Builder = void (*)(Working&, Page&, const params::ParamSet&);

// Ties an id and title to the function that fills its page. A new row in kEntries is enough to
// make a quantity both listed and found by WorkingFor.
struct Entry {
  WorkingQuantity quantity;
  Builder build;
};

// In the order of report b's columns.
const Entry kEntries[] = {
    {{"day-number", "Day number"}, DayNumberWorking},
    {{"daylight-saving", "Daylight saving"}, DaylightSavingWorking},
    {{"declination", "Sun's declination"}, DeclinationWorking},
    {{"sunset-hour-angle", "Sunset hour angle"}, SunsetHourAngleWorking},
    {{"normal-irradiance", "E.T. irradiance normal to the rays"}, NormalIrradianceWorking},
    {{"equation-of-time", "Equation of time"}, EquationOfTimeWorking},
    {{"time-offset", "Time offset (solar minus standard time)"}, TimeOffsetWorking},
    {{"solar-noon", "Solar noon"}, SolarNoonWorking},
    {{"sunrise", "Sunrise"}, SunriseWorking},
    {{"sunset", "Sunset"}, SunsetWorking},
    {{"day-length", "Day length"}, DayLengthWorking},
    {{"daily-horizontal", "Daily E.T. radiation on the horizontal"}, DailyHorizontalWorking},
    {{"daily-par", "Daily E.T. PAR on the horizontal"}, DailyParWorking},
    {{"monthly-total", "Monthly E.T. radiation on the horizontal"}, MonthlyTotalWorking},
    {{"average-daily", "Average daily E.T. radiation on the horizontal"}, AverageDailyWorking},
};

const std::vector<WorkingQuantity>& Quantities() {
  // Built from kEntries on the first call and kept for the rest of the program, so the span that
  // ReportBQuantities returns does not dangle.
  static const std::vector<WorkingQuantity> quantities = [] {
    std::vector<WorkingQuantity> list;
    for (const Entry& e : kEntries) list.push_back(e.quantity);
    return list;
  }();
  return quantities;
}

}  // namespace

std::span<const WorkingQuantity> ReportBQuantities() {
  return Quantities();
}

std::optional<Working> WorkingFor(std::string_view id, const params::ParamSet& params,
                                  int16_t month, int16_t day, std::string_view param_file) {
  const Entry* entry = nullptr;
  for (const Entry& e : kEntries) {
    if (id == e.quantity.id) entry = &e;
  }
  // An unknown id and a rejected date both give an empty result, so a caller cannot tell them
  // apart from the return value.
  if (entry == nullptr) return std::nullopt;
  const std::optional<ReportDay> r = DayOf(params, month, day);
  if (!r) return std::nullopt;

  Working w;
  w.id = entry->quantity.id;
  w.title = entry->quantity.title;
  w.month = month;
  w.day = day;
  w.n = r->d.xn;
  Page p(w, *r, param_file);
  // The original params go along with the page because the month builders have to compute further
  // days from them.
  entry->build(w, p, params);
  return w;
}

std::optional<Working> WorkingFor(std::string_view id, const params::ParamSet& params,
                                  std::string_view param_file) {
  params::ParamSet p = params;
  model::WorkingCopies w;
  params::MakeMainWorkingCopies(p, w);
  // Only the date is taken from these working copies; the call makes its own in DayOf, and a date
  // the calendar rejects comes back empty from there.
  return WorkingFor(id, params, w.MonthW, w.DayW, param_file);
}

}  // namespace orb::zod
