// The precise sun's days over 1950-2050 (or the years given: precise_sun_table FIRST LAST) as
// CSV, for ephemeris_check.mjs to hold against an ephemeris: every year, 24 dates a year (two a
// month, moving through the month from year to year), seven latitudes from 60 south to 60 north and
// five sites' longitudes and time zones.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "model/precise_sun.h"

namespace {

using orb::model::DaylightKind;
using orb::model::PreciseDay;
using orb::model::PreciseSite;
using orb::model::PreciseSunDay;

const char* KindName(DaylightKind kind) {
  switch (kind) {
    case DaylightKind::kRiseAndSet:
      return "rise_and_set";
    case DaylightKind::kPolarDay:
      return "polar_day";
    case DaylightKind::kPolarNight:
      return "polar_night";
  }
  return "?";
}

// A year from the command line: a whole number, or false.
bool ReadYear(const char* text, int& year) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < -100000 || value > 100000) return false;
  year = static_cast<int>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int first_year = 1950;
  int last_year = 2050;
  if (argc != 1 && (argc != 3 || !ReadYear(argv[1], first_year) || !ReadYear(argv[2], last_year) ||
                    first_year > last_year)) {
    std::fprintf(stderr, "usage: precise_sun_table [FIRST LAST] (years, FIRST <= LAST)\n");
    return 2;
  }
  // Longitude and standard meridian, west positive: Greenwich, Philadelphia, Sydney, Berlin and
  // San Francisco, the last four off their zones' meridians by 0.2 to 2.4 degrees.
  const double kSites[][2] = {{0, 0}, {75.16, 75}, {-151.21, -150}, {-13.40, -15}, {122.42, 120}};
  const double kLatitudes[] = {-60, -45, -30, 0, 30, 45, 60};
  std::printf("year,month,day,latitude,longitude,standard_meridian,kind,Sd,EofT,Noon,Rise,Set\n");
  for (int year = first_year; year <= last_year; ++year) {
    const int first = 1 + ((year * 5) % 14 + 14) % 14;
    for (int month = 1; month <= 12; ++month) {
      for (const int day : {first, first + 14}) {
        for (const double latitude : kLatitudes) {
          for (const auto& site : kSites) {
            const PreciseSite s{latitude, site[0], site[1]};
            const PreciseDay d = PreciseSunDay(year, month, day, s);
            std::printf("%d,%d,%d,%g,%g,%g,%s,%.9f,%.9f,%.9f,%.9f,%.9f\n", year, month, day,
                        latitude, site[0], site[1], KindName(d.kind), d.Sd, d.EofT, d.Noon, d.Rise,
                        d.Set);
          }
        }
      }
    }
  }
  return 0;
}
