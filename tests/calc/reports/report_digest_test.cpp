// The reports at sites whose planes face south, as they have always been printed: every text
// and CSV number of the four reports at the equator and north of it, and the horizontal
// tables and the solar angles south of it, held by digests.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calc/batch_report.h"
#include "tests/calc/reports/batch_cases.h"
#include "tests/support/digest.h"

namespace orb::calc {
namespace {

using testing::Batch;

struct SiteCase {
  const char* name;
  float lat, lon, std_lon, tilt, az;
  std::vector<std::pair<char, std::string>> reports;  // report and table ("" for all)
  uint64_t digest;
};

const std::vector<std::pair<char, std::string>> kAll = {{'a', ""}, {'b', ""}, {'c', ""}, {'d', ""}};
// South of the equator: what does not depend on which way the planes face.
const std::vector<std::pair<char, std::string>> kFacingFree = {{'a', "day"},
                                                               {'a', "ground"},
                                                               {'a', "horizontal"},
                                                               {'a', "horizontal-sums"},
                                                               {'a', "vertical-sums"},
                                                               {'a', "tilted-sums"},
                                                               {'b', ""},
                                                               {'c', "day"},
                                                               {'c', "horizontal"},
                                                               {'c', "horizontal-wave-band"},
                                                               {'d', ""}};

const SiteCase kSites[] = {
    {"Equator", 0.0f, -36.8f, -45.0f, 45.0f, 0.0f, kAll, 0xc6dfea58ada0b5ea},
    {"EquatorFacingNorth", 0.0f, 78.5f, 75.0f, 20.0f, 180.0f, kAll, 0x362994bca53b8eb6},
    {"Tropic", 10.0f, -77.0f, -75.0f, 10.0f, 0.0f, kAll, 0xacf25e2791da21a8},
    {"Sydney mirrored", 33.9f, -151.2f, -150.0f, 30.0f, 0.0f, kAll, 0x20a0381f63f5f473},
    {"Delivered", 40.5f, 74.5f, 75.0f, 45.0f, 0.0f, kAll, 0xa7c979362a7c163b},
    {"SteepEast", 40.5f, 74.5f, 75.0f, 80.0f, -90.0f, kAll, 0xd5cacedd0c4623fa},
    {"PolarCircle", 66.6f, -25.0f, -30.0f, 60.0f, 30.0f, kAll, 0x55ed819ec0c60809},
    {"HighArctic", 80.0f, -15.0f, -15.0f, 90.0f, 0.0f, kAll, 0x5989b77595ed20da},
    {"Sydney", -33.9f, -151.2f, -150.0f, 30.0f, 180.0f, kFacingFree, 0x3136172c302f7813},
    {"Antarctic", -75.0f, -165.0f, -180.0f, 45.0f, 0.0f, kFacingFree, 0x309d58892ffaae9c},
};

// Four days of the year: the equinoxes and the solstices.
const std::pair<int, int> kDates[] = {{3, 21}, {6, 21}, {9, 23}, {12, 21}};

uint64_t DigestOf(const SiteCase& site) {
  uint64_t h = orb::testing::Digest("");
  for (const auto& [month, day] : kDates) {
    testing::ParamCase c{site.name,
                         {{1, site.lat},
                          {2, site.lon},
                          {3, site.std_lon},
                          {4, static_cast<float>(month)},
                          {5, static_cast<float>(day)},
                          {6, site.tilt},
                          {7, site.az}},
                         {},
                         {}};
    for (const auto& [report, table] : site.reports) {
      for (const ReportFormat format : {ReportFormat::kText, ReportFormat::kCsv}) {
        BatchReport job;
        job.report = report;
        job.table = table;
        job.format = format;
        h = orb::testing::Digest(Batch(testing::Params(c), job), h);
      }
    }
  }
  return h;
}

TEST(ReportDigestTest, PlanesFacingSouthPrintWhatTheyAlwaysHave) {
  for (const SiteCase& site : kSites) {
    const uint64_t digest = DigestOf(site);
    EXPECT_EQ(digest, site.digest) << site.name << ": " << orb::testing::DigestHex(digest);
  }
}

}  // namespace
}  // namespace orb::calc
