// The times VESPER prints that the calculator prints too, held to report d's own digits: its
// day table's sunrise, sunset, solar noon and day length, and its hour table's solar times, at
// sites of both hemispheres, the equator, a polar day and night, with daylight saving, and on
// days whose single-precision time lies a hair from a whole minute. The precise sun's times are
// cut to the minute as the report cuts the package's.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calc/batch_report.h"
#include "calc/column_names.h"
#include "params/param_set.h"
#include "platform/graphics_screen.h"
#include "tests/vesper/vesper_test_site.h"
#include "vesper/gnomon_view.h"
#include "vesper/sky_view.h"
#include "vesper/sun_track.h"
#include "vesper/year_view.h"

namespace orb::vesper {

void PrintTo(const HourMinute& t, std::ostream* os) {
  *os << t.hour << ':' << (t.minute < 10 ? "0" : "") << t.minute;
}

namespace {

using platform::GraphicsScreen;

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
  params::ParamSet p = testing::TestSiteParams(c.lat, c.lloc, c.lst, c.dst_start, c.dst_end);
  p.Month() = static_cast<float>(c.month);
  p.Day() = static_cast<float>(c.day);
  return p;
}

VesperScene SceneOf(const SiteCase& c, SunSource source, double clock_minutes) {
  VesperScene scene;
  scene.source = source;
  scene.year = 2026;
  scene.month = c.month;
  scene.day = c.day;
  scene.clock_minutes = clock_minutes;
  return scene;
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

// The report's clock within the day, as a picture shows a clock.
HourMinute WithinTheDay(HourMinute t) {
  t.hour = ((t.hour % 24) + 24) % 24;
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

// The hh:mm printed after label on the screen's text; none if no row holds label.
std::optional<HourMinute> PrintedAfter(const GraphicsScreen& s, const std::string& label) {
  static const std::regex kClock("([0-9]{1,2}):([0-9]{2})");
  for (int row = 1; row <= GraphicsScreen::kRows; ++row) {
    std::string text;
    for (int col = 1; col <= GraphicsScreen::kCols; ++col) {
      text += static_cast<char>(s.TextAt(row, col).ch);
    }
    const size_t at = text.find(label);
    if (at == std::string::npos) continue;
    const std::string after = text.substr(at + label.size());
    std::smatch m;
    if (!std::regex_search(after, m, kClock)) return std::nullopt;
    return HourMinute{std::stoi(m[1]), std::stoi(m[2])};
  }
  return std::nullopt;
}

// A clock hour cut to the minute, within the day.
HourMinute CutClock(double hours) {
  const long minutes = static_cast<long>(std::floor(hours * 60.0));
  const long in_day = ((minutes % 1440) + 1440) % 1440;
  return {static_cast<int>(in_day / 60), static_cast<int>(in_day % 60)};
}

struct SkyTimes {
  std::optional<HourMinute> rise, set, noon;
};

SkyTimes SkyTimesOf(const SiteCase& c, SunSource source) {
  GraphicsScreen screen;
  screen.SetMode(platform::graphics_mode::kEga640);
  DrawSkyView(screen, SiteFrom(ParamsOf(c)), SceneOf(c, source, 10 * 60));
  return {PrintedAfter(screen, "Sun rise"), PrintedAfter(screen, "Sun set"),
          PrintedAfter(screen, "Sol.noon")};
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

// The sky prints the package's sunrise, sunset and solar noon as report d does; on a polar day
// or night it says so in place of a sunrise and sunset the sun does not make.
TEST(PrintedTimes, SkyViewPrintsReportDsSunriseSunsetAndNoon) {
  for (const SiteCase& c : kSites) {
    SCOPED_TRACE(c.name);
    const ReportDay report = ReportDayOf(c);
    const SkyTimes sky = SkyTimesOf(c, SunSource::kPackage);
    const SunDayTrack track =
        TrackOfDay(SiteFrom(ParamsOf(c)), SunSource::kPackage, 2026, c.month, c.day);
    if (track.kind == model::DaylightKind::kRiseAndSet) {
      EXPECT_EQ(sky.rise, WithinTheDay(report.rise));
      EXPECT_EQ(sky.set, WithinTheDay(report.set));
    } else {
      EXPECT_EQ(sky.rise, std::nullopt);
      EXPECT_EQ(sky.set, std::nullopt);
    }
    EXPECT_EQ(sky.noon, WithinTheDay(report.noon));
  }
}

// The year view's day length of the date is report d's, polar days and nights among them.
TEST(PrintedTimes, YearViewPrintsReportDsDayLength) {
  for (const SiteCase& c : kSites) {
    SCOPED_TRACE(c.name);
    GraphicsScreen screen;
    screen.SetMode(platform::graphics_mode::kEga640);
    VesperScene scene = SceneOf(c, SunSource::kPackage, 12 * 60);
    scene.view = VesperView::kYear;
    DrawYearView(screen, SiteFrom(ParamsOf(c)), scene);
    EXPECT_EQ(PrintedAfter(screen, "Day length"), ReportDayOf(c).length);
  }
}

// The precise sun's sunrise, sunset and noon, in double, are cut to the minute as the report
// cuts the package's.
TEST(PrintedTimes, SkyViewCutsThePreciseSunsTimesToTheMinute) {
  for (const SiteCase& c : kSites) {
    SCOPED_TRACE(c.name);
    const SkyTimes sky = SkyTimesOf(c, SunSource::kPrecise);
    const SunDayTrack track =
        TrackOfDay(SiteFrom(ParamsOf(c)), SunSource::kPrecise, 2026, c.month, c.day);
    if (track.kind == model::DaylightKind::kRiseAndSet) {
      EXPECT_EQ(sky.rise, CutClock(track.rise));
      EXPECT_EQ(sky.set, CutClock(track.set));
    }
    EXPECT_EQ(sky.noon, CutClock(track.noon));
  }
}

// At each clock time of report d's hour table, the sky and the gnomon print the solar time of
// its row.
TEST(PrintedTimes, SolarTimeAtTheHourTablesRowsIsTheRows) {
  for (const SiteCase& c : kSites) {
    SCOPED_TRACE(c.name);
    const VesperSite site = SiteFrom(ParamsOf(c));
    const CsvTable rows = ReportD(c, "solar-angles");
    for (size_t r = 0; r < rows.records.size(); ++r) {
      const int hhmm = std::stoi(rows.Field(r, calc::column::kLocalTime));
      SCOPED_TRACE(hhmm);
      const int hour = hhmm / 100;
      const int minutes = (hour * 60) + (hhmm % 100);
      const VesperScene scene = SceneOf(c, SunSource::kPackage, minutes);
      const HourMinute want = WithinTheDay(ReportClock(rows.Field(r, calc::column::kSolarTime)));
      GraphicsScreen screen;
      screen.SetMode(platform::graphics_mode::kEga640);
      DrawSkyView(screen, site, scene);
      EXPECT_EQ(PrintedAfter(screen, "Solar time"), want) << "sky";
      DrawGnomonView(screen, site, scene);
      EXPECT_EQ(PrintedAfter(screen, "Solar time"), want) << "gnomon";
    }
  }
}

}  // namespace
}  // namespace orb::vesper
