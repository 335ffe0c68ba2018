// The reports at sites whose planes face south, as they have always been printed: every text
// and CSV number of the four reports at the equator and north of it, and the horizontal
// tables and the solar angles south of it, held by digests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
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
    {"Equator", 0.0f, -36.8f, -45.0f, 45.0f, 0.0f, kAll, 0xcfe11c3717ceaeca},
    {"EquatorFacingNorth", 0.0f, 78.5f, 75.0f, 20.0f, 180.0f, kAll, 0x1b1d2668512cf91e},
    {"Tropic", 10.0f, -77.0f, -75.0f, 10.0f, 0.0f, kAll, 0x8b5ca36ab6189aa8},
    {"Sydney mirrored", 33.9f, -151.2f, -150.0f, 30.0f, 0.0f, kAll, 0x100974a71e7a39e7},
    {"Delivered", 40.5f, 74.5f, 75.0f, 45.0f, 0.0f, kAll, 0x47e57ed571e7385f},
    {"SteepEast", 40.5f, 74.5f, 75.0f, 80.0f, -90.0f, kAll, 0x117a70e08d237462},
    {"PolarCircle", 66.6f, -25.0f, -30.0f, 60.0f, 30.0f, kAll, 0x82ba5d9cad5a8c89},
    {"HighArctic", 80.0f, -15.0f, -15.0f, 90.0f, 0.0f, kAll, 0xa7a2e0873cab9c76},
    {"Sydney", -33.9f, -151.2f, -150.0f, 30.0f, 180.0f, kFacingFree, 0xe1084493f200ecfb},
    {"Antarctic", -75.0f, -165.0f, -180.0f, 45.0f, 0.0f, kFacingFree, 0x235aeaa2a12f3194},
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
    char hex[24];
    std::snprintf(hex, sizeof hex, "0x%016llx", static_cast<unsigned long long>(digest));
    EXPECT_EQ(digest, site.digest) << site.name << ": " << hex;
  }
}

}  // namespace
}  // namespace orb::calc
