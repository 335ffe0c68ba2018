// zod --working takes --year for the precise sun's pages: the page is the Compare cell of that
// year; without a year of its own it takes the settings' or the current one.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "params/param_file.h"
#include "tests/support/temp_dir.h"
#include "zod/compare_table.h"
#include "zod/working_batch.h"
#include "zod/zod_command_line.h"

namespace orb::zod {
namespace {

TEST(WorkingYear, TheCommandLineTakesAYearForAWorking) {
  const auto parsed = ParseZodCommand({"--working", "precise-declination", "--year", "1990"});
  const auto* command = std::get_if<ZodCommand>(&parsed);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->action, ZodCommand::Action::kWorking);
  EXPECT_EQ(command->compare.year, 1990);
}

TEST(WorkingYear, ThePrecisePageIsThatOfTheYearAsked) {
  orb::testing::TempDir dir;
  CompareRequest request;
  request.param_file = ORB_DELIVERED_DFT;
  params::ParamSet p;
  model::WorkingCopies w;
  params::ParamLoad(ORB_DELIVERED_DFT, p, w);
  // The two years' cells differ: the sun's place on a date drifts over the decades.
  ASSERT_NE(ComparePage(MakeCompareTable(p, 1990)).rows.at(0).cells.at(4),
            ComparePage(MakeCompareTable(p, 2026)).rows.at(0).cells.at(4));
  for (const int year : {1990, 2026}) {
    request.year = year;
    const CompareOutput page =
        WorkingOutputFor("precise-declination", request, dir.File("zod.dft"), 2026);
    ASSERT_EQ(page.problem, "");
    const std::string cell = ComparePage(MakeCompareTable(p, year)).rows.at(0).cells.at(4);
    EXPECT_NE(page.text.find("Result      " + cell + " degree"), std::string::npos) << year << "\n"
                                                                                    << page.text;
  }
  // No year at all: no precise page, and the message says so by the ids it lists.
  request.year.reset();
  EXPECT_NE(WorkingOutputFor("precise-declination", request, dir.File("zod.dft")).problem, "");
}

}  // namespace
}  // namespace orb::zod
