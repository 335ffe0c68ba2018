// Graphs f to i where their planes face south, as they have always been drawn: each picture's
// pixels and text cells held by a digest, at the equator and north of it, and the horizontal
// curves of graph g south of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "tests/graphs/graphics_probe.h"
#include "tests/graphs/year_graph_items.h"
#include "tests/support/digest.h"

namespace orb::graphs {
namespace {

struct GraphCase {
  const char* name;
  int GraphNo;
  float lat, tilt;          // graph f: the site
  float low, step, curves;  // graphs g to i: the latitude range
  uint64_t digest;
};

const GraphCase kGraphs[] = {
    {"f at the equator", kSiteYearGraph, 0.0f, 45.0f, 0, 0, 0, 0xced97c2abea676b6},
    {"f at 10", kSiteYearGraph, 10.0f, 10.0f, 0, 0, 0, 0x98bdcb845b352c35},
    {"f at 33.9", kSiteYearGraph, 33.9f, 30.0f, 0, 0, 0, 0xfcccd325d77c6cfe},
    {"f delivered", kSiteYearGraph, 40.5f, 45.0f, 0, 0, 0, 0xff75e9edb37b9ec8},
    {"f at 66.6", kSiteYearGraph, 66.6f, 90.0f, 0, 0, 0, 0x03a1ab701ad4b36e},
    {"g delivered range", kHorizontalLatitudes, 0, 45.0f, 0.0f, 10.0f, 5.0f, 0xb965346ddbf3e00c},
    {"g north", kHorizontalLatitudes, 0, 45.0f, 5.0f, 20.0f, 5.0f, 0x8a79fd3893532293},
    {"g south", kHorizontalLatitudes, 0, 45.0f, -80.0f, 20.0f, 9.0f, 0x6b56d47d20ca98eb},
    {"h delivered range", kVerticalLatitudes, 0, 45.0f, 0.0f, 10.0f, 5.0f, 0xa5634cc3cf16595b},
    {"h north", kVerticalLatitudes, 0, 45.0f, 5.0f, 20.0f, 5.0f, 0xb0fc282d36e9a781},
    {"h at 0 and 33.9", kVerticalLatitudes, 0, 45.0f, 0.0f, 33.9f, 2.0f, 0xd8e6c46e6e23ed09},
    {"i delivered range", kTiltedLatitudes, 0, 45.0f, 0.0f, 10.0f, 5.0f, 0xf97c682edfb1b9df},
    {"i north", kTiltedLatitudes, 0, 30.0f, 5.0f, 20.0f, 5.0f, 0xc052b7567b8f8264},
    {"i at 0 and 33.9", kTiltedLatitudes, 0, 30.0f, 0.0f, 33.9f, 2.0f, 0x9b9b2e2aa1ce2c65},
};

uint64_t DigestOf(const GraphCase& c) {
  orb::testing::GraphsFixture f;
  f.g.GraphNo = c.GraphNo;
  f.g.params.Tilt() = c.tilt;
  if (c.GraphNo == kSiteYearGraph) {
    f.SetSite(c.lat, 6, 21);
    for (int k = 0; k < 3 * 365 / 2 + 1; ++k) f.t.keys.TypeAhead({});  // the curves' polls
    f.t.keys.TypeText("end");
    DrawGraphNo(f.g);
  } else {
    f.g.params.LatLow() = c.low;
    f.g.params.LatStep() = c.step;
    f.g.params.LatCurves() = c.curves;
    EXPECT_THROW(DrawGraphNo(f.g), platform::ScriptEnded);  // at the closing wait
  }
  const auto& s = f.screen();
  const auto& pixels = s.pixels();
  uint64_t h = orb::testing::Digest(
      std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size()));
  for (int row = 1; row <= s.rows(); ++row) {
    h = orb::testing::Digest(orb::testing::CellText(s, row, 1, s.cols()), h);
  }
  return h;
}

TEST(YearRadiationDigest, PlanesFacingSouthAreDrawnAsTheyAlwaysHaveBeen) {
  for (const GraphCase& c : kGraphs) {
    const uint64_t digest = DigestOf(c);
    EXPECT_EQ(digest, c.digest) << c.name << ": " << orb::testing::DigestHex(digest);
  }
}

}  // namespace
}  // namespace orb::graphs
