// South of the equator the vertical and tilted planes of reports a and c face north, the
// equator: Sydney's totals are those of docs/reference_values.py, the south-facing plane's
// formulas at 33.9 N on a day of the opposite declination with Sydney's Gsc, to the printed
// digit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "calc/batch_report.h"
#include "tests/calc/reports/batch_cases.h"

namespace orb::calc {
namespace {

// The word after the first occurrence of marker in text: a number as printed.
std::string WordAfter(const std::string& text, const std::string& marker) {
  const size_t at = text.find(marker);
  if (at == std::string::npos) return "(no " + marker + ")";
  std::istringstream in(text.substr(at + marker.size()));
  std::string word;
  in >> word;
  return word;
}

std::string Report(char report, int month, int day, float tilt, const std::string& table) {
  const testing::ParamCase sydney{"Sydney",
                                  {{1, -33.9f},
                                   {2, -151.2f},
                                   {3, -150.0f},
                                   {4, static_cast<float>(month)},
                                   {5, static_cast<float>(day)},
                                   {6, tilt},
                                   {7, 180.0f}},
                                  {},
                                  {}};
  BatchReport job;
  job.report = report;
  job.table = table;
  return testing::Batch(testing::Params(sydney), job);
}

struct PlaneTotals {
  const char* table;  // report c's box of the plane
  const char* day;    // report a's daily line, MJ/m2
  const char* box_day;
  const char* box_hours;  // report c's box, rows 2 and 1
};

struct SydneyCase {
  int month, day;
  float tilt;
  PlaneTotals vertical, tilted;
};

const SydneyCase kCases[] = {
    // Winter: 32.783726 and 32.749219 MJ/m2 on the north wall, 34.520410 and 34.495937 on the
    // 45 degree plane.
    {6,
     21,
     45.0f,
     {"vertical", "32.784", "32.78", "32.75"},
     {"tilted", "34.520", "34.52", "34.50"}},
    {6,
     21,
     30.0f,
     {"vertical", "32.784", "32.78", "32.75"},
     {"tilted", "30.279", "30.28", "30.26"}},
    // Summer: the sun rises and sets south of the north wall, 3.985414 and 3.929561.
    {12, 21, 45.0f, {"vertical", "3.985", "3.99", "3.93"}, {"tilted", "30.089", "30.09", "29.95"}},
    {12, 21, 30.0f, {"vertical", "3.985", "3.99", "3.93"}, {"tilted", "36.814", "36.81", "36.79"}},
};

TEST(SouthernPlanesTest, SydneysPlanesFaceTheEquator) {
  for (const SydneyCase& c : kCases) {
    for (const PlaneTotals& plane : {c.vertical, c.tilted}) {
      SCOPED_TRACE(::testing::Message()
                   << c.month << "/" << c.day << " tilt " << c.tilt << " " << plane.table);
      const std::string a = Report('a', c.month, c.day, c.tilt, plane.table);
      EXPECT_EQ(WordAfter(a, "plane is"), plane.day);
      const std::string box =
          Report('c', c.month, c.day, c.tilt, plane.table + std::string("-wave-band"));
      EXPECT_EQ(WordAfter(box, "Total▒"), plane.box_day);
      EXPECT_EQ(WordAfter(box, "Total▀"), plane.box_hours);
    }
  }
}

}  // namespace
}  // namespace orb::calc
