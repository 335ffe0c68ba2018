// VESPER's loop on a headless machine whose script passes frames as a fake clock: the frames
// shown for a script of keys and frame ticks, the same on every run; play stopping at sunset or
// looping to sunrise; a paused key wait that draws nothing new for a key that changes nothing;
// and the start-up's parameter file.
#include "vesper/vesper_loop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/headless_front_end.h"
#include "platform/keys.h"
#include "runtime/program_end.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"
#include "vesper/sun_track.h"

namespace orb::vesper {
namespace {

namespace keys = platform::keys;

uint64_t PixelHash(const std::vector<uint8_t>& pixels) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (uint8_t p : pixels) hash = (hash ^ p) * 1099511628211ull;
  return hash;
}

// What the user saw: each frame shown while playing, and the screen at each wait for a key.
struct SeenFrame {
  uint64_t pixels;
  uint64_t revision;
  double clock_minutes;
  bool playing;
  bool operator==(const SeenFrame&) const = default;
};

class FrameRecorder : public platform::HeadlessFrontEnd {
 public:
  FrameRecorder(platform::Machine& machine, const Vesper& v)
      : HeadlessFrontEnd(machine, Typing::kEmptyPollBetweenKeys), machine_(machine), v_(v) {}
  void Show() override {
    HeadlessFrontEnd::Show();
    Note(shown);
  }
  void Sync(bool wait) override {
    if (wait) Note(waits);
    HeadlessFrontEnd::Sync(wait);
  }
  std::vector<SeenFrame> shown;
  std::vector<SeenFrame> waits;

