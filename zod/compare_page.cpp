// The compare table as a page (the screen and the text of zod --compare) and as CSV.
#include <cmath>
#include <cstdio>

#include "zod/compare_table.h"

namespace orb::zod {
namespace {

// The format must take exactly one double. snprintf gets the buffer's size, so a text of more than
// 47 characters is cut, not written past the end.
std::string Printed(const char* format, double v) {
  char text[48];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

// A clock time or a duration in hours as h:mm:ss, rounded to the second.
std::string HoursMinutesSeconds(double hours) {
  const bool negative = hours < 0;
  // The whole duration is rounded before it is split, so a carry runs through to the hours:
  // 6.99999 h is 25199.96 s, rounded to 25200, and gives 7:00:00, not 6:59:60. The sign is set
  // aside first because / and % on a negative number would put a minus on each part.
  long seconds = std::lround(std::fabs(hours) * 3600.0);
  char text[32];
  std::snprintf(text, sizeof text, "%s%ld:%02ld:%02ld", negative ? "-" : "", seconds / 3600,
                seconds / 60 % 60, seconds % 60);
  return text;
}

// Spencer's or the precise value as the page writes it.
std::string ValueText(CompareKind kind, double v) {
  switch (kind) {
    case CompareKind::kDeclination:
      return Printed("%.4f", v);
    case CompareKind::kAngle:
    case CompareKind::kMinutes:
    case CompareKind::kIrradiance:
      return Printed("%.2f", v);
    case CompareKind::kClock:
    case CompareKind::kDuration:
      return HoursMinutesSeconds(v);
    case CompareKind::kDaily:
      return Printed("%.3f", v);
  }
  // Every enumerator returns above, so only a value outside the enum gets here. A new kind needs
  // its case in this switch, in DifferenceText and in FormOf.
  return {};
}

// A difference as the page writes it: times in seconds.
std::string DifferenceText(CompareKind kind, std::optional<double> v) {
  // A row without a precise value has no difference: the cell stays blank, while the precise
  // column of the same row says "none".
  if (!v) return "";
  switch (kind) {
    case CompareKind::kDeclination:
      return Printed("%+.4f", *v);
    case CompareKind::kAngle:
    case CompareKind::kIrradiance:
      return Printed("%+.2f", *v);
    case CompareKind::kMinutes:
      // The value is in minutes of time: 0.25 min is written "+15.0 s". The + flag writes the sign
      // of a gain as well as of a loss.
      return Printed("%+.1f s", *v * 60.0);
    case CompareKind::kClock:
    case CompareKind::kDuration:
      // The value is in hours here, so the factor is 3600: -0.01 h is written "-36 s".
      return Printed("%+.0f s", *v * 3600.0);
    case CompareKind::kDaily:
      return Printed("%+.3f", *v);
  }
  return {};
}

// How a kind of row is written: its unit on the page and in CSV, and its CSV digits (plain
// decimals, finer than the page: a spreadsheet does its own rounding).
struct KindForm {
  const char* page_unit;
  const char* csv_unit;
  const char* csv_format;
};

KindForm FormOf(CompareKind kind) {
  switch (kind) {
    case CompareKind::kDeclination:
    case CompareKind::kAngle:
      return {"degree", "degree", "%.6f"};
    case CompareKind::kMinutes:
      return {"min", "min", "%.4f"};
    case CompareKind::kClock:
      // The page writes this kind as h:mm:ss but the CSV as decimal hours, hence two units: 7.35 h
      // is 7:21:00 on the page and 7.350000 in the CSV.
      return {"clock", "h", "%.6f"};
    case CompareKind::kDuration:
      return {"h min", "h", "%.6f"};
    case CompareKind::kIrradiance:
      return {"W/m²", "W/m2", "%.3f"};
    case CompareKind::kDaily:
      return {"MJ/m²", "MJ/m2", "%.4f"};
  }
  return {"", "", "%.6f"};
}

std::string Degrees(float v) {
  return Printed("%.2f", static_cast<double>(v));
}

// The text is appended straight after the year in the about line, so it brings its own "; ", and
// an ordinary day adds nothing.
const char* KindText(model::DaylightKind kind) {
  switch (kind) {
    case model::DaylightKind::kPolarDay:
      return "; polar day: the sun does not set";
    case model::DaylightKind::kPolarNight:
      return "; polar night: the sun does not rise";
    case model::DaylightKind::kRiseAndSet:
      break;
  }
  return "";
}

}  // namespace

TablePage ComparePage(const CompareTable& t) {
  TablePage page;
  page.title = "Compare: the package's formulas, Spencer's series and the precise sun";
  page.about = {"Latitude " + Degrees(t.Lat) + ", longitude " + Degrees(t.Lloc) +
                    ", standard meridian " + Degrees(t.Lst) + " (west +), date " +
                    std::to_string(t.month) + "/" + std::to_string(t.day),
                "Tilt " + Degrees(t.Tilt) + ", azimuth " + Degrees(t.SurfAz) +
                    (t.DstHr != 0 ? ", w/" : ", w/o") + " daylight saving, precise sun of " +
                    std::to_string(t.year) + KindText(t.precise_kind)};
  // The widths add up to 80. The order of the columns is the order in which each row's cells are
  // filled below, so the two lists must change together.
  page.columns = {{"Quantity", 19}, {"unit", 7},      {"package", 15}, {"Spencer", 10},
                  {"precise", 10},  {"pkg-prec", 10}, {"Sp.-prec", 9}};
  // A table with a problem still gets its title, about lines and columns, but no rows; the problem
  // stands as the only note.
  if (!t.problem.empty()) {
    page.notes = {t.problem};
    return page;
  }
  for (const CompareRow& row : t.rows) {
    TableRow line;
    line.cells = {row.quantity,
                  FormOf(row.kind).page_unit,
                  row.package_text,
                  ValueText(row.kind, row.spencer),
                  row.precise ? ValueText(row.kind, *row.precise) : "none",
                  DifferenceText(row.kind, PackageMinusPrecise(row)),
                  DifferenceText(row.kind, SpencerMinusPrecise(row))};
    // The package's id is given twice: for the line as a whole, and in the third place of
    // cell_workings, which counts from the quantity column. The two difference columns get no
    // entry there.
    line.working = row.working;
    // The package's, Spencer's and the precise sun's cells open their own workings.
    line.cell_workings = {"", "", row.working, row.spencer_working, row.precise_working};
    page.rows.push_back(std::move(line));
  }
  page.notes = {
      "Package: as reports b, c, d, graph d show it; differences from its full value.",
      "Spencer 1971 (D&B 1.6.1b, 1.5.3, 1.4.1b): times by ORB's formula, no refraction.",
      "Precise: Meeus ch. 25, rise/set at -0.833°. E.T.: 1353 W/m² in all (cOnstant).",
  };
  return page;
}

// A table with a problem has no rows, so the result is then the header alone; the caller must look
// at t.problem to learn the reason.
std::string CompareCsv(const CompareTable& t) {
  std::string out = std::string(kCompareCsvHeader) + "\r\n";
  for (const CompareRow& row : t.rows) {
    const char* format = FormOf(row.kind).csv_format;
    // The optional parameter lets one lambda write both a plain value and one that may be absent,
    // which becomes an empty field. The differences are rounded after subtraction, so their last
    // digit can differ from that of the printed values subtracted.
    const auto number = [&](std::optional<double> v) {
      return v ? Printed(format, *v) : std::string();
    };
    // Fields are joined without quotes, which holds as long as no quantity name, unit or package
    // text contains a comma, a quote or a line break.
    out += row.quantity + "," + FormOf(row.kind).csv_unit + "," + row.package_csv + "," +
           number(row.spencer) + "," + number(row.precise) + "," +
           number(PackageMinusPrecise(row)) + "," + number(SpencerMinusPrecise(row)) + "\r\n";
  }
  return out;
}

}  // namespace orb::zod
