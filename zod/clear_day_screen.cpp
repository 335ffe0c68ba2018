/*
 * Builds the clear-day table from a ClearDaySky and shows it. ClearDayPage lays out the climate
 * types' days, the row of the settings' Kt, a blank row and the hours of the chosen climate, then
 * adds notes that set that Kt against the clear day's index. ClearDayScreen gives the page to the
 * table viewer with a callback that turns a row number into its working, so the row order here and
 * the row tests in ClearDayWorking must stay in step.
 */
#include "zod/clear_day_screen.h"

#include <cmath>
#include <string>

#include "model/hottel.h"
#include "zod/clear_day_sky.h"
#include "zod/clear_day_working.h"
#include "zod/lab_numbers.h"
#include "zod/working_page.h"

namespace orb::zod {
namespace {

// A solar time of day, hour, as "hh:mm", to the nearest minute.
std::string SolarClock(double hour) {
  // Rounds to whole minutes before splitting, so that a carry reaches the hour: 5.995 h is 359.7
  // minutes, rounds to 360 and prints as 06:00, not 05:60.
  const long minutes = std::lround(hour * 60.0);
  char text[48];
  std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60, minutes % 60);
  return text;
}

// The climate types as the table's first column has room for them, in the order of
// model::kClimateTypes.
constexpr const char* kShortNames[] = {"tropical", "midlat. sum.", "subarctic", "midlat. win."};

std::string Energy(double mj) {
  return Fixed(mj, 3);
}

// The energy cells of a row, from Io to the tilted total.
void EnergyCells(std::vector<std::string>& cells, const model::ClearSkyEnergy& e,
                 const std::string& clearness) {
  // Nine cells, which after the label and tau_b cells put in by the caller fill the eleven
  // columns. The clearness comes as text so that a dash can stand where there is no E.T. radiation
  // to divide by.
  cells.insert(cells.end(), {Energy(e.et_horizontal), Energy(e.beam_horizontal),
                             Energy(e.diffuse_horizontal), Energy(e.global_horizontal), clearness,
                             Energy(e.tilted.beam), Energy(e.tilted.sky_diffuse),
                             Energy(e.tilted.ground_reflected), Energy(e.tilted.total)});
}

std::string Clearness(double k) {
  return Fixed(k, 3);
}

// What the settings' Kt says beside the clear day's KT, in two lines.
std::vector<std::string> Comparison(float Kt, const model::ClearDay& clear, const char* climate) {
  // Without E.T. radiation the clearness index has no meaning, so this case leaves before any
  // comparison.
  if (clear.day.et_horizontal <= 0.0) {
    return {"No sun on this day (a polar night): no clear day, and no Kt to compare."};
  }
  const std::string yours =
      "Your Kt " + Fixed(static_cast<double>(Kt), 2) + " (Settings; report a's Kt) is ";
  const std::string its = " the clear day's KT " + Clearness(clear.clearness_index);
  // Compares the unrounded values, while the text shows two and three decimals; an equal Kt counts
  // as "at or below". A Kt of 0.80 against a KT of 0.712 reads "above".
  if (static_cast<double>(Kt) > clear.clearness_index) {
    return {yours + "above" + its, "(" + std::string(climate) +
                                       "): more than a clear sky lets through, not a clear day's."};
  }
  return {yours + "at or below" + its,
          "(" + std::string(climate) + "): cloud or haze took the rest of the clear day."};
}

}  // namespace

std::string ClearHourLabel(const model::ClearHour& hour) {
  return SolarClock(hour.solar_start) + "-" + SolarClock(hour.solar_end);
}

TablePage ClearDayPage(const model::WorkingCopies& w, float Tilt, const ZodSettings& s) {
  const ClearDaySky sky = ClearDaySkyOf(w, Tilt, s);
  const model::ClearDay& shown = sky.shown_day();
  const char* shown_name = model::ClimateTypeName(sky.shown);
  TablePage page;
  page.title = std::string("A clear day: Hottel's clear sky, the hours for ") + shown_name;
  page.about = {"Site " + Fixed(std::fabs(w.LatW), 2) + (w.LatW < 0.0f ? "° S, " : "° N, ") +
                    std::to_string(w.MonthW) + "/" + std::to_string(w.DayW) + ", plane " +
                    Fixed(Tilt, 1) + "° facing the equator, Rho " + Fixed(s.Rho, 2) +
                    ", altitude " + Fixed(s.altitude, 0) + " m",
                "Io E.T., Ib beam, Id diffuse, I global on the horizontal, kT = I/Io; MJ/m²"};
  page.columns = {{"solar time", 12}, {"τb", 6},     {"Io", 7},    {"Ib", 7},
                  {"Id", 7},          {"I", 7},      {"kT", 6},    {"beam", 7},
                  {"sky", 7},         {"ground", 7}, {"tilted", 7}};
  // The index k ties together the day, its short name and its working id, so all three lists must
  // keep the order of model::kClimateTypes.
  for (size_t k = 0; k < sky.days.size(); ++k) {
    const model::ClearDay& day = sky.days[k];
    TableRow row;
    row.cells = {kShortNames[k], ""};
    const bool sun = day.day.et_horizontal > 0.0;
    EnergyCells(row.cells, day.day, sun ? Clearness(day.clearness_index) : "-");
    // A day without sun gets no working id, matching ClearDayWorking, which returns nothing for
    // it.
    if (sun) row.working = ClearDayWorkingId(k);
    page.rows.push_back(row);
  }
  // Report a's day from the settings' Kt: Hg = Kt H0 on the package's H0.
  page.rows.push_back({{"your Kt", "", PackageText("####.###", sky.H0), "", "",
                        PackageText("####.###", s.Kt * sky.H0), Fixed(s.Kt, 2)},
                       kClearYourKtId});
  // Row 5 is blank, after the four days (0 to 3) and "your Kt" (4), so the hours begin at
  // kClearFirstHourRow, 6.
  page.rows.push_back({{}, ""});
  for (const model::ClearHour& hour : shown.hours) {
    TableRow row;
    row.cells = {ClearHourLabel(hour), Fixed(hour.tau_b_mid, 3)};
    const model::ClearSkyEnergy& e = hour.energy;
    // An hour's kT is worked out here from its own two totals, whereas a day's index comes ready
    // from the model.
    EnergyCells(row.cells, e,
                e.et_horizontal > 0.0 ? Clearness(e.global_horizontal / e.et_horizontal) : "-");
    row.working = ClearHourWorkingId(hour.solar_start);
    page.rows.push_back(row);
  }
  page.notes = {"τb = a0 + a1 exp(-k / cos zenith) by Hottel (1976), fitted to 2500 m altitude;",
                "τd = 0.271 - 0.294 τb (Liu and Jordan 1960). The sun: the package's Sd and Gsc.",
                "Tilted plane: isotropic sky, beam 0 while the sun is behind it."};
  for (std::string& line : Comparison(s.Kt, shown, shown_name)) page.notes.push_back(line);
  return page;
}

void ClearDayScreen(Zod& z) {
  const float Tilt = z.params.Tilt();
  // The callback computes the working afresh from the row number; for the blank row or a sunless
  // day it gets none and opens nothing.
  ShowTablePage(z.ui, ClearDayPage(z.working, Tilt, z.settings), [&](int row) {
    if (const auto working =
            ClearDayWorking(z.working, Tilt, z.settings, static_cast<size_t>(row))) {
      ShowWorking(z.ui, *working);
    }
  });
}

}  // namespace orb::zod
