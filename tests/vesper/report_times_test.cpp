// The day's times VESPER prints that the calculator prints too, held to report d's own digits
// (its day table's sunrise, sunset, solar noon and day length), at sites of both hemispheres, the
// equator, a polar day and night, with daylight saving, and on days whose single-precision time
// lies a hair from a whole minute.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/batch_report.h"
#include "calc/column_names.h"
#include "params/param_set.h"
#include "vesper/sun_track.h"

namespace orb::vesper {

void PrintTo(const HourMinute& t, std::ostream* os) {
  *os << t.hour << ':' << (t.minute < 10 ? "0" : "") << t.minute;
}

namespace {

struct SiteCase {
  const char* name;
  float lat, lloc, lst;
  int month, day;
  int dst_start = 0, dst_end = 0;  // daylight saving over these day numbers when above 0
};

const SiteCase kSites[] = {
    {"new_york_june", 40.75f, 73.98f, 75.0f, 6, 21},
    {"new_york_july_dst", 40.75f, 73.98f, 75.0f, 7, 4, 70, 310},
    {"sydney_december_dst", -33.87f, -151.21f, -150.0f, 12, 21, 280, 365},
    {"quito_september", -0.18f, 78.47f, 75.0f, 9, 23},
    {"tromso_polar_day_dst", 69.65f, -18.96f, -15.0f, 6, 21, 80, 300},
    {"mcmurdo_polar_night", -77.85f, -166.67f, -180.0f, 6, 21},
    // Sunset or sunrise in single precision a hair either side of a whole minute, which the
    // same hours in double put on the minute's other side.
    {"sunset_just_before_the_minute", 44.1f, 114.4f, 120.0f, 1, 26},
    {"sunset_on_the_minute", -7.0f, 90.7f, 90.0f, 2, 23},
    {"sunrise_on_the_minute_dst", -28.9f, 90.7f, 90.0f, 5, 28, 90, 300},
    // A sunset hour angle of 128.5 degree: 17 h 8 min in double, a hair less in single.
    {"day_length_just_below_the_minute", 58.7f, 0.0f, 0.0f, 5, 24},
};

params::ParamSet ParamsOf(const SiteCase& c) {
  params::ParamSet p;
  params::ParamDefaults(p);
  p.Lat() = c.lat;
  p.Lloc() = c.lloc;
  p.Lst() = c.lst;
  p.Month() = static_cast<float>(c.month);
  p.Day() = static_cast<float>(c.day);
  p.DstOn() = c.dst_start > 0 ? 1.0f : 0.0f;
  p.DstStart() = static_cast<float>(c.dst_start);
  p.DstEnd() = static_cast<float>(c.dst_end);
  return p;
}

// One table of report d as its CSV gives it: the header's names and the records' fields.
struct CsvTable {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> records;
  const std::string& Field(size_t record, const std::string& name) const {
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return records.at(record).at(i);
    }
    ADD_FAILURE() << "no column " << name;
    return names.front();
  }
};

std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, ',')) fields.push_back(field);
  // The records end in CR LF.
  if (!fields.empty() && fields.back().ends_with('\r')) fields.back().pop_back();
  return fields;
}

CsvTable ReportD(const SiteCase& c, const char* table) {
  calc::BatchReport job;
  job.report = 'd';
  job.format = calc::ReportFormat::kCsv;
  job.table = table;
  std::string out;
  calc::AppendBatchReport(ParamsOf(c), job, out);
  std::stringstream in(out);
  std::string line;
  CsvTable t;
  std::getline(in, line);
  t.names = CsvFields(line);
  while (std::getline(in, line) && !line.empty()) t.records.push_back(CsvFields(line));
  return t;
}

// "h:mm" of the CSV.
HourMinute ReportClock(const std::string& text) {
  HourMinute t;
  EXPECT_EQ(std::sscanf(text.c_str(), "%d:%d", &t.hour, &t.minute), 2) << text;
  return t;
}

struct ReportDay {
  HourMinute rise, set, noon, length;
};

ReportDay ReportDayOf(const SiteCase& c) {
  const CsvTable day = ReportD(c, "day");
  return {ReportClock(day.Field(0, calc::column::kSunrise)),
          ReportClock(day.Field(0, calc::column::kSunset)),
          ReportClock(day.Field(0, calc::column::kSolarNoon)),
          ReportClock(day.Field(0, calc::column::kDayLength))};
}

TEST(PrintedTimes, PackageDayHasReportDsDigits) {
  for (const SiteCase& c : kSites) {
    SCOPED_TRACE(c.name);
    const ReportDay report = ReportDayOf(c);
    const SunDayTrack track =
        TrackOfDay(SiteFrom(ParamsOf(c)), SunSource::kPackage, 2026, c.month, c.day);
    EXPECT_EQ(track.printed.rise, report.rise);
    EXPECT_EQ(track.printed.set, report.set);
    EXPECT_EQ(track.printed.noon, report.noon);
    EXPECT_EQ(track.printed.length, report.length);
  }
}

}  // namespace
}  // namespace orb::vesper