 private:
  void Note(std::vector<SeenFrame>& into) {
    into.push_back({PixelHash(machine_.graphics.pixels()), machine_.graphics.revision(),
                    v_.scene.clock_minutes, v_.motion.playing});
  }
  platform::Machine& machine_;
  const Vesper& v_;
};

// VESPER on the delivered orb.dft (New York, 21 June) at 2026.
struct VesperRun {
  explicit VesperRun(platform::Bios bios = {}) : machine(clock, shell, bios) {
    v.param_path = dir.File("orb.dft");
    v.scene.year = 2026;
    orb::testing::WriteFile(v.param_path, orb::testing::ReadFile(ORB_DELIVERED_DFT));
  }
  orb::testing::TempDir dir;
  platform::FixedClock clock{platform::DateTime{2026, 12, 30, 14, 5, 9, 0}};
  orb::testing::RecordingShell shell;
  platform::Machine machine;
  Vesper v{machine};
  FrameRecorder keys{machine, v};
};

void TypeTheScript(FrameRecorder& keys) {
  keys.Type(" ");
  keys.PassFrames(3);
  keys.Type(keys::kRight);  // while playing: acts on the next frame
  keys.PassFrames(2);
  keys.Type("2");
  keys.PassFrames(2);
  keys.Type("+");
  keys.PassFrames(2);
  keys.Type(" ");
  keys.Type(keys::kCtrlLeft);
  keys.Type("3");
  keys.Type("q");
}

TEST(VesperLoop, AScriptOfKeysAndFramesShowsTheSameFramesEveryTime) {
  for (const platform::Bios bios : {platform::Bios{}, orb::testing::TestMachine::Mono()}) {
    std::vector<SeenFrame> first;
    for (int run = 0; run < 2; ++run) {
      VesperRun r(bios);
      TypeTheScript(r.keys);
      RunVesper(r.v);
      EXPECT_EQ(r.keys.keys_left(), 0u);
      std::vector<SeenFrame> seen = r.keys.shown;
      seen.insert(seen.end(), r.keys.waits.begin(), r.keys.waits.end());
      for (SeenFrame& s : seen) s.revision = 0;  // a count of drawing calls, not the picture
      if (run == 0) {
        first = seen;
      } else {
        EXPECT_EQ(seen, first);
      }
    }
    // Played from noon at 5 minutes a frame; Right during the fourth frame's time puts the fifth
    // 10 minutes further on, the gnomon comes with the seventh, and + makes it 10 minutes a
    // frame from the ninth: every frame moved on and was shown.
    ASSERT_GE(first.size(), 10u);
    const std::vector<double> clock = {720, 725, 730, 735, 750, 755, 760, 765, 775};
    for (size_t i = 0; i < clock.size(); ++i) {
      EXPECT_DOUBLE_EQ(first[i].clock_minutes, clock[i]) << i;
      EXPECT_TRUE(first[i].playing) << i;
      if (i > 0) {
        EXPECT_NE(first[i].pixels, first[i - 1].pixels) << i;
      }
    }
  }
}

TEST(VesperLoop, PlayStopsAtSunsetAndWaitsForAKey) {
  VesperRun r;
  r.v.scene.clock_minutes = 19 * 60;
  r.v.date_given = true;  // 21 June, as orb.dft's
  r.keys.Type(" ");
  r.keys.PassFrames(100);
  r.keys.Type("q");
  RunVesper(r.v);
  const VesperSite site = SiteFrom(r.v.params);
  const double sunset = TrackOfDay(site, SunSource::kPackage, 2026, 6, 21).set * 60.0;
  ASSERT_GT(sunset, 19 * 60 + 10);
  EXPECT_FALSE(r.v.motion.playing);
  EXPECT_DOUBLE_EQ(r.v.scene.clock_minutes, sunset);
  // Each frame to sunset was shown, and then no more: the frames left passed during the wait.
  ASSERT_FALSE(r.keys.shown.empty());
  EXPECT_LT(r.keys.shown.size(), 30u);
  EXPECT_LT(r.keys.shown.back().clock_minutes, sunset);
  EXPECT_DOUBLE_EQ(r.keys.waits.back().clock_minutes, sunset);
  EXPECT_FALSE(r.keys.waits.back().playing);
}

TEST(VesperLoop, WithTheLoopOnPlayStartsTheDayAgainAtSunrise) {
  VesperRun r;
  r.v.scene.clock_minutes = 19 * 60;
  r.keys.Type("l");
  r.keys.Type(" ");
  r.keys.PassFrames(40);
  // The script ends while it plays: the next frame's wait ends the run.
  EXPECT_THROW(RunVesper(r.v), platform::ScriptEnded);
  const VesperSite site = SiteFrom(r.v.params);
  const SunDayTrack day = TrackOfDay(site, SunSource::kPackage, 2026, 6, 21);
  EXPECT_TRUE(r.v.motion.playing);
  bool wrapped = false;
  for (size_t i = 1; i < r.keys.shown.size(); ++i) {
    EXPECT_LE(r.keys.shown[i].clock_minutes, day.set * 60.0);
    if (r.keys.shown[i].clock_minutes < r.keys.shown[i - 1].clock_minutes) {
      EXPECT_DOUBLE_EQ(r.keys.shown[i].clock_minutes, day.rise * 60.0);
      wrapped = true;
    }
  }
  EXPECT_TRUE(wrapped);
}

// Paused, a key that changes nothing draws nothing: the screen at the next wait is the one
// shown before, not even drawn again.
TEST(VesperLoop, AKeyThatChangesNothingDrawsNothing) {
  VesperRun r;
  r.keys.Type({"x", "1", keys::kUp, "q"});
  RunVesper(r.v);
  ASSERT_EQ(r.keys.waits.size(), 4u);
  EXPECT_EQ(r.keys.waits[1].revision, r.keys.waits[0].revision);  // x
  EXPECT_EQ(r.keys.waits[2].revision, r.keys.waits[1].revision);  // 1: the sky already
  EXPECT_NE(r.keys.waits[3].pixels, r.keys.waits[2].pixels);      // Up: the next day
  EXPECT_TRUE(r.keys.shown.empty());
  EXPECT_EQ(r.v.scene.day, 22);
}

TEST(VesperLoop, StartsInTheAdaptersGraphicsModeOnOrbDftsDate) {
  VesperRun r(orb::testing::TestMachine::Mono());
  r.keys.Type("q");
  RunVesper(r.v);
  EXPECT_EQ(r.machine.screen_mode(), platform::graphics_mode::kMono720);
  EXPECT_EQ(r.v.scene.month, 6);
  EXPECT_EQ(r.v.scene.day, 21);
  EXPECT_FLOAT_EQ(r.v.site.working.LatW, 40.5f);
  EXPECT_EQ(r.machine.graphics.TextAt(25, 1).ch, 'S');  // the help line
}

TEST(VesperLoop, AMissingOrShortParameterFileEndsTheProgram) {
  VesperRun r;
  r.v.param_path = r.dir.File("none.dft");
  try {
    RunVesper(r.v);
    ADD_FAILURE() << "no end";
  } catch (const runtime::ProgramEnd& end) {
    EXPECT_EQ(std::string(end.what()), "File not found (" + r.v.param_path + ")");
  }
  orb::testing::WriteFile(r.v.param_path, "40.5\n74.5\n");
  try {
    RunVesper(r.v);
    ADD_FAILURE() << "no end";
  } catch (const runtime::ProgramEnd& end) {
    EXPECT_EQ(std::string(end.what()), "Input past end of file (" + r.v.param_path + ")");
  }
}

}  // namespace
}  // namespace orb::vesper
