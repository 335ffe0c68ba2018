// vesper's start-up options on a headless VESPER read from the delivered orb.dft (New York,
// 21 June): what they give holds from the first frame, orb.dft's date included; what they
// leave out comes from orb.dft and the program's own start.
#include "vesper/vesper_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"

namespace orb::vesper {
namespace {

TEST(VesperStart, TheOptionsGivenHoldFromTheFirstFrame) {
  struct Case {
    std::vector<std::string> args;
    VesperView view;
    int month, day;
    double clock_minutes;
    bool loop;
  };
  const Case cases[] = {
      {{}, VesperView::kSky, 6, 21, 12 * 60, false},
      {{"--view", "gnomon", "--date", "12/24", "--time", "6:15", "--loop"},
       VesperView::kGnomon,
       12,
       24,
       6 * 60 + 15,
       true},
      {{"--time", "9:00"}, VesperView::kSky, 6, 21, 9 * 60, false},
  };
  for (const Case& c : cases) {
    std::string text;
    for (const std::string& a : c.args) text += a + " ";
    orb::testing::TempDir dir;
    // Under a name of its own: the run reads the file the options name.
    const std::string param_path = dir.File("site.dft");
    orb::testing::WriteFile(param_path, orb::testing::ReadFile(ORB_DELIVERED_DFT));
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--param-file", param_path});
    const auto parsed = ParseVesperCommand(args, 2026);
    ASSERT_TRUE(std::holds_alternative<VesperCommand>(parsed)) << text;

    orb::testing::TestMachine m;
    Vesper v(m.machine);
    ApplyStartOptions(std::get<VesperCommand>(parsed), v);
    m.keys.Type("q");
    RunVesper(v);
    EXPECT_EQ(v.param_path, param_path) << text;
    EXPECT_FLOAT_EQ(v.site.working.LatW, 40.5f) << text;
    EXPECT_EQ(v.scene.view, c.view) << text;
    EXPECT_EQ(v.scene.month, c.month) << text;
    EXPECT_EQ(v.scene.day, c.day) << text;
    EXPECT_DOUBLE_EQ(v.scene.clock_minutes, c.clock_minutes) << text;
    EXPECT_EQ(v.scene.year, 2026) << text;
    EXPECT_EQ(v.motion.loop_at_end, c.loop) << text;
  }
}

}  // namespace
}  // namespace orb::vesper
