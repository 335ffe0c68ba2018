// The working of every row of the clear-day page: its steps recompute from its own values (an
// hour's tau_b from Hottel's constants, so a constant of the page that is not the model's
// shows), and its result is the cell of the row it opens from.
#include "zod/clear_day_working.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zod/working_cases.h"
#include "tests/zod/working_check.h"
#include "zod/clear_day_screen.h"
#include "zod/working_text.h"

namespace orb::zod {
namespace {

struct ClearCase {
  std::string name;
  params::ParamSet params;
  ZodSettings settings;
};

void PrintTo(const ClearCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<ClearCase> ClearCases() {
  params::ParamSet madison = testing::Site(43.0f, 89.4f, 90.0f);
  madison.Month() = 8;
  madison.Day() = 22;
  params::ParamSet sydney = testing::Site(-33.9f, -151.2f, -150.0f);
  sydney.Month() = 12;
  sydney.Day() = 15;
  params::ParamSet polar_night = testing::Site(80.0f, -15.0f, -15.0f);
  polar_night.Month() = 12;
  polar_night.Day() = 21;
  ZodSettings high;
  high.altitude = 2500.0f;
  high.climate = Climate::kSubarcticSummer;
  high.Kt = 0.9f;
  ZodSettings madison_settings;
  madison_settings.altitude = 270.0f;
  ZodSettings winter;
  winter.climate = Climate::kMidlatitudeWinter;
  return {{"delivered", testing::Delivered(), {}},
          {"madison_270_m", madison, madison_settings},
          {"sydney_winter_sky", sydney, winter},
          {"delivered_2500_m", testing::Delivered(), high},
          {"polar_night", polar_night, {}}};
}

class ClearDayWorkingTest : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearDayWorkingTest, EveryRowsStepsRecomputeToItsCell) {
  params::ParamSet p = GetParam().params;
  const ZodSettings& s = GetParam().settings;
  model::WorkingCopies w;
  params::MakeWorkingCopies(p, w);
  const TablePage page = ClearDayPage(w, p.Tilt(), s);
  for (size_t row = 0; row < page.rows.size(); ++row) {
    const TableRow& r = page.rows[row];
    SCOPED_TRACE(r.cells.empty() ? "blank" : r.cells[kClearLabel]);
    const std::optional<Working> k = ClearDayWorking(w, p.Tilt(), s, row);
    if (r.working.empty()) {
      EXPECT_FALSE(k);
      continue;
    }
    ASSERT_TRUE(k);
    EXPECT_EQ(k->id, r.working);
    const std::optional<Working> by_id = ClearDayWorkingFor(k->id, w, p.Tilt(), s);
    ASSERT_TRUE(by_id);
    EXPECT_EQ(by_id->result.text, k->result.text);
    EXPECT_EQ(testing::StepProblems(*k), std::vector<std::string>{});
    // The page's title line, title and date, fits the page's width, which cuts what is over.
    const std::string title = WorkingLines(*k).front().text;
    int width = 0;
    for (const char c : title) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_LE(width, kWorkingWidth) << title;
    ASSERT_FALSE(k->steps.empty());
    EXPECT_EQ(k->result.steps, std::vector<std::string>{k->steps.back().name});
    const ClearDayColumn column = row < 4                    ? kClearClearness
                                  : row < kClearFirstHourRow ? kClearGlobal
                                                             : kClearBeamTransmit;
    EXPECT_EQ(k->result.text, r.cells[column]);
  }
  EXPECT_FALSE(ClearDayWorking(w, p.Tilt(), s, page.rows.size()));
  EXPECT_FALSE(ClearDayWorkingFor("clear-hour-25", w, p.Tilt(), s));
  EXPECT_FALSE(ClearDayWorkingFor("constant-horizontal", w, p.Tilt(), s));
}

INSTANTIATE_TEST_SUITE_P(Sites, ClearDayWorkingTest, ::testing::ValuesIn(ClearCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orb::zod
