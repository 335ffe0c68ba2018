/*
 * Checks that the working ids on the rows of six table pages lead back to a working, and that a
 * working asked for as text comes with its page or with the reason there is none. The first test
 * builds the pages from one parameter set and looks up each id it meets; the second varies the
 * request and then the settings file in a temporary directory.
 */
#include "zod/working_lookup.h"

#include <gtest/gtest.h>

#include <variant>

#include "params/param_file.h"
#include "tests/support/temp_dir.h"
#include "zod/clear_day_screen.h"
#include "zod/compare_table.h"
#include "zod/ground_day.h"
#include "zod/ground_pages.h"
#include "zod/solar_constant_screen.h"
#include "zod/working_batch.h"
#include "zod/working_table.h"

namespace orb::zod {
namespace {

params::ParamSet Delivered() {
  params::ParamSet p;
  model::WorkingCopies w;
  params::ParamLoad(ORB_DELIVERED_DFT, p, w);
  return p;
}

// Every row a screen opens a working from names it by an id that `zod --working` finds, with
// the same page: its title and its result.
TEST(LabWorkingFor, EveryScreensRowsAreFoundByTheirIds) {
  // Both hemispheres, and a latitude beyond the polar circle, where the sun may not rise or set at
  // all on a day.
  for (const float lat : {40.5f, -33.9f, 80.0f}) {
    params::ParamSet p = Delivered();
    p.Lat() = lat;
    const ZodSettings s;
    model::WorkingCopies w;
    // Made after the latitude is changed, so that the pages built from w and those built from p
    // are for the same site.
    params::MakeWorkingCopies(p, w);
    std::vector<TablePage> pages = {
        ComparePage(MakeCompareTable(p, 2026)),
        ReportBWorkingTable(p, static_cast<int16_t>(p.Month()), static_cast<int16_t>(p.Day())),
        SolarConstantPage(w, p.Tilt(), p.SurfAz()), ClearDayPage(w, p.Tilt(), s)};
    const auto ground = ComputeGroundDay(p, GroundRequest{s.Kt, std::nullopt, s.Rho});
    ASSERT_TRUE(std::holds_alternative<GroundDay>(ground));
    pages.push_back(DiffuseFractionPage(std::get<GroundDay>(ground)));
    pages.push_back(TiltedHoursPage(std::get<GroundDay>(ground)));
    int found = 0;
    for (const TablePage& page : pages) {
      for (const TableRow& row : page.rows) {
        if (row.working.empty()) continue;
        const auto working = LabWorkingFor(row.working, p, s, params::kParamFileName);
        ASSERT_TRUE(working.has_value()) << page.title << ": " << row.working << " at " << lat;
        EXPECT_EQ(working->id, row.working);
        ++found;
      }
    }
    // Without a minimum the test would pass on pages whose rows name no working.
    EXPECT_GT(found, 40) << lat;
  }
}

TEST(WorkingOutputFor, ThePageAsTextOrWhyNot) {
  orb::testing::TempDir dir;
  CompareRequest request;
  request.param_file = ORB_DELIVERED_DFT;
  const CompareOutput page = WorkingOutputFor("sunset-hour-angle", request, dir.File("zod.dft"));
  EXPECT_EQ(page.problem, "");
  EXPECT_NE(page.text.find("111.745"), std::string::npos) << page.text;
  EXPECT_TRUE(page.text.ends_with("\n"));

  // The site options are read over the file, as for the other tables.
  request.overrides.Lat = -33.9f;
  EXPECT_EQ(
      WorkingOutputFor("sunset-hour-angle", request, dir.File("zod.dft")).text.find("111.745"),
      std::string::npos);

  const CompareOutput unknown = WorkingOutputFor("moon", request, dir.File("zod.dft"));
  EXPECT_TRUE(unknown.problem.starts_with("--working: \"moon\" is no working of this day ("))
      << unknown.problem;
  // Written last, because the calls above pass this same path and must not meet the bad value. The
  // id is a known one, so the problem reported is that of the file.
  orb::testing::WriteFile(dir.File("zod.dft"), "kt=3\r\n");
  EXPECT_EQ(WorkingOutputFor("declination", request, dir.File("zod.dft")).problem,
            dir.File("zod.dft") + ", line 1: \"3\" is out of range (0 to 1)");
}

}  // namespace
}  // namespace orb::zod
