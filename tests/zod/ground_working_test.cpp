// The Ground item's working pages: each row's page gives the digits of the row's cell, and its
// steps recompute to their stated values from the page's own inputs.
#include "zod/ground_working.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/param_file.h"
#include "runtime/trimming.h"
#include "tests/zod/working_check.h"
#include "zod/ground_pages.h"

namespace orb::zod {
namespace {

params::ParamSet At(float lat, float lloc, float lst, float month, float day, float tilt,
                    float az) {
  params::ParamSet p;
  model::WorkingCopies w;
  params::ParamLoad(ORB_DELIVERED_DFT, p, w);
  p.Lat() = lat;
  p.Lloc() = lloc;
  p.Lst() = lst;
  p.Month() = month;
  p.Day() = day;
  p.Tilt() = tilt;
  p.SurfAz() = az;
  return p;
}

// Every branch of the correlations (Kt at 0, 0.3, 0.5, 0.78, 1, Erbs in winter and summer), a
// measured total, a southern site and a plane turned off south.
TEST(GroundWorking, EveryRowsPageGivesItsCellAndItsStepsRecompute) {
  struct Case {
    params::ParamSet p;
    GroundRequest r;
  } cases[] = {
      {At(40.5f, 74.5f, 75.0f, 6, 21, 45.0f, 0.0f), {0.5f, {}, 0.2f}},
      {At(40.5f, 74.5f, 75.0f, 12, 21, 60.0f, 0.0f), {0.3f, {}, 0.7f}},
      {At(40.5f, 74.5f, 75.0f, 12, 21, 60.0f, 0.0f), {0.78f, {}, 0.2f}},
      {At(40.5f, 74.5f, 75.0f, 6, 21, 45.0f, 0.0f), {0.0f, {}, 0.2f}},
      {At(40.5f, 74.5f, 75.0f, 6, 21, 45.0f, 0.0f), {1.0f, {}, 0.2f}},
      {At(40.5f, 74.5f, 75.0f, 3, 20, 30.0f, 30.0f), {0.0f, 18.0f, 0.2f}},
      {At(-33.9f, -151.2f, -150.0f, 6, 21, 30.0f, 180.0f), {0.6f, {}, 0.2f}},
  };
  for (const Case& c : cases) {
    const GroundDay g = std::get<GroundDay>(ComputeGroundDay(c.p, c.r));
    const std::string name =
        std::to_string(g.month) + "/" + std::to_string(g.day) + " Kt " + std::to_string(g.Kt);
    struct Shown {
      TablePage page;
      size_t cell;  // the column the working gives
    };
    int pages = 0;
    for (const Shown& shown : {Shown{DiffuseFractionPage(g), 1}, Shown{TiltedHoursPage(g), 8}}) {
      for (const TableRow& row : shown.page.rows) {
        if (row.working.empty()) continue;
        const std::optional<Working> w = GroundWorking(g, row.working);
        ASSERT_TRUE(w) << name << " " << row.working;
        ++pages;
        EXPECT_EQ(runtime::Trimmed(w->result.text), row.cells[shown.cell]) << name << " " << w->id;
        EXPECT_EQ(testing::WorkingProblems(*w), std::vector<std::string>{}) << name << " " << w->id;
      }
    }
    EXPECT_EQ(pages, 4 + static_cast<int>(g.hours.size()) + 1) << name;
  }
  const GroundDay g =
      std::get<GroundDay>(ComputeGroundDay(At(40.5f, 74.5f, 75.0f, 6, 21, 45, 0), {}));
  EXPECT_FALSE(GroundWorking(g, "ground-hour-16"));
  EXPECT_FALSE(GroundWorking(g, "declination"));
}

}  // namespace
}  // namespace orb::zod
