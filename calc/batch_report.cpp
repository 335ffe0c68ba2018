#include "calc/batch_report.h"

#include <algorithm>
#include <cstdio>

#include "calc/angle_tables.h"
#include "calc/day_summary.h"
#include "calc/report_output.h"
#include "model/calendar.h"
#include "model/hour_table.h"
#include "model/sun_day.h"
#include "params/day_number_notice.h"

namespace orb::calc {

namespace {

// The day of the working date, as the day summary takes it; a date the calendar rejects is
// an error here, where the screen shows its notice and goes on with day 0.
model::SolarDay BatchDay(const model::WorkingCopies& w) {
  const model::DayNumberResult date = model::DayNumber(w.MonthW, w.DayW);
  if (date.rejected) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d", w.MonthW, w.DayW);
    throw BatchInputError(std::string(params::kNoSuchDay) + ": " + text);
  }
  model::SolarDay d;
  d.xn = date.xn;
  model::SunDay(w, d);
  return d;
}

ReportTables AngleReport(params::ParamSet& p, model::WorkingCopies& w) {
  model::SolarDay d = BatchDay(w);
  ReportTables tables{DaySummaryTable(w, d)};
  model::HourTable(w, d, p.Tilt(), p.SurfAz());
  tables.push_back(SolarAngleTable(d));
  tables.push_back(IncidenceTable(d));
  tables.push_back(PlaneBoxTable(p.Tilt(), p.SurfAz()));
  return tables;
}

ReportTables BuildReport(const params::ParamSet& params, const BatchReport& job) {
  // The reports compute on scratch copies; the caller's parameters stay as they are.
  params::ParamSet p = params;
  model::WorkingCopies w;
  params::MakeWorkingCopies(p, w);
  switch (job.report) {
    case 'd':
      return AngleReport(p, w);
    default:
      throw BatchInputError(std::string("no report \"") + job.report + "\" (a, b, c or d)");
  }
}

std::string JoinedNames(const ReportTables& tables) {
  std::string names;
  for (const ReportTable& t : tables) names += (names.empty() ? "" : ", ") + t.name;
  return names;
}

}  // namespace

std::vector<std::string> ReportTableNames(char report) {
  params::ParamSet p;
  params::ParamDefaults(p);
  BatchReport job;
  job.report = report;
  std::vector<std::string> names;
  try {
    for (const ReportTable& t : BuildReport(p, job)) names.push_back(t.name);
  } catch (const BatchInputError&) {
  }
  return names;
}

void WriteBatchReport(const params::ParamSet& params, const BatchReport& job, std::ostream& out) {
  ReportTables tables = BuildReport(params, job);
  if (!job.table.empty()) {
    const auto it = std::find_if(tables.begin(), tables.end(),
                                 [&](const ReportTable& t) { return t.name == job.table; });
    if (it == tables.end()) {
      throw BatchInputError("report " + std::string(1, job.report) + " has no table \"" +
                            job.table + "\" (" + JoinedNames(tables) + ")");
    }
    ReportTable one = std::move(*it);
    one.placement = TablePlacement::kApart;
    tables = {std::move(one)};
  }
  out << (job.format == ReportFormat::kCsv ? TablesCsv(tables) : TablesText(tables));
}

}  // namespace orb::calc
