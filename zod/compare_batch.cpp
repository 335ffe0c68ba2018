/*
 * Makes the comparison as text without a screen: parameters, then the year, then the table,
 * written as CSV or as page lines. The first step that reports a problem ends the run with that
 * problem and no text.
 */
#include "zod/compare_batch.h"

#include "zod/batch_parameters.h"
#include "zod/compare_table.h"
#include "zod/table_page.h"
#include "zod/zod_settings.h"

namespace orb::zod {

CompareOutput CompareOutputFor(const CompareRequest& request, const std::string& settings_path,
                               int this_year) {
  CompareOutput out;
  params::ParamSet p;
  out.problem = LoadBatchParameters(request.param_file, request.overrides, p);
  if (!out.problem.empty()) return out;
  int year = this_year;
  // A year in the request means the settings file is not read at all, so a fault in that file
  // cannot stop the run.
  if (request.year) {
    year = *request.year;
  } else {
    const SettingsReading settings = LoadSettings(settings_path);
    if (!settings.problem.empty()) {
      out.problem = settings.problem + " (--year gives the year without it)";
      return out;
    }
    year = YearOf(settings.settings, this_year);
  }
  const CompareTable table = MakeCompareTable(p, year);
  if (!table.problem.empty()) {
    out.problem = table.problem;
    return out;
  }
  if (request.csv) {
    out.text = CompareCsv(table);
  } else {
    for (const std::string& line : TablePageLines(ComparePage(table))) out.text += line + "\n";
  }
  return out;
}

}  // namespace orb::zod
