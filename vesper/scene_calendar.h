// The calendar the date keys step through, by whose sun the scene follows: the precise sun's is
// the Gregorian calendar of the scene's year (29 February in its leap years), the package's is
// its fixed year of 365 days, which has no 29 February (model/calendar.h). The year counts on in
// both at the turn of the year.
#pragma once

#include "vesper/vesper_scene.h"

namespace orb::vesper {

// Days in month of year, in source's calendar.
int DaysInSceneMonth(SunSource source, int year, int month);

// The scene's date moved by days (either sign), across months and years.
void AddDays(VesperScene& scene, int days);

// The scene's date moved by months (either sign), its day held to the new month's last.
void AddMonths(VesperScene& scene, int months);

// The scene's date set to month-day of its year, the day held to the month's last.
void SetMonthDay(VesperScene& scene, int month, int day);

// The scene's date set to orb.dft's month and day, as the screen and the exports take it: the
// month held to 1-12, the day to 1 and the month's last (the package's file may hold 29
// February, which its own calendar has not).
void SetFileDate(VesperScene& scene, float file_month, float file_day);

// The date of the next equinox after the scene's date (the day itself never): the day whose
// declination (TrackOfDay's, at the site's noon) is nearest zero where it changes sign, which
// for the precise sun is the day of the site's calendar that the equinox falls on.
void GoToNextEquinox(const VesperSite& site, VesperScene& scene);

}  // namespace orb::vesper
