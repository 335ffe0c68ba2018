// orb.dft's date as VESPER takes it: the month and day held to the calendar of the scene's sun.
#include "vesper/scene_calendar.h"

#include <gtest/gtest.h>

namespace orb::vesper {
namespace {

TEST(SceneCalendar, FileDateIsHeldToTheMonthsOfTheScenesSun) {
  struct Case {
    const char* name;
    SunSource source;
    int year;
    float file_month, file_day;
    int month, day;
  };
  // The package's sun has 28 days in February even in 2024, while the precise sun follows leap
  // years, so the same 29 February stays 29 for one and becomes 28 for the other.
  const Case cases[] = {
      {"a date as it stands", SunSource::kPackage, 2026, 6, 21, 6, 21},
      {"29 February in the package's year", SunSource::kPackage, 2024, 2, 29, 2, 28},
      {"29 February in a leap year of the precise sun", SunSource::kPrecise, 2024, 2, 29, 2, 29},
      {"29 February in a common year of the precise sun", SunSource::kPrecise, 2026, 2, 29, 2, 28},
      {"31 April", SunSource::kPackage, 2026, 4, 31, 4, 30},
      {"month and day below their range", SunSource::kPackage, 2026, 0, 0, 1, 1},
      {"month above its range", SunSource::kPackage, 2026, 13, 31, 12, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VesperScene scene;
    scene.source = c.source;
    scene.year = c.year;
    // Source and year must be in the scene before this call, which gets them from nowhere else and
    // needs both to know February's length.
    SetFileDate(scene, c.file_month, c.file_day);
    EXPECT_EQ(scene.month, c.month);
    EXPECT_EQ(scene.day, c.day);
    // An out-of-range date is clamped, not carried over: month 13 becomes December of the same
    // year.
    EXPECT_EQ(scene.year, c.year);
  }
}

}  // namespace
}  // namespace orb::vesper
