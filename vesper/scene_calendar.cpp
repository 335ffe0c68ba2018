/*
 * Steps and sets the scene's date, taking every month length from one function so that all moves
 * obey the calendar of the scene's sun. Moves by days carry into the next or previous month, while
 * moves by months and direct settings cut the day to the month's last. The equinox search walks
 * the same day steps and compares the declinations of neighbouring days.
 */
#include "vesper/scene_calendar.h"

#include <algorithm>
#include <cmath>

#include "model/calendar.h"
#include "vesper/sun_track.h"

namespace orb::vesper {
namespace {

bool LeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A scene's date alone, to step without its other settings.
struct Date {
  int year;
  int month;
  int day;
};

Date DayAfter(SunSource source, Date d) {
  if (++d.day > DaysInSceneMonth(source, d.year, d.month)) {
    d.day = 1;
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
  return d;
}

// The month is settled before its length is asked: 1 March 2024 becomes 29 February under the
// precise sun.
Date DayBefore(SunSource source, Date d) {
  if (--d.day < 1) {
    if (--d.month < 1) {
      d.month = 12;
      --d.year;
    }
    d.day = DaysInSceneMonth(source, d.year, d.month);
  }
  return d;
}

double DeclinationOf(const VesperSite& site, SunSource source, Date d) {
  return TrackOfDay(site, source, d.year, d.month, d.day).declination;
}

}  // namespace

int DaysInSceneMonth(SunSource source, int year, int month) {
  const int days = model::DaysInMonth(static_cast<int16_t>(month));
  return source == SunSource::kPrecise && month == 2 && LeapYear(year) ? days + 1 : days;
}

void AddDays(VesperScene& scene, int days) {
  Date d{scene.year, scene.month, scene.day};
  for (; days > 0; --days) d = DayAfter(scene.source, d);
  for (; days < 0; ++days) d = DayBefore(scene.source, d);
  scene.year = d.year;
  scene.month = d.month;
  scene.day = d.day;
}

void AddMonths(VesperScene& scene, int months) {
  // Months counted from January of year 0: January 2024 less one is 24287, which gives year 2023
  // and month 12.
  const int index = scene.year * 12 + (scene.month - 1) + months;
  // Floor division: a month before January is December of the year before.
  scene.year = index >= 0 ? index / 12 : -((-index + 11) / 12);
  scene.month = index - scene.year * 12 + 1;
  // The cut day is not restored later: 31 January goes to 28 February in a common year, then to 28
  // March.
  scene.day = std::min(scene.day, DaysInSceneMonth(scene.source, scene.year, scene.month));
}

void SetMonthDay(VesperScene& scene, int month, int day) {
  scene.month = month;
  scene.day = std::min(day, DaysInSceneMonth(scene.source, scene.year, month));
}

void SetFileDate(VesperScene& scene, float file_month, float file_day) {
  // Fractions are dropped before the limits apply. The scene's year and source must already be
  // set, since February's length depends on them.
  SetMonthDay(scene, std::clamp(static_cast<int>(file_month), 1, 12),
              std::max(1, static_cast<int>(file_day)));
}

void GoToNextEquinox(const VesperSite& site, VesperScene& scene) {
  const Date start{scene.year, scene.month, scene.day};
  Date d = start;
  double here = DeclinationOf(site, scene.source, d);
  // An equinox comes within half a year and a day; the bound only guards a sun that never
  // crosses the equator.
  for (int step = 0; step < 400; ++step) {
    const Date next = DayAfter(scene.source, d);
    const double there = DeclinationOf(site, scene.source, next);
    // Zero counts as north. Of the two days round the change the nearer to zero wins, the earlier
    // on a tie: -0.3 then 0.1 picks the second.
    if ((here < 0.0) != (there < 0.0)) {
      const Date equinox = std::abs(here) <= std::abs(there) ? d : next;
      // On the first step d is the starting day; if it is itself the equinox, the search goes on
      // to the following one, so repeated calls advance.
      if (step > 0 || std::abs(here) > std::abs(there)) {
        scene.year = equinox.year;
        scene.month = equinox.month;
        scene.day = equinox.day;
        return;
      }
    }
    d = next;
    here = there;
  }
}

}  // namespace orb::vesper
