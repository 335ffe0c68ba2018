#include "model/ground_level.h"

#include <gtest/gtest.h>

#include "model/calendar.h"
#include "model/plane_trig.h"
#include "model/sun_day.h"

namespace orb::model {
namespace {

TEST(DiffuseCoefficient, OfTheDefaultClearnessIndex) {
  // 0.75 * 0.31 + sin(3.465) * 0.139
  EXPECT_NEAR(DiffuseCoefficient(0.75f), 0.18833f, 0.00001f);
  EXPECT_NEAR(DiffuseCoefficient(0.0001f), 0.0000952f, 0.0000001f);
}

// The delivered day on the horizontal plane, with its sunset hour angle set to give the day
// length wanted.
SolarDay HorizontalDay(float SunsetHA) {
  WorkingCopies w{40.5f, 74.5f, 75.0f, 6, 21, 0.0f, 0.0f, 0, 97, 297};
  SolarDay d;
  d.xn = DayNumber(6, 21).xn;
  SunDay(w, d);
  PlaneTrig(w, d);
  d.SunsetHA = SunsetHA;
  return d;
}

TEST(SplitIntoHours, RoundedDayLengthGivesTheRowsAndTheirFirstLabel) {
  struct Case {
    float SunsetHA;
    int N, L0;
  } cases[] = {
      {97.5f, 13, 5},      // 13 hours: 5:30 - 6:30 ... 17:30 - 18:30
      {105.0f, 14, 5},     // 14 hours: 5:00 - 6:00 ... 18:00 - 19:00
      {111.745f, 15, 4},   // the delivered day, 14.9 hours
      {180.0002f, 24, 0},  // polar day
      {0.0f, 0, 12},       // polar night: no rows
  };
  for (const Case& c : cases) {
    const GroundHours h = SplitIntoHours(HorizontalDay(c.SunsetHA), 30.0f, 8.0f, 0.2f);
    EXPECT_EQ(h.N, c.N) << c.SunsetHA;
    EXPECT_EQ(h.L0, c.L0) << c.SunsetHA;
    for (int k = 1; k <= h.N; ++k) {
      // Afternoon rows mirror the morning ones; the horizontal plane sees no ground.
      EXPECT_EQ(h.Total[k], h.Total[h.N - k + 1]) << c.SunsetHA << " " << k;
      EXPECT_EQ(h.Reflect[k], 0.0f);
      EXPECT_FLOAT_EQ(h.Total[k], h.Direct[k] + h.Diffuse[k] + h.Reflect[k]);
      EXPECT_FLOAT_EQ(h.ParRow[k], h.Total[k] * 2.0699f);
    }
  }
}

TEST(SplitIntoHours, HourWithLessGlobalThanDiffuseRadiationHasNoDirectPart) {
  const float Hg = 2.0f, Hdf = 10.0f;
  const GroundHours h = SplitIntoHours(HorizontalDay(111.745f), Hg, Hdf, 0.2f);
  ASSERT_EQ(h.N, 15);
  for (int k = 1; k <= h.N; ++k) {
    EXPECT_EQ(h.Direct[k], 0.0f) << k;
    EXPECT_FLOAT_EQ(h.Diffuse[k], h.Rt[k] * Hg) << k;  // all of the hour's global radiation
    EXPECT_FLOAT_EQ(h.Rd[k], h.Rt[k] * Hg / Hdf) << k;
  }
}

// Each hour keeps the Rb its direct part was made with, for the lab's other sky models: on the
// horizontal plane the beam falls as it does on the ground, and Direct is the hour's beam
// (global minus diffuse) times it on any plane.
TEST(SplitIntoHours, KeepsEachHoursRb) {
  const float Hg = 30.0f, Hdf = 8.0f;
  const GroundHours flat = SplitIntoHours(HorizontalDay(111.745f), Hg, Hdf, 0.2f);
  SolarDay tilted = HorizontalDay(111.745f);
  tilted.Trig = PlaneProductsOf(40.5f, tilted.Sd, 60.0f, 30.0f);
  const GroundHours h = SplitIntoHours(tilted, Hg, Hdf, 0.2f);
  ASSERT_EQ(h.N, 15);
  for (int k = 1; k <= h.N; ++k) {
    EXPECT_FLOAT_EQ(flat.Rb[k], 1.0f) << k;
    EXPECT_EQ(h.Direct[k], (h.Rt[k] * Hg - h.Rd[k] * Hdf) * h.Rb[k]) << k;
  }
  // The plane turned west sees less of the morning sun than of the afternoon's.
  EXPECT_LT(h.Rb[2], h.Rb[14]);
}

}  // namespace
}  // namespace orb::model
