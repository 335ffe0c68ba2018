// The year view in the loop: while the year plays the analemma grows with the date, each frame
// the marks from 1 January to it; paused, the whole year again with the date in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_front_end.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"
#include "vesper/vesper_loop.h"
#include "vesper/year_view.h"

namespace orb::vesper {
namespace {

constexpr int kViewRows = 24 * 14;  // the view's pixel rows; row 25 is the help line's

// The view's pixels and the scene at each frame shown while playing and at each wait for a key.
struct Seen {
  std::vector<uint8_t> view;
  VesperScene scene;
  bool playing;
};

class YearRecorder : public platform::HeadlessFrontEnd {
 public:
  YearRecorder(platform::Machine& machine, const Vesper& v)
      : HeadlessFrontEnd(machine, Typing::kEmptyPollBetweenKeys), machine_(machine), v_(v) {}
  void Show() override {
    HeadlessFrontEnd::Show();
    shown.push_back(Now());
  }
  void Sync(bool wait) override {
    if (wait) waits.push_back(Now());
    HeadlessFrontEnd::Sync(wait);
  }
  std::vector<Seen> shown, waits;

 private:
  Seen Now() const {
    const std::vector<uint8_t>& p = machine_.graphics.pixels();
    return {{p.begin(), p.begin() + static_cast<long>(machine_.graphics.width()) * kViewRows},
            v_.scene,
            v_.motion.playing};
  }
  platform::Machine& machine_;
  const Vesper& v_;
};

std::vector<uint8_t> YearView(const VesperSite& site, VesperScene scene, bool to_date) {
  platform::GraphicsScreen screen;
  screen.SetMode(platform::graphics_mode::kEga640);
  scene.marks_to_date = to_date;
  DrawYearView(screen, site, scene);
  return {screen.pixels().begin(),
          screen.pixels().begin() + static_cast<long>(screen.width()) * kViewRows};
}

TEST(VesperYearPlay, TheAnalemmaGrowsWhilePlayingAndIsWholeWhenPaused) {
  orb::testing::TempDir dir;
  platform::FixedClock clock{platform::DateTime{2026, 12, 30, 14, 5, 9, 0}};
  orb::testing::RecordingShell shell;
  platform::Machine machine(clock, shell, platform::Bios{});
  Vesper v{machine};
  v.param_path = dir.File("orb.dft");
  v.scene.year = 2026;
  v.scene.month = 2;
  v.scene.day = 1;
  v.date_given = true;
  orb::testing::WriteFile(v.param_path, orb::testing::ReadFile(ORB_DELIVERED_DFT));
  YearRecorder keys{machine, v};
  keys.Type("3");
  keys.Type(" ");
  keys.PassFrames(4);
  keys.Type(" ");
  keys.Type("q");
  RunVesper(v);
  const VesperSite site = SiteFrom(v.params);

  ASSERT_GE(keys.shown.size(), 3u);
  for (size_t i = 0; i < keys.shown.size(); ++i) {
    const Seen& s = keys.shown[i];
    SCOPED_TRACE("frame " + std::to_string(i) + " on " + std::to_string(s.scene.month) + "/" +
                 std::to_string(s.scene.day));
    ASSERT_TRUE(s.playing);
    EXPECT_TRUE(s.view == YearView(site, s.scene, true));
    EXPECT_FALSE(s.view == YearView(site, s.scene, false));
  }
  // Before play, and after the pause, the whole year.
  ASSERT_GE(keys.waits.size(), 3u);
  const Seen& before = keys.waits[1];
  const Seen& paused = keys.waits.back();
  EXPECT_FALSE(paused.playing);
  EXPECT_GT(paused.scene.day + 31 * paused.scene.month, 1 + 31 * 2);  // it played on
  EXPECT_TRUE(before.view == YearView(site, before.scene, false));
  EXPECT_TRUE(paused.view == YearView(site, paused.scene, false));
}

}  // namespace
}  // namespace orb::vesper
