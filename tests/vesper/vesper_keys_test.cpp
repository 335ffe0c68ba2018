// VESPER's keys: each key's change of the scene and the motion, the dates across months, years
// and 29 February in each sun's calendar, the equinoxes, and "now" on the site's clock.
#include "vesper/vesper_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "tests/vesper/vesper_test_site.h"

namespace orb::vesper {
namespace {

namespace keys = platform::keys;
using testing::NewYork;
using testing::Sydney;

// The two suns keep different calendars, and the dates expected below follow from it: the
// package's year has 365 days whatever its number, so 28 February 2024 is followed by 1 March,
// while the precise sun uses the Gregorian leap years, with a 29 February in 2024 and 2000 but
// none in 2100.
constexpr auto kPackage = SunSource::kPackage;
constexpr auto kPrecise = SunSource::kPrecise;

// The part of a scene that the cases spell out, in the order their braces fill it. Reordering the
// fields can change the meaning of every table without a compile error, since year, month and day
// are all plain ints.
struct SceneAt {
  SunSource source;
  VesperView view;
  int year, month, day;
  // Minutes since midnight on the site's clock, so 1435 is 23:55 and 720 is noon.
  double clock_minutes;
};

// Copies the listed fields into a default scene; whatever SceneAt does not hold, such as
// show_dates, keeps the default of VesperScene.
VesperScene SceneOf(const SceneAt& at) {
  VesperScene scene;
  scene.source = at.source;
  scene.view = at.view;
  scene.year = at.year;
  scene.month = at.month;
  scene.day = at.day;
  scene.clock_minutes = at.clock_minutes;
  return scene;
}

// One key press, with the scene before it and the scene it must leave. The source and view in
// after only complete the braces: the test compares the year, month, day and clock time.
struct KeyCase {
  const char* name;
  std::string key;
  SceneAt before;
  SceneAt after;
};

// Outside the year view, a time step that crosses midnight carries into the date. In the year view
// it wraps within the same day.
constexpr auto kSky = VesperView::kSky;
constexpr auto kYear = VesperView::kYear;

// The midnight cases go both ways: 1435 + 10 = 1445 is 5 minutes into the next day, and 30 - 60 =
// -30 is 1410 on the day before. On 31 December or 1 January the year must change as well, except
// in the year view, where the date stays.
TEST(VesperKeys, TimeAndDateKeysMoveTheSceneAcrossDaysMonthsAndYears) {
  // A month step keeps the day number if the target month has it and otherwise takes that month's
  // last day: 31 January becomes 28 February for the package but 29 February 2024 for the precise
  // sun, and 31 May goes back to 30 April. The solstice keys set a fixed month and day, and keep
  // the year and clock time.
  const KeyCase cases[] = {
      {"ten minutes on",
       keys::kRight,
       {kPackage, kSky, 2026, 6, 21, 720},
       {kPackage, kSky, 2026, 6, 21, 730}},
      {"ten minutes back",
       keys::kLeft,
       {kPackage, kSky, 2026, 6, 21, 720},
       {kPackage, kSky, 2026, 6, 21, 710}},
      {"an hour on",
       keys::kCtrlRight,
       {kPackage, kSky, 2026, 6, 21, 720},
       {kPackage, kSky, 2026, 6, 21, 780}},
      {"an hour back",
       keys::kCtrlLeft,
       {kPackage, kSky, 2026, 6, 21, 720},
       {kPackage, kSky, 2026, 6, 21, 660}},
      {"past midnight into the new year",
       keys::kRight,
       {kPackage, kSky, 2026, 12, 31, 1435},
       {kPackage, kSky, 2027, 1, 1, 5}},
      {"back past midnight into the old year",
       keys::kCtrlLeft,
       {kPrecise, kSky, 2027, 1, 1, 30},
       {kPrecise, kSky, 2026, 12, 31, 1410}},
      {"the year view's marks keep their day",
       keys::kRight,
       {kPackage, kYear, 2026, 12, 31, 1435},
       {kPackage, kYear, 2026, 12, 31, 5}},
      {"and back round it",
       keys::kCtrlLeft,
       {kPackage, kYear, 2026, 3, 1, 30},
       {kPackage, kYear, 2026, 3, 1, 1410}},
      {"a day on",
       keys::kUp,
       {kPackage, kSky, 2026, 6, 21, 720},
       {kPackage, kSky, 2026, 6, 22, 720}},
      {"a day on into March",
       keys::kUp,
       {kPackage, kSky, 2026, 2, 28, 720},
       {kPackage, kSky, 2026, 3, 1, 720}},
      {"the package has no 29 February",
       keys::kUp,
       {kPackage, kSky, 2024, 2, 28, 720},
       {kPackage, kSky, 2024, 3, 1, 720}},
      {"the precise sun's leap year has",
       keys::kUp,
       {kPrecise, kSky, 2024, 2, 28, 720},
       {kPrecise, kSky, 2024, 2, 29, 720}},
      {"its common year has not",
       keys::kUp,
       {kPrecise, kSky, 2100, 2, 28, 720},
       {kPrecise, kSky, 2100, 3, 1, 720}},
      {"a 400th year has",
       keys::kDown,
       {kPrecise, kSky, 2000, 3, 1, 720},
       {kPrecise, kSky, 2000, 2, 29, 720}},
      {"a day on into the new year",
       keys::kUp,
       {kPackage, kSky, 2026, 12, 31, 720},
       {kPackage, kSky, 2027, 1, 1, 720}},
      {"a day back into the old year",
       keys::kDown,
       {kPackage, kSky, 2027, 1, 1, 720},
       {kPackage, kSky, 2026, 12, 31, 720}},
      {"a month on",
       keys::Extended(keys::Scan::PageUp),
       {kPackage, kSky, 2026, 6, 21, 720},
       {kPackage, kSky, 2026, 7, 21, 720}},
      {"a month on to February's end",
       keys::Extended(keys::Scan::PageUp),
       {kPackage, kSky, 2024, 1, 31, 720},
       {kPackage, kSky, 2024, 2, 28, 720}},
      {"to the leap February's end",
       keys::Extended(keys::Scan::PageUp),
       {kPrecise, kSky, 2024, 1, 31, 720},
       {kPrecise, kSky, 2024, 2, 29, 720}},
      {"a month on into the new year",
       keys::Extended(keys::Scan::PageUp),
       {kPackage, kSky, 2026, 12, 15, 720},
       {kPackage, kSky, 2027, 1, 15, 720}},
      {"a month back into the old year",
       keys::Extended(keys::Scan::PageDown),
       {kPackage, kSky, 2027, 1, 15, 720},
       {kPackage, kSky, 2026, 12, 15, 720}},
      {"a month back to April's end",
       keys::Extended(keys::Scan::PageDown),
       {kPackage, kSky, 2026, 5, 31, 720},
       {kPackage, kSky, 2026, 4, 30, 720}},
      {"the June solstice",
       keys::Extended(keys::Scan::Home),
       {kPackage, kSky, 2026, 1, 5, 720},
       {kPackage, kSky, 2026, 6, 21, 720}},
      {"the December solstice",
       keys::Extended(keys::Scan::End),
       {kPrecise, kSky, 2026, 1, 5, 720},
       {kPrecise, kSky, 2026, 12, 21, 720}},
  };
  const VesperSite site = NewYork();
  // ApplyKey takes a clock for every key. This one stands at a date no case expects, so a step
  // wrongly counted from the computer's date instead of the scene's would fail.
  const platform::FixedClock clock({2026, 12, 30, 12, 0, 0, 0});
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    VesperScene scene = SceneOf(c.before);
    // A new motion for each case, so that the check below shows the key itself did not start play.
    VesperMotion motion;
    EXPECT_EQ(ApplyKey(c.key, site, scene, motion, clock), KeyOutcome::kChanged);
    const VesperScene want = SceneOf(c.after);
    EXPECT_EQ(scene.year, want.year);
    EXPECT_EQ(scene.month, want.month);
    EXPECT_EQ(scene.day, want.day);
    EXPECT_DOUBLE_EQ(scene.clock_minutes, want.clock_minutes);
    EXPECT_FALSE(motion.playing);
  }
}

// The precise sun's equinoxes of 2026 fall on 20 March 14:46 and 23 September 00:05 UTC: in New
// York (UTC - 5 h) on 20 March and 22 September, in Sydney (UTC + 10 h) on 21 March and 23
// September. The package's declination, 23.45 sin(360 (284 + n) / 365), is nearest zero where
// it changes sign on day 81 (22 March) and day 264 (21 September).
TEST(VesperKeys, ETakesTheNextEquinoxOfTheChosenSun) {
  // The scene before is in 2026 in every case, so only its month and day are listed; the year
  // wanted is needed because the search may run on into 2027.
  struct EquinoxCase {
    const char* name;
    VesperSite site;
    SunSource source;
    int month, day;  // before
    int want_year, want_month, want_day;
  };
  // The search starts after the scene's own day: from 20 March in New York, itself the equinox
  // there, it goes on to 22 September, while in Sydney the same date still has 21 March ahead. For
  // the package, n = 81 gives sin 360 = 0 exactly, but the autumn zero falls at n = 263.5, halfway
  // between two days, and the later one, day 264, is expected.
  const EquinoxCase cases[] = {
      {"precise, New York, spring", NewYork(), kPrecise, 1, 10, 2026, 3, 20},
      {"precise, New York, autumn", NewYork(), kPrecise, 3, 20, 2026, 9, 22},
      {"precise, Sydney, March", Sydney(), kPrecise, 3, 20, 2026, 3, 21},
      {"precise, Sydney, September", Sydney(), kPrecise, 6, 21, 2026, 9, 23},
      {"precise, after September: next year's March", NewYork(), kPrecise, 9, 22, 2027, 3, 20},
      {"package, spring", NewYork(), kPackage, 1, 10, 2026, 3, 22},
      {"package, the day before", NewYork(), kPackage, 3, 21, 2026, 3, 22},
      {"package, autumn", NewYork(), kPackage, 3, 22, 2026, 9, 21},
      {"package, after September: next year's March", NewYork(), kPackage, 12, 1, 2027, 3, 22},
  };
  const platform::FixedClock clock({2026, 12, 30, 12, 0, 0, 0});
  for (const EquinoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    VesperScene scene = SceneOf({c.source, kSky, 2026, c.month, c.day, 600});
    VesperMotion motion;
    EXPECT_EQ(ApplyKey("e", c.site, scene, motion, clock), KeyOutcome::kChanged);
    EXPECT_EQ(scene.year, c.want_year);
    EXPECT_EQ(scene.month, c.want_month);
    EXPECT_EQ(scene.day, c.want_day);
    // Only the date moves to the equinox; the scene stays at 10:00 and does not take the equinox's
    // own hour.
    EXPECT_DOUBLE_EQ(scene.clock_minutes, 600);
  }
}

// N: the UTC of the computer's clock on the site's clock, its zone west positive, with the
// package's daylight-saving hour on the days it applies.
TEST(VesperKeys, NowIsTheComputersClockOnTheSitesClock) {
  // The utc field is what the computer's clock reads, and the fields after it are the date and
  // time the site's clock must show at that moment.
  struct NowCase {
    const char* name;
    VesperSite site;
    SunSource source;
    platform::DateTime utc;
    int year, month, day;
    double clock_minutes;
  };
  // New York's 03:30 less 5 hours is 22:30 the day before, or 1350. India's meridian of -82.5 is
  // 82.5 / 15 = 5.5 hours ahead, so 20:00:59 becomes 01:30 the next day, or 90, with the seconds
  // dropped. With daylight saving, 04:30 - 5 + 1 is 00:30 on 22 June; without that hour it would
  // still be the 21st.
  const NowCase cases[] = {
      {"New York, the evening before",
       NewYork(),
       kPackage,
       {2026, 12, 31, 3, 30, 0, 0},
       2026,
       12,
       30,
       1350},
      {"Sydney, the next year already",
       Sydney(),
       kPackage,
       {2026, 12, 31, 15, 0, 0, 0},
       2027,
       1,
       1,
       60},
      {"India, half an hour of zone",
       testing::TestSite(28.6f, -77.2f, -82.5f),
       kPackage,
       {2026, 6, 1, 20, 0, 59, 0},
       2026,
       6,
       2,
       90},
      {"with daylight saving",
       NewYork(100, 300),
       kPackage,
       {2026, 6, 21, 16, 0, 0, 0},
       2026,
       6,
       21,
       720},
      {"daylight saving past midnight",
       NewYork(100, 300),
       kPackage,
       {2026, 6, 22, 4, 30, 0, 0},
       2026,
       6,
       22,
       30},
      {"outside the saving days",
       NewYork(100, 300),
       kPackage,
       {2026, 12, 21, 16, 0, 0, 0},
       2026,
       12,
       21,
       660},
      {"29 February of the precise sun",
       testing::TestSite(51.5f, 0.0f, 0.0f),
       kPrecise,
       {2028, 2, 29, 12, 0, 0, 0},
       2028,
       2,
       29,
       720},
      {"the package's 1 March for it",
       testing::TestSite(51.5f, 0.0f, 0.0f),
       kPackage,
       {2028, 2, 29, 12, 0, 0, 0},
       2028,
       3,
       1,
       720},
  };
  // The same moment in every view: the year view's marks move to its clock time too.
  for (const VesperView view : {kSky, kYear}) {
    for (const NowCase& c : cases) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(static_cast<int>(view));
      // The clock is built anew for each case because here, unlike in the tests above, its reading
      // decides the result.
      const platform::FixedClock clock(c.utc);
      // The year 2000 and midnight differ from every expected year and clock time, so a key that
      // left either one alone would fail.
      VesperScene scene = SceneOf({c.source, view, 2000, 1, 1, 0});
      VesperMotion motion;
      EXPECT_EQ(ApplyKey("n", c.site, scene, motion, clock), KeyOutcome::kChanged);
      EXPECT_EQ(scene.year, c.year);
      EXPECT_EQ(scene.month, c.month);
      EXPECT_EQ(scene.day, c.day);
      EXPECT_DOUBLE_EQ(scene.clock_minutes, c.clock_minutes);
    }
  }
}

