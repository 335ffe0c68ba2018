/*
 * Turns a key into a change of the scene or the motion and tells the caller whether to draw again,
 * do nothing or leave. ApplyKey picks the action; clock steps go through MoveClock, which keeps
 * the time within 0 to 1440 minutes and hands whole days to AddDays. SetSceneToMoment makes a
 * similar carry when it turns a UTC moment into the site's date and clock. No state is kept here
 * between calls: scene and motion belong to the caller.
 */
#include "vesper/vesper_keys.h"

#include <chrono>
#include <cmath>

#include "model/calendar.h"
#include "platform/keys.h"
#include "vesper/scene_calendar.h"

namespace orb::vesper {
namespace {

using platform::keys::Extended;
using platform::keys::Scan;

constexpr double kDayMinutes = 24 * 60;

// The clock moved by minutes: in the year view the marks' time of day, which wraps round the
// day; in the day's views the sun time, which runs on into the next day or back into the one
// before.
void MoveClock(VesperScene& scene, double minutes) {
  double clock = scene.clock_minutes + minutes;
  // floor, not a plain cast, makes a step back past midnight count as a day: 00:05 less ten
  // minutes is -5, which gives day -1 and a clock of 1435, or 23:55.
  const auto days = static_cast<int>(std::floor(clock / kDayMinutes));
  clock -= days * kDayMinutes;
  scene.clock_minutes = clock;
  if (scene.view != VesperView::kYear) AddDays(scene, days);
}

bool IsKey(std::string_view key, Scan scan) {
  return key == Extended(scan);
}

KeyOutcome ApplyView(std::string_view key, VesperScene& scene) {
  // Whatever is not "1" or "2" means the year view, so the caller must pass only the three view
  // keys.
  const VesperView view = key == "1"   ? VesperView::kSky
                          : key == "2" ? VesperView::kGnomon
                                       : VesperView::kYear;
  if (scene.view == view) return KeyOutcome::kNothing;
  scene.view = view;
  return KeyOutcome::kChanged;
}

KeyOutcome ApplySpeed(int step, VesperMotion& motion) {
  const int speed = motion.speed + step;
  // At either end of the speed table the key does nothing, which keeps speed a valid index.
  if (speed < 0 || speed >= static_cast<int>(kMinutesPerFrame.size())) return KeyOutcome::kNothing;
  motion.speed = speed;
  return KeyOutcome::kChanged;
}

}  // namespace

void SetSceneToMoment(const VesperSite& site, VesperScene& scene, const platform::DateTime& utc) {
  using namespace std::chrono;
  // Four minutes for each degree west. With LstW 75, 02:00 UTC gives 120 - 300 = -180 minutes,
  // which the steps below turn into 21:00 of the day before.
  const double standard = utc.hour * 60.0 + utc.minute - site.working.LstW * 4.0;
  const double whole = std::floor(standard);
  const auto days = static_cast<int>(std::floor(whole / kDayMinutes));
  const sys_days utc_day = year_month_day{year{utc.year}, month{static_cast<unsigned>(utc.month)},
                                          day{static_cast<unsigned>(utc.day)}};
  // Adding days to a sys_days carries over the ends of months and years, so 1 January can become
  // 31 December of the year before.
  const year_month_day site_day{utc_day + std::chrono::days{days}};
  scene.year = static_cast<int>(site_day.year());
  scene.month = static_cast<int>(static_cast<unsigned>(site_day.month()));
  scene.day = static_cast<int>(static_cast<unsigned>(site_day.day()));
  // Done before the day number is taken. With the precise sun the 29th stays.
  if (scene.source == SunSource::kPackage && scene.month == 2 && scene.day == 29) {
    scene.month = 3;
    scene.day = 1;
  }
  scene.clock_minutes = whole - days * kDayMinutes;
  // The day number is that of the standard-time date, before the saving hour can move it.
  const int16_t xn =
      model::DayNumber(static_cast<int16_t>(scene.month), static_cast<int16_t>(scene.day)).xn;
  // The saving hour may carry the clock into the next day, in every view.
  scene.clock_minutes += 60.0 * static_cast<double>(model::DaylightSaving(site.working, xn).DstHr);
  // With one saving hour, 23:30 becomes 1470 minutes and so 00:30 of the next day.
  if (scene.clock_minutes >= kDayMinutes) {
    scene.clock_minutes -= kDayMinutes;
    AddDays(scene, 1);
  }
}

// Branches that fall through to the end count as a change; speed and view keys return their own
// outcome, as they may have no effect.
KeyOutcome ApplyKey(std::string_view key, const VesperSite& site, VesperScene& scene,
                    VesperMotion& motion, const platform::Clock& clock) {
  const bool year_view = scene.view == VesperView::kYear;
  if (key == "\x1b" || key == "q" || key == "Q") return KeyOutcome::kLeave;
  if (key == " ") {
    if (motion.playing) {
      motion.playing = false;
    } else {
      StartPlay(site, scene, motion);
    }
  } else if (IsKey(key, Scan::Right) || IsKey(key, Scan::Left)) {
    MoveClock(scene, IsKey(key, Scan::Right) ? 10 : -10);
  } else if (IsKey(key, Scan::CtrlRight) || IsKey(key, Scan::CtrlLeft)) {
    MoveClock(scene, IsKey(key, Scan::CtrlRight) ? 60 : -60);
  } else if (IsKey(key, Scan::Up) || IsKey(key, Scan::Down)) {
    AddDays(scene, IsKey(key, Scan::Up) ? 1 : -1);
  } else if (IsKey(key, Scan::PageUp) || IsKey(key, Scan::PageDown)) {
    AddMonths(scene, IsKey(key, Scan::PageUp) ? 1 : -1);
  } else if (IsKey(key, Scan::Home)) {
    SetMonthDay(scene, 6, 21);
  } else if (IsKey(key, Scan::End)) {
    SetMonthDay(scene, 12, 21);
  } else if (key == "e" || key == "E") {
    GoToNextEquinox(site, scene);
  } else if (key == "+" || key == "=") {
    // "=" and "_" share their keys with "+" and "-" on common keyboards, so Shift does not matter
    // there.
    return ApplySpeed(1, motion);
  } else if (key == "-" || key == "_") {
    return ApplySpeed(-1, motion);
  } else if (key == "1" || key == "2" || key == "3") {
    return ApplyView(key, scene);
  } else if (key == "n" || key == "N") {
    // This replaces the year too, including one given by --year.
    SetSceneToMoment(site, scene, clock.NowUtc());
  } else if (key == "l" || key == "L") {
    motion.loop_at_end = !motion.loop_at_end;
  } else if (year_view && (key == "d" || key == "D")) {
    // In the other views D falls to the last branch and causes no redraw.
    scene.show_dates = !scene.show_dates;
  } else {
    return KeyOutcome::kNothing;
  }
  return KeyOutcome::kChanged;
}

}  // namespace orb::vesper
