#include "calc/batch_run.h"

#include <algorithm>
#include <cctype>

#include "calc/batch_report.h"
#include "calc/column_names.h"
#include "calc/param_file_init.h"
#include "calc/report_output.h"
#include "program/param_overrides.h"
#include "runtime/number_argument.h"
#include "runtime/program_end.h"

namespace orb::calc {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The report's own name for the table asked for (letter case aside).
std::string TableName(char report, const std::string& asked) {
  if (asked.empty()) return asked;
  const std::vector<std::string> names = ReportTableNames(report);
  // A report with no tables to name is the report's own to refuse.
  if (names.empty()) return asked;
  for (const std::string& name : names)
    if (SameIgnoringCase(name, asked)) return name;
  std::string known;
  for (const std::string& name : names)
    known += (known.empty() ? "" : ", ") + runtime::Quoted(name);
  throw BatchInputError("--table: " + runtime::Quoted(asked) + " is no table of report " +
                        std::string(1, report) + " (" + known + ")");
}

params::ParamSet LoadedParams(const std::string& path) {
  params::ParamSet p;
  model::WorkingCopies unused;
  try {
    params::ParamLoad(path, p, unused);
  } catch (const runtime::ProgramEnd& end) {
    throw BatchInputError(end.what());
  }
  return p;
}

}  // namespace

std::string SiteHeading(const Site& site, int number, bool csv) {
  const std::string n = std::to_string(number);
  const bool named = !site.name.empty();
  if (csv) {
    std::string text = std::string(column::kSite) + ",";
    if (named) text = text + column::kSiteName + ",";
    text = text + column::kLatitude + "," + column::kLongitude + "," + column::kStandardMeridian +
           "\r\n" + n + ",";
    if (named) {
      AppendCsvText(text, site.name);
      text += ',';
    }
    return text + runtime::NumberText(site.Lat) + "," + runtime::NumberText(site.Lloc) + "," +
           runtime::NumberText(site.Lst) + "\r\n\r\n";
  }
  return "Site " + n + (named ? " (" + site.name + ")" : "") + ": latitude " +
         runtime::NumberText(site.Lat) + ", longitude " + runtime::NumberText(site.Lloc) +
         ", standard meridian " + runtime::NumberText(site.Lst) + "\n";
}

std::string BatchReportText(const ReportRequest& request) {
  BatchReport job;
  job.report = request.report;
  job.format = request.csv ? ReportFormat::kCsv : ReportFormat::kText;
  job.table = TableName(request.report, request.table);
  job.ground = {request.Kt, request.GroundMJ, request.Rho};

  // A first report in a new folder: the way to begin, rather than "File not found".
  if (request.param_file == params::kParamFileName) {
    if (const auto advice = MissingParamFileAdvice(request.param_file))
      throw BatchInputError(*advice);
  }
  params::ParamSet p = LoadedParams(request.param_file);
  ApplyOverrides(request.overrides, p);
  std::string text;
  if (request.sites_file.empty()) {
    // The form saves any latitude; a report without a screen takes only one the Earth has.
    if (const std::string problem = program::LatitudeProblem(request.param_file, p.Lat());
        !problem.empty()) {
      throw BatchInputError(problem);
    }
    AppendBatchReport(p, job, text);
    return text;
  }
  const auto sites = LoadSiteList(request.sites_file);
  if (const auto* problem = std::get_if<std::string>(&sites)) throw BatchInputError(*problem);
  const std::vector<Site>& list = std::get<std::vector<Site>>(sites);
  int number = 0;
  for (const Site& site : list) {
    if (number > 0) text += request.csv ? "\r\n" : "\n";
    text += SiteHeading(site, ++number, request.csv);
    params::ParamSet at_site = p;
    at_site.Lat() = site.Lat;
    at_site.Lloc() = site.Lloc;
    at_site.Lst() = site.Lst;
    AppendBatchReport(at_site, job, text);
    // The sites' reports are alike in length: room for all of them at once spares copying the
    // text each time it would outgrow its buffer.
    if (number == 1) text.reserve(text.size() * list.size() * 11 / 10);
  }
  return text;
}

}  // namespace orb::calc
