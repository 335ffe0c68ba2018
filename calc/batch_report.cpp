/*
 * Computes reports a to d as lists of tables and writes them as text or CSV. AppendBatchReport has
 * BuildReport copy the parameters and run the report for the letter, then picks out one table if a
 * name is given, and hands the list to the writer. Reports a, c and d start from BatchDay, whose
 * SolarDay their later steps share; report b works from the working copies alone. Input that
 * cannot be used is thrown as BatchInputError while the output is still untouched.
 */
#include "calc/batch_report.h"

#include <algorithm>
#include <cstdio>

#include "calc/angle_tables.h"
#include "calc/day_summary.h"
#include "calc/ground_level_tables.h"
#include "calc/hourly_plane_table.h"
#include "calc/month_tables.h"
#include "calc/report_output.h"
#include "model/calendar.h"
#include "model/hour_table.h"
#include "model/sun_day.h"
#include "program/day_number_notice.h"
#include "runtime/format_template.h"
#include "runtime/number_text.h"

namespace orb::calc {

namespace {

// The day of the working date, as the day summary takes it; a date the calendar rejects is
// an error here, where the screen shows its notice and goes on with day 0.
model::SolarDay BatchDay(const model::WorkingCopies& w) {
  const model::DayNumberResult date = model::DayNumber(w.MonthW, w.DayW);
  if (date.rejected) {
    char text[16];
    // Month 2 and day 30 come out as 02/30.
    std::snprintf(text, sizeof text, "%02d/%02d", w.MonthW, w.DayW);
    throw BatchInputError(std::string(program::kNoSuchDay) + ": " + text);
  }
  model::SolarDay d;
  d.xn = date.xn;
  model::SunDay(w, d);
  return d;
}

ReportTables AngleReport(params::ParamSet& p, model::WorkingCopies& w) {
  model::SolarDay d = BatchDay(w);
  ReportTables tables;
  tables.push_back(DaySummaryTable(w, d));
  // Has to run before the next two tables, which print the hour rows kept in d.
  model::HourTable(w, d, p.Tilt(), p.SurfAz());
  tables.push_back(SolarAngleTable(d));
  tables.push_back(IncidenceTable(d));
  tables.push_back(PlaneBoxTable(p.Tilt(), p.SurfAz()));
  return tables;
}

// A number as the screen writes it, without the blank a positive number starts with.
std::string Plain(const std::string& text) {
  // The text must hold something other than blanks: for npos, substr throws std::out_of_range.
  return text.substr(text.find_first_not_of(' '));
}

// The answers the dialogue would take, checked as it checks them.
GroundAnswers BatchGroundAnswers(const GroundInputs& in, float H0) {
  // The command line refuses this pair too; the test here covers callers that fill GroundInputs
  // themselves.
  if (in.Kt && in.GroundMJ) {
    throw BatchInputError("a clearness index and a daily total at ground level: give one of them");
  }
  float Kt = in.Kt.value_or(0.75f);
  if (in.GroundMJ) {
    Kt = ClearnessFromGroundTotal(*in.GroundMJ, H0);
    // Written as a negated range so that a NaN, which fails both comparisons, is refused as well.
    // A total of 30 against an H0 of 25 gives 1.2 and is refused.
    if (!(Kt >= 0.0f && Kt <= 1.0f)) {
      throw BatchInputError("a daily total of " + Plain(runtime::Str(*in.GroundMJ)) +
                            " MJ/m2 at ground level against " +
                            Plain(runtime::Using("###.###", {H0})) +
                            " MJ/m2 at the top of the atmosphere gives a clearness index of " +
                            Plain(runtime::Str(Kt)) + ", outside 0-1");
    }
  } else if (!(Kt >= 0.0f && Kt <= 1.0f)) {
    throw BatchInputError("the clearness index " + Plain(runtime::Str(Kt)) + " is outside 0-1");
  }
  const float Rho = in.Rho.value_or(0.2f);
  if (!(Rho >= 0.0f && Rho <= 1.0f)) {
    throw BatchInputError("the reflectance " + Plain(runtime::Str(Rho)) + " is outside 0-1");
  }
  return GroundAnswersFor(Kt, Rho);
}

ReportTables GroundReport(params::ParamSet& p, model::WorkingCopies& w, const GroundInputs& in) {
  model::SolarDay d = BatchDay(w);
  ReportTables tables;
  tables.push_back(DaySummaryTable(w, d));
  const float DayK = model::DayK(d.Gsc);
  w.AzW = p.SurfAz();
  GroundAnswers answers;
  // The horizontal plane must come first: its H0 is what a measured daily total is divided by, and
  // the answers made on that pass serve the vertical and tilted planes too.
  for (const model::Plane plane :
       {model::Plane::Horizontal, model::Plane::Vertical, model::Plane::Tilted}) {
    model::HourTable(w, d, p.Tilt(), p.SurfAz());
    const PlaneDay day = IntegratePlane(w, d, plane, DayK, p.Tilt());
    if (plane == model::Plane::Horizontal) {
      answers = BatchGroundAnswers(in, day.H0);
      tables.push_back(GroundAnswersTable(answers, day.H0));
    }
    for (ReportTable& t : GroundPlaneTables(w, d, plane, answers, day, p.Tilt(), p.SurfAz())) {
      tables.push_back(std::move(t));
    }
  }
  return tables;
}

// Does not go through BatchDay, so its check of the working date does not apply to this report.
ReportTables MonthReport(params::ParamSet& p, model::WorkingCopies& w) {
  ReportTables tables;
  tables.push_back(SunTimesTable(w));
  for (ReportTable& t : RadiationTables(w, p.SurfAz())) tables.push_back(std::move(t));
  return tables;
}

// One SolarDay serves all three planes. The list is the day summary, then hours and box for each
// plane: 1 + 3 x 2 = 7 tables.
ReportTables HourlyReport(params::ParamSet& p, model::WorkingCopies& w) {
  model::SolarDay d = BatchDay(w);
  ReportTables tables;
  tables.push_back(DaySummaryTable(w, d));
  const float DayK = model::DayK(d.Gsc);
  const float HourK = model::HourK(d.Gsc);
  for (const model::Plane plane :
       {model::Plane::Horizontal, model::Plane::Vertical, model::Plane::Tilted}) {
    HourlyPlaneTables plane_tables = HourlyPlane(p, w, d, plane, DayK, HourK);
    tables.push_back(std::move(plane_tables.hours));
    tables.push_back(std::move(plane_tables.box));
  }
  return tables;
}

ReportTables BuildReport(const params::ParamSet& params, const BatchReport& job) {
  // The reports compute on scratch copies; the caller's parameters stay as they are.
  params::ParamSet p = params;
  model::WorkingCopies w;
  // Must come before the switch, as the reports read the date and the other working values from w.
  params::MakeWorkingCopies(p, w);
  switch (job.report) {
    case 'a':
      return GroundReport(p, w, job.ground);
    case 'b':
      return MonthReport(p, w);
    case 'c':
      return HourlyReport(p, w);
    case 'd':
      return AngleReport(p, w);
    default:
      throw BatchInputError(std::string("no report \"") + job.report + "\" (a, b, c or d)");
  }
}

// Gives "solar-angles, incidence" for two tables so named, and an empty text for an empty list.
std::string JoinedNames(const ReportTables& tables) {
  std::string names;
  for (const ReportTable& t : tables) names += (names.empty() ? "" : ", ") + t.name;
  return names;
}

}  // namespace

// Runs the whole report on the default parameters and collects the names, so the list follows the
// tables the report really makes, with no second list to keep in step.
std::vector<std::string> ReportTableNames(char report) {
  params::ParamSet p;
  params::ParamDefaults(p);
  BatchReport job;
  job.report = report;
  std::vector<std::string> names;
  try {
    // For a letter other than a to d, BuildReport throws before the loop starts and the list stays
    // empty.
    for (const ReportTable& t : BuildReport(p, job)) names.push_back(t.name);
  } catch (const BatchInputError&) {
  }
  return names;
}

void AppendBatchReport(const params::ParamSet& params, const BatchReport& job, std::string& out) {
  ReportTables tables = BuildReport(params, job);
  if (!job.table.empty()) {
    // The name must match exactly here; BatchReportText settles differences of letter case
    // beforehand through TableName.
    const auto it = std::find_if(tables.begin(), tables.end(),
                                 [&](const ReportTable& t) { return t.name == job.table; });
    if (it == tables.end()) {
      throw BatchInputError("report " + std::string(1, job.report) + " has no table \"" +
                            job.table + "\" (" + JoinedNames(tables) + ")");
    }
    // Moved out first, because clear() destroys the tables in the list.
    ReportTable one = std::move(*it);
    // Alone in the list, the table has no neighbour to stand beside, as the plane box has in the
    // full report.
    one.placement = TablePlacement::kApart;
    tables.clear();
    tables.push_back(std::move(one));
  }
  if (job.format == ReportFormat::kCsv) {
    AppendTablesCsv(tables, out);
  } else {
    AppendTablesText(tables, out);
  }
}

void WriteBatchReport(const params::ParamSet& params, const BatchReport& job, std::ostream& out) {
  std::string text;
  // Builds the whole text first, so a BatchInputError leaves the stream without a partial report.
  AppendBatchReport(params, job, text);
  out << text;
}

}  // namespace orb::calc
