// The compare table: for the site and date of orb.dft, each day quantity three ways, the
// package's formula exactly as the calculator computes and shows it, Spencer's Fourier series
// (1971) and the precise sun of the chosen year, with the two differences from the precise
// value. The screen, the text that `zod --compare` writes and its CSV are made from one table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/precise_sun.h"
#include "params/param_set.h"
#include "zod/table_page.h"

namespace orb::zod {

// How a row's values are written; each kind has its unit.
enum class CompareKind {
  kDeclination,  // degree, four decimals
  kAngle,        // degree, two decimals (the noon altitude and azimuth)
  kMinutes,      // minute of time, differences in seconds
  kClock,        // a clock time, hour; shown h:mm:ss, differences in seconds
  kDuration,     // hour; shown h:mm:ss, differences in seconds
  kIrradiance,   // W/m2
  kDaily,        // MJ/m2 a day
};

struct CompareRow {
  std::string quantity;  // "Declination"
  CompareKind kind = CompareKind::kDeclination;
  // The calculator's field for the quantity, without its blanks ("-23.012", "7:21"), and the
  // same value as orbexe --csv writes it.
  std::string package_text;
  std::string package_csv;
  // The values in the kind's unit. The package's is the one the calculator computes, before
  // its field cuts it to the digits shown (a clock time to the minute). The precise sun has
  // no sunrise on a polar night or sunset on a polar day: no value.
  double package = 0;
  double spencer = 0;
  std::optional<double> precise;
  std::string working;  // the id of the package value's working page; empty for none
  // The ids of Spencer's and the precise sun's working pages; empty for none.
  std::string spencer_working{}, precise_working{};
};

struct CompareTable {
  // Empty when the table was made; else why not: the calendar has no such day.
  std::string problem;
  int year = 0;
  int16_t month = 0, day = 0, xn = 0;
  float Lat = 0, Lloc = 0, Lst = 0, Tilt = 0, SurfAz = 0;
  float DstHr = 0;  // the daylight-saving hour of the day, added to every clock time
  model::DaylightKind precise_kind = model::DaylightKind::kRiseAndSet;
  std::vector<CompareRow> rows;
};

// The table for the site, date and surface of params, the precise sun for year.
CompareTable MakeCompareTable(const params::ParamSet& params, int year);

// The differences package - precise and Spencer - precise, in the kind's unit; none where the
// precise sun has no value.
std::optional<double> PackageMinusPrecise(const CompareRow& row);
std::optional<double> SpencerMinusPrecise(const CompareRow& row);

// The page of the table: its title, the site, date and year in the about lines, the rows as
// text cells, and the notes that say where each column comes from.
TablePage ComparePage(const CompareTable& table);

// The CSV of the table (RFC 4180, CR LF): the header
// quantity,unit,package,spencer,precise,package_minus_precise,spencer_minus_precise and a
// record per row, numbers as plain decimals in the row's unit (clock times in hours), the
// package's as orbexe --csv writes them; an empty field where the precise sun has no value.
std::string CompareCsv(const CompareTable& table);

inline constexpr const char* kCompareCsvHeader =
    "quantity,unit,package,spencer,precise,package_minus_precise,spencer_minus_precise";

}  // namespace orb::zod
