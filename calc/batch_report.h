// The Run menu's reports without a screen: the same tables as the report pages, written as
// UTF-8 text or as CSV, for scripts and spreadsheets.
#pragma once

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "params/param_set.h"

namespace orb::calc {

enum class ReportFormat { kText, kCsv };

// The ground-level report's answers that the screen asks for; unset ones take the screen's
// defaults.
struct GroundInputs {
  std::optional<float> Kt;  // daily clearness index, 0-1
  std::optional<float>
      GroundMJ;              // measured daily total at ground level, MJ/m2 (Kt = GroundMJ / H0)
  std::optional<float> Rho;  // ground reflectance, 0-1
};

struct BatchReport {
  char report = 'd';  // 'a'..'d', the Run menu's items
  ReportFormat format = ReportFormat::kText;
  std::string table;  // empty: every table of the report; else the one of that name
  GroundInputs ground;
};

// The table names of a report, in the order written (for --table and --help); none for a
// letter that is no report.
std::vector<std::string> ReportTableNames(char report);

// Thrown for input the report cannot take (an unknown table name, a date the calendar
// rejects, a Kt from GroundMJ outside 0-1, ...): what() is one line naming the problem.
struct BatchInputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Appends the report for params to out; throws BatchInputError before appending anything. The
// parameters are not changed: the hourly tables clip their time frame on a copy.
void AppendBatchReport(const params::ParamSet& params, const BatchReport& job, std::string& out);

// The same written to a stream.
void WriteBatchReport(const params::ParamSet& params, const BatchReport& job, std::ostream& out);

}  // namespace orb::calc
