/*
 * Writes two table pages as plain text or CSV, both from the same page object, so the two forms
 * carry the same digits. Text joins the page's lines; CSV puts fixed column names in place of the
 * page's headings and passes the value cells through Field and Record. The CSV branches pick rows
 * and cells by position, so a change to a page's row or column order has to be matched here.
 */
#include "zod/constant_clear_output.h"

#include <vector>

#include "zod/clear_day_screen.h"
#include "zod/solar_constant_screen.h"
#include "zod/zod_settings.h"

namespace orb::zod {
namespace {

std::string Lines(const TablePage& page) {
  std::string text;
  for (const std::string& line : TablePageLines(page)) text += line + "\n";
  return text;
}

// One CSV record. The page's cells hold no comma or quote but the labels might one day.
std::string Record(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t k = 0; k < fields.size(); ++k) {
    const std::string& f = fields[k];
    if (k > 0) line += ',';
    if (f.find_first_of(",\"\r\n") == std::string::npos) {
      line += f;
    } else {
      line += '"';
      // A quote inside a quoted field is doubled, so a"b comes out as "a""b".
      for (const char c : f) line += c == '"' ? std::string("\"\"") : std::string(1, c);
      line += '"';
    }
  }
  return line + "\r\n";
}

// A cell as a CSV field: "-" (no per cent, no clearness) is an empty field.
std::string Field(const std::string& cell) {
  // Only a cell that is exactly "-" is emptied; a negative number such as -0.012 keeps its sign.
  return cell == "-" ? "" : cell;
}

}  // namespace

std::string SolarConstantOutput(const model::WorkingCopies& w, float Tilt, float SurfAz, bool csv) {
  const TablePage page = SolarConstantPage(w, Tilt, SurfAz);
  if (!csv) return Lines(page);
  std::string out =
      Record({"quantity", "unit", "with_1353", "with_1367", "with_1361", "1353_minus_1361",
              "1353_minus_1361_percent", "1367_minus_1361", "1367_minus_1361_percent"});
  for (const TableRow& row : page.rows) {
    // The page's "day, horizontal" as "day horizontal", a field without quotes.
    std::string quantity = row.cells[0];
    if (const size_t comma = quantity.find(", "); comma != std::string::npos) {
      // Only the comma goes and the blank after it stays; with the comma left in, Record would
      // quote the field.
      quantity.erase(comma, 1);
    }
    std::vector<std::string> fields = {quantity, "MJ/m2"};
    for (size_t k = 1; k < row.cells.size(); ++k) fields.push_back(Field(row.cells[k]));
    out += Record(fields);
  }
  return out;
}

std::string ClearDayOutput(const model::WorkingCopies& w, float Tilt, const ZodSettings& s,
                           bool csv) {
  const TablePage page = ClearDayPage(w, Tilt, s);
  if (!csv) return Lines(page);
  std::string out =
      Record({"row", "climate", "tau_b", "et_horizontal", "beam_horizontal", "diffuse_horizontal",
              "global_horizontal", "clearness_index", "tilted_beam", "tilted_sky_diffuse",
              "tilted_ground_reflected", "tilted_total"});
  const std::string shown(ClimateName(s.climate));
  constexpr Climate kClimates[] = {Climate::kTropical, Climate::kMidlatitudeSummer,
                                   Climate::kSubarcticSummer, Climate::kMidlatitudeWinter};
  // A row's place on the page decides its first two fields: 0 to 3 are the climates in the order
  // of kClimates, 4 is the settings' Kt, and later ones are hours. The blank row is skipped but
  // still counted in r.
  for (size_t r = 0; r < page.rows.size(); ++r) {
    const std::vector<std::string>& cells = page.rows[r].cells;
    if (cells.empty()) continue;  // the page's blank row
    std::vector<std::string> fields;
    if (r < 4) {
      fields = {"day", std::string(ClimateName(kClimates[r]))};
    } else if (r == 4) {
      fields = {"your_kt", ""};
    } else {
      fields = {cells[kClearLabel], shown};
    }
    for (size_t k = kClearBeamTransmit; k <= kClearTiltedTotal; ++k) {
      // A row with fewer cells is filled up with empty fields, so its record still runs to the
      // last column.
      fields.push_back(k < cells.size() ? Field(cells[k]) : "");
    }
    out += Record(fields);
  }
  return out;
}

}  // namespace orb::zod