// The presses form one sequence on a single scene and motion, each starting from what the last one
// left, so moving or removing a press changes what the later checks mean.
TEST(VesperKeys, PlaySpeedLoopViewsDatesAndLeaving) {
  const VesperSite site = NewYork();
  const platform::FixedClock clock({2026, 12, 30, 12, 0, 0, 0});
  VesperScene scene = SceneOf({kPackage, kSky, 2026, 6, 21, 720});
  VesperMotion motion;
  const auto apply = [&](const std::string& key) {
    return ApplyKey(key, site, scene, motion, clock);
  };
  EXPECT_EQ(apply(" "), KeyOutcome::kChanged);
  EXPECT_TRUE(motion.playing);
  EXPECT_DOUBLE_EQ(scene.clock_minutes, 720);  // from where it stands
  EXPECT_EQ(apply(" "), KeyOutcome::kChanged);
  EXPECT_FALSE(motion.playing);
  // The speeds end at both ends of the table.
  ASSERT_EQ(motion.speed, kDefaultSpeed);
  // Presses + once for each step left above the default: with a table of five speeds and a default
  // of 2, i takes 2 and 3, and two presses reach index 4.
  for (size_t i = kDefaultSpeed; i + 1 < kMinutesPerFrame.size(); ++i) {
    EXPECT_EQ(apply("+"), KeyOutcome::kChanged);
  }
  // At the end of the table the key reports no change and the speed stays put; it does not wrap
  // round to the slowest.
  EXPECT_EQ(apply("+"), KeyOutcome::kNothing);
  EXPECT_EQ(motion.speed, static_cast<int>(kMinutesPerFrame.size()) - 1);
  // The count is copied from motion.speed before the first press, because each press lowers the
  // speed itself.
  for (int i = motion.speed; i > 0; --i) EXPECT_EQ(apply("-"), KeyOutcome::kChanged);
  EXPECT_EQ(apply("-"), KeyOutcome::kNothing);
  EXPECT_EQ(motion.speed, 0);
  EXPECT_EQ(apply("l"), KeyOutcome::kChanged);
  EXPECT_TRUE(motion.loop_at_end);
  // Letter keys act the same in either case, so the capital undoes what the small letter switched
  // on.
  EXPECT_EQ(apply("L"), KeyOutcome::kChanged);
  EXPECT_FALSE(motion.loop_at_end);
  // D only in the year view, where the dates are.
  EXPECT_EQ(apply("d"), KeyOutcome::kNothing);
  EXPECT_FALSE(scene.show_dates);
  // The sky is already the view shown, and choosing it again counts as no change; the same key
  // returns kChanged further down, once the year view is up.
  EXPECT_EQ(apply("1"), KeyOutcome::kNothing);
  EXPECT_EQ(apply("2"), KeyOutcome::kChanged);
  EXPECT_EQ(scene.view, VesperView::kGnomon);
  EXPECT_EQ(apply("3"), KeyOutcome::kChanged);
  EXPECT_EQ(scene.view, VesperView::kYear);
  EXPECT_EQ(apply("D"), KeyOutcome::kChanged);
  EXPECT_TRUE(scene.show_dates);
  EXPECT_EQ(apply("1"), KeyOutcome::kChanged);
  EXPECT_EQ(scene.view, VesperView::kSky);
  EXPECT_EQ(apply("x"), KeyOutcome::kNothing);
  EXPECT_EQ(apply(keys::kClick), KeyOutcome::kNothing);
  // Leaving is reported by the outcome alone, and all three keys, the last being Esc, must give it
  // from the same scene.
  for (const std::string key : {"q", "Q", "\x1b"}) EXPECT_EQ(apply(key), KeyOutcome::kLeave);
}

}  // namespace
}  // namespace orb::vesper
