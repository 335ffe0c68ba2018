// zod --constant and --clear-day without a screen: the page's lines as text, and CSV with one
// record per row of the page, every record as wide as its header.
#include "zod/constant_clear_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/zod/working_cases.h"
#include "zod/clear_day_screen.h"
#include "zod/solar_constant_screen.h"

namespace orb::zod {
namespace {

// Splits the CSV at each CR LF and then at the commas, so a blank line becomes a record with no
// fields. Quoted fields are not handled: a comma inside quotes would still split.
std::vector<std::vector<std::string>> Records(const std::string& csv) {
  std::vector<std::vector<std::string>> records;
  size_t at = 0;
  while (at < csv.size()) {
    const size_t end = csv.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF";
    // EXPECT_NE only records the failure and runs on. Without this break, at would become npos +
    // 2, which wraps round to 1, and the loop would start over without end.
    if (end == std::string::npos) break;
    std::vector<std::string> fields;
    std::stringstream line(csv.substr(at, end - at));
    for (std::string f; std::getline(line, f, ',');) fields.push_back(f);
    // getline gives no field after a final comma: "a,b," yields a and b only. Adding the empty one
    // back keeps the count true, which the width check on the clear day's records relies on.
    if (csv[end - 1] == ',') fields.emplace_back();
    records.push_back(fields);
    at = end + 2;
  }
  return records;
}

// Works on its own copy, so a const set can be passed in and the caller's set stays as it was.
model::WorkingCopies Working(const params::ParamSet& params) {
  params::ParamSet p = params;
  model::WorkingCopies w;
  params::MakeWorkingCopies(p, w);
  return w;
}

TEST(ConstantClearOutput, TheConstantTableAsCsv) {
  params::ParamSet p = testing::Delivered();
  const auto records = Records(SolarConstantOutput(Working(p), p.Tilt(), p.SurfAz(), true));
  // One header and 15 rows, so records[15] below is the last row.
  ASSERT_EQ(records.size(), 16u);
  EXPECT_EQ(records[0],
            (std::vector<std::string>{"quantity", "unit", "with_1353", "with_1367", "with_1361",
                                      "1353_minus_1361", "1353_minus_1361_percent",
                                      "1367_minus_1361", "1367_minus_1361_percent"}));
  // The differences are against 1361: 41.475 - 41.720 = -0.245. The percentage is not taken from
  // the rounded cells, which would give -0.587; 1353/1361 - 1 gives -0.588.
  EXPECT_EQ(records[1], (std::vector<std::string>{"day horizontal", "MJ/m2", "41.475", "41.904",
                                                  "41.720", "-0.245", "-0.588", "0.184", "0.441"}));
  EXPECT_EQ(records[15][0], "December horiz.");
}

TEST(ConstantClearOutput, TheClearDayAsCsvAndText) {
  params::ParamSet p = testing::Delivered();
  ZodSettings s;
  const std::string csv = ClearDayOutput(Working(p), p.Tilt(), s, true);
  const auto records = Records(csv);
  // The header, a day row for each of four climates, the your_kt row, then 16 hours. The hours
  // therefore start at records[6], with the part hour from sunrise to 05:00.
  ASSERT_EQ(records.size(), 1u + 4u + 1u + 16u);
  for (const auto& record : records) EXPECT_EQ(record.size(), records[0].size()) << record[0];
  EXPECT_EQ(records[1][0], "day");
  EXPECT_EQ(records[1][1], "tropical");
  EXPECT_EQ(records[4][1], "midlatitude winter");
  EXPECT_EQ(records[5][0], "your_kt");
  // Column 7 holds the clearness index; 0.50 is the Kt of a default ZodSettings.
  EXPECT_EQ(records[5][7], "0.50");
  EXPECT_EQ(records[6][0], "04:33-05:00");
  EXPECT_EQ(records[6][1], "midlatitude summer");
  const std::string text = ClearDayOutput(Working(p), p.Tilt(), s, false);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "A clear day: Hottel's clear sky, the hours for Midlatitude summer");
}

TEST(ConstantClearOutput, APolarNightHasOnlyItsDays) {
  params::ParamSet p = testing::Site(80.0f, -15.0f, -15.0f);
  params::ParamSet december = p;
  december.Month() = 12;
  december.Day() = 21;
  const auto records = Records(ClearDayOutput(Working(december), p.Tilt(), ZodSettings{}, true));
  // The header, four day rows and your_kt, 1 + 4 + 1 = 6, with no hour rows after them.
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[1][7], "");  // no clearness index without a sun
}

}  // namespace
}  // namespace orb::zod

namespace orb::zod {
namespace {

// Counts the bytes that do not continue a UTF-8 character (10xxxxxx), taking one cell per
// character: "m²" is three bytes but two cells.
int CellsOf(const std::string& utf8) {
  int n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The page cuts its lines at the screen's 80 columns: a text line longer than that would lose
// its end, so every line above and below the table fits, on sites and settings of every width.
TEST(ConstantClearOutput, EveryLineOfThePagesFitsTheScreen) {
  ZodSettings widest;
  widest.altitude = 2500.0f;
  widest.climate = Climate::kMidlatitudeSummer;
  widest.Kt = 0.95f;
  for (const testing::WorkingCase& c : testing::WorkingCases()) {
    params::ParamSet p = c.params;
    p.Month() = 12;
    p.Day() = 21;
    // A sign and a decimal make the tilt's text longer. The page functions take the tilt as an
    // argument, beside the working copies.
    p.Tilt() = -45.5f;
    model::WorkingCopies w;
    params::MakeWorkingCopies(p, w);
    for (const ZodSettings& s : {ZodSettings{}, widest}) {
      for (const TablePage& page :
           {SolarConstantPage(w, p.Tilt(), p.SurfAz()), ClearDayPage(w, p.Tilt(), s)}) {
        // Gathers the text around the table, title included; the table's own rows are not measured
        // here.
        std::vector<std::string> lines = page.about;
        lines.insert(lines.end(), page.notes.begin(), page.notes.end());
        lines.push_back(page.title);
        for (const std::string& line : lines)
          EXPECT_LE(CellsOf(line), 80) << c.name << ": " << line;
      }
    }
  }
}

}  // namespace
}  // namespace orb::zod
