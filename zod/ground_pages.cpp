/*
 * Lays out a computed GroundDay as two table pages; the radiation itself is already worked out.
 * Both pages open with the lines of AboutDay, so site, date, H0 and Kt read alike on them. Numbers
 * become cells through Field, PartCells or Signed, and a row carries the id of its working beside
 * its cells. The CSV output reads these cells by position, so the order of rows and columns
 * matters beyond the screen.
 */
#include "zod/ground_pages.h"

#include <cstdio>

#include "runtime/format_template.h"
#include "runtime/trimming.h"

namespace orb::zod {
namespace {

using runtime::Using;

// The fields of report a's ground-level page.
constexpr const char* kPartField = "###.###";    // an hour's or the day's part
constexpr const char* kTotalField = "####.###";  // an hour's or the day's total
constexpr const char* kEtField = "####.###";     // the day's E.T. total
constexpr const char* kIndexField = "#.##";      // the clearness index, Cd
constexpr const char* kFractionField = "#.###";  // a diffuse fraction

// The value is narrowed to single precision first and the template's padding is trimmed
// afterwards, so 1.5 in ###.### gives just 1.500.
std::string Field(const char* field, double v) {
  return runtime::Trimmed(Using(field, {static_cast<float>(v)}));
}

// A signed difference: "+0.041", "-0.012".
std::string Signed(const char* format, double v) {
  char text[32];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

std::string Degrees(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  return text;
}

std::string DateText(const GroundDay& g) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d", g.month, g.day);
  return text;
}

// How the day's Kt came about.
std::string ClearnessText(const GroundDay& g) {
  // A measured 12 MJ/m² against an H0 of 24 reads "Kt 0.50 = 12.000 MJ/m² measured / H0, H = Kt H0
  // = 12.000 MJ/m²".
  std::string kt = "Kt " + Field(kIndexField, g.Kt);
  if (g.measured) {
    kt += " = " + Field(kPartField, g.measuredMJ) + " MJ/m² measured / H0";
    // An H0 of 0 leaves nothing to divide by and ComputeGroundDay takes 0.75 instead; the note
    // keeps the line from reading as a real quotient.
    if (g.H0 == 0.0f) kt += " (no sun: ORB's 0.75)";
  }
  return kt + ", H = Kt H0 = " + Field(kPartField, g.Hg) + " MJ/m²";
}

std::vector<std::string> AboutDay(const GroundDay& g) {
  return {"Site " + Degrees(g.Lat) + "°, " + Degrees(g.Lon) + "° of orb.dft, " + DateText(g) +
              ": E.T. H0 = " + Field(kEtField, g.H0) + " MJ/m² on the horizontal",
          ClearnessText(g)};
}

std::string HourLabel(const GroundHour& h) {
  // FillHours sets only 30, for an odd number of hours in the split, or 0, for an even one, so two
  // templates are enough.
  const char* field = h.minute == 30 ? "##:30 - ##:30" : "##:00 - ##:00";
  return Using(field, {h.from_hour, h.from_hour + 1});
}

std::vector<std::string> PartCells(const SkyParts& p) {
  return {Field(kPartField, p.beam), Field(kPartField, p.sky), Field(kPartField, p.ground),
          Field(kTotalField, p.total)};
}

}  // namespace

std::string GroundHourWorking(int k) {
  return "ground-hour-" + std::to_string(k);
}

TablePage DiffuseFractionPage(const GroundDay& g) {
  TablePage page;
  page.title = "Ground level: the day's diffuse fraction";
  page.about = AboutDay(g);
  page.about.push_back("Sunset hour angle " + Field("###.##", g.SunsetHA) +
                       "°; ORB's fit gives Hd/H0 = Cd = " + Field(kIndexField, g.Cd));
  page.columns = {{"Diffuse fraction by", 34}, {"Hd/H", 9}, {"Hd MJ/m²", 12}, {"minus ORB's", 13}};
  // Differences come from the unrounded fractions and may not match the digits shown: 0.4504 less
  // 0.4006 reads +0.050, though the cells show 0.450 and 0.401.
  const double orb = g.diffuse[0].fraction;
  for (const DiffuseRow& row : g.diffuse) {
    // Told by its address as the first element; its difference cell stays empty instead of showing
    // +0.000.
    const bool own = &row == &g.diffuse[0];
    page.rows.push_back(
        {{row.name, Field(kFractionField, row.fraction), Field(kPartField, row.HdMJ),
          own ? "" : Signed("%+.3f", row.fraction - orb)},
         row.id});
  }
  page.notes = {"ORB's fit is the package's own (report a's Cd over Kt), in the place of",
                "Collares-Pereira and Rabl's, whose constants it does not have. Erbs: season by",
                "sunset hour angle (81.4°); none of the fits holds beyond a Kt of about 0.8."};
  return page;
}

TablePage TiltedHoursPage(const GroundDay& g) {
  TablePage page;
  page.title = "Ground level: the tilted plane " + Degrees(g.Tilt) + "°, azimuth " +
               Degrees(g.SurfAz) + "°, hour by hour";
  page.about = AboutDay(g);
  // AboutDay puts the Kt line last, so rho joins that line; this has to come before the next
  // push_back.
  page.about.back() += ", rho " + Field(kIndexField, g.Rho);
  // The 13 blanks are the width of the Solar time column and each heading spans four columns of 8,
  // so this line and the widths below change together.
  page.about.push_back(std::string(13, ' ') + "  ───── isotropic sky (ORB's) ──" +
                       "  ─────────── HDKR sky ─────────");
  page.columns = {{"Solar time", 13}, {"Beam", 8}, {"Sky", 8},    {"Ground", 8}, {"Total", 8},
                  {"Beam", 8},        {"Sky", 8},  {"Ground", 8}, {"Total", 8}};
  for (size_t k = 0; k < g.hours.size(); ++k) {
    const GroundHour& h = g.hours[k];
    std::vector<std::string> cells = {HourLabel(h)};
    for (const std::string& c : PartCells(h.isotropic)) cells.push_back(c);
    for (const std::string& c : PartCells(h.hdkr)) cells.push_back(c);
    // Ids count from 1 as the split's rows do: hours[0] is ground-hour-1.
    page.rows.push_back({cells, GroundHourWorking(static_cast<int>(k) + 1)});
  }
  // The sums are the day's own totals, not the rounded cells added up, so their last digit can
  // differ from a sum of the column.
  std::vector<std::string> sums = {"Day MJ/m²"};
  for (const std::string& c : PartCells(g.isotropic_day)) sums.push_back(c);
  for (const std::string& c : PartCells(g.hdkr_day)) sums.push_back(c);
  page.rows.push_back({sums, g.hours.empty() ? "" : kGroundDayWorking});

  const double iso = g.isotropic_day.total, hdkr = g.hdkr_day.total;
  std::string change =
      "HDKR minus isotropic over the day: " + Signed("%+.3f", hdkr - iso) + " MJ/m²";
  // An isotropic total of 0 cannot be divided by, so the per cent is left out. Totals of 20 and 21
  // read +1.000 MJ/m² (+5.0 %).
  if (iso > 0.0) change += " (" + Signed("%+.1f", 100.0 * (hdkr - iso) / iso) + " %)";
  page.notes = {"Both skies take ORB's hourly split (rt, rd; Hd/H " +
                    Field(kFractionField, g.diffuse[0].fraction) + " by its fit); only the",
                "sky differs: HDKR's sky part adds the circumsolar Id Ai Rb and the horizon band.",
                g.hours.empty() ? "No sun on this day: the split has no hours." : change};
  return page;
}

}  // namespace orb::zod
