/*
 * Builds the table of report b's quantities for one date and opens the working behind a row. A row
 * carries only the quantity's id, not its page: on Enter the id goes back to WorkingFor with the
 * same parameters and date, and the page is made anew.
 */
#include "zod/working_table.h"

#include <optional>
#include <string>

#include "model/calendar.h"
#include "runtime/number_text.h"
#include "runtime/trimming.h"
#include "zod/report_b_working.h"
#include "zod/working_page.h"

namespace orb::zod {
namespace {

// Str's text has a leading blank, which would double the one in the sentence around it.
std::string Number(float v) {
  return runtime::Trimmed(runtime::Str(v));
}

}  // namespace

TablePage ReportBWorkingTable(const params::ParamSet& params, int16_t month, int16_t day,
                              std::string_view param_file) {
  TablePage page;
  page.title = "The working of report b's numbers";
  params::ParamSet p = params;
  page.about = {"Latitude " + Number(p.Lat()) + ", longitude " + Number(p.Lloc()) +
                ", standard meridian " + Number(p.Lst()) + " (" + std::string(param_file) + "), " +
                std::to_string(month) + "/" + std::to_string(day)};
  page.columns = {{"quantity", 48}, {"value", 16}, {"", 14}};
  for (const WorkingQuantity& q : ReportBQuantities()) {
    const std::optional<Working> w = WorkingFor(q.id, params, month, day, param_file);
    // The first quantity without a working ends the table; if that is the very first one, rows
    // stays empty and the error note is chosen below.
    if (!w) break;
    // The field text is padded to its template, as in "  23.450", so it is trimmed and the column
    // aligns it.
    page.rows.push_back({{q.title, runtime::Trimmed(w->result.text), w->result.unit}, q.id});
  }
  if (page.rows.empty()) {
    page.notes = {"Error entry, no such day in this month: set the date in ORB's Edit menu."};
  } else {
    page.notes = {"Values as report b shows them; the equation of time and the time offset, which",
                  "make its solar noon, as graph d does. The month's lines take all its days."};
  }
  return page;
}

void ReportBWorkings(Zod& z) {
  // The date is read once, so the table and each page opened from it are for the same day.
  const int16_t month = z.working.MonthW, day = z.working.DayW;
  const TablePage page = ReportBWorkingTable(z.params, month, day, z.param_path);
  ShowTablePage(z.ui, page, [&](int row) {
    const std::optional<Working> w = WorkingFor(page.rows.at(static_cast<size_t>(row)).working,
                                                z.params, month, day, z.param_path);
    if (w) ShowWorking(z.ui, *w);
  });
}

}  // namespace orb::zod
