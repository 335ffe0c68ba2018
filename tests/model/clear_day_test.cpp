#include "model/clear_day.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "model/extraterrestrial_day.h"
#include "model/solar_constants.h"
#include "model/sun_day.h"

namespace orb::model {
namespace {

// A clear day with the package's sun of day n (declination and Gsc, taken as they are).
ClearDayInput PackageDay(double lat, int n, double slope, double altitude_km, ClimateType climate) {
  ClearDayInput in;
  in.latitude = lat;
  in.declination = static_cast<double>(Declination(static_cast<int16_t>(n)));
  in.normal_irradiance = static_cast<double>(NormalIrradiance(static_cast<int16_t>(n)));
  in.slope = slope;
  in.altitude_km = altitude_km;
  in.climate = climate;
  in.rho = 0.2;
  return in;
}

// Five clear days integrated apart from the C++ by Simpson's rule in docs/reference_values.py,
// lab(), "Clear days (E.T., beam, diffuse; tilted beam, sky, reflected, total; KT)": the
// delivered site in June and December, Sydney's winter on a plane facing north, a tropical
// equinox 2 km up and a polar day at 70 N.
TEST(ClearDay, DaysAgreeWithTheReferenceEvaluation) {
  const struct {
    double lat;
    int n;
    double slope, altitude_km;
    ClimateType climate;
    double expected[8];
  } cases[] = {
      {40.5,
       172,
       45,
       0.1,
       ClimateType::kMidlatitudeSummer,
       {41.475037, 23.027214, 4.469734, 18.331822, 3.815157, 0.805367, 22.952346, 0.662976}},
      {40.5,
       355,
       45,
       0.1,
       ClimateType::kMidlatitudeWinter,
       {13.066040, 5.087054, 2.045303, 12.366978, 1.745775, 0.208902, 14.321655, 0.545870}},
      {-33.9,
       172,
       30,
       0.0,
       ClimateType::kMidlatitudeWinter,
       {16.035475, 6.877733, 2.323560, 12.317775, 2.167911, 0.123274, 14.608960, 0.573809}},
      {10.0,
       80,
       10,
       2.0,
       ClimateType::kTropical,
       {36.804747, 25.315162, 2.531429, 25.751299, 2.512200, 0.042305, 28.305804, 0.756603}},
      {70.0,
       172,
       60,
       0.5,
       ClimateType::kSubarcticSummer,
       {42.294941, 21.477019, 5.147685, 20.995174, 3.860764, 1.331235, 26.187173, 0.629501}},
  };
  for (const auto& c : cases) {
    const ClearDay day = ClearDayHours(PackageDay(c.lat, c.n, c.slope, c.altitude_km, c.climate));
    const double got[8] = {day.day.et_horizontal,      day.day.beam_horizontal,
                           day.day.diffuse_horizontal, day.day.tilted.beam,
                           day.day.tilted.sky_diffuse, day.day.tilted.ground_reflected,
                           day.day.tilted.total,       day.clearness_index};
    for (int i = 0; i < 8; ++i) {
      EXPECT_NEAR(got[i], c.expected[i], 2e-5 * c.expected[i] + 1e-6)
          << c.lat << " day " << c.n << " column " << i;
    }
  }
}

// The rows are whole solar hours cut at sunrise and sunset; their E.T. radiation is that of
// DB eq. 1.10.4 to a millionth of a MJ/m2 and their sum that of eq. 1.10.3 to a millionth of
// the day: the one-minute step does not show in the figures.
TEST(ClearDay, RowsAreTheSolarHoursOfTheDay) {
  const ClearDayInput in = PackageDay(40.5, 172, 45, 0.1, ClimateType::kMidlatitudeSummer);
  const ClearDay day = ClearDayHours(in);
  const DayAngles a{in.latitude, in.declination};
  const double sunrise = 12.0 - SunsetHourAngle(a) / 15.0;
  ASSERT_EQ(day.hours.size(), 16u);  // 4:37 to 19:23 solar time
  EXPECT_NEAR(day.hours.front().solar_start, sunrise, 1e-12);
  EXPECT_EQ(day.hours.front().solar_end, 5.0);
  EXPECT_EQ(day.hours[7].solar_start, 11.0);
  EXPECT_EQ(day.hours[7].solar_end, 12.0);
  EXPECT_NEAR(day.hours.back().solar_end, 24.0 - sunrise, 1e-12);
  for (const ClearHour& h : day.hours) {
    EXPECT_NEAR(h.energy.et_horizontal,
                ExtraterrestrialHour(a, in.normal_irradiance, 15.0 * (h.solar_start - 12.0),
                                     15.0 * (h.solar_end - 12.0)),
                1e-6 + 1e-6 * h.energy.et_horizontal)
        << h.solar_start;
    EXPECT_NEAR(h.energy.global_horizontal, h.energy.beam_horizontal + h.energy.diffuse_horizontal,
                1e-12);
  }
  EXPECT_NEAR(day.day.et_horizontal, ExtraterrestrialDay(a, in.normal_irradiance, 0.0),
              1e-6 * day.day.et_horizontal);
  // The morning mirrors the afternoon.
  EXPECT_NEAR(day.hours[7].energy.tilted.total, day.hours[8].energy.tilted.total, 1e-9);
}

// Duffie and Beckman's Example 2.8.1 is the middle of the hour 11-12 of Madison's 22 August:
// the row keeps tau_b = 0.62 and Gcnb = 830 W/m2 there.
TEST(ClearDay, MiddleOfTheHourIsDuffieAndBeckmansExample281) {
  ClearDayInput in = PackageDay(43.0, 234, 0, 0.27, ClimateType::kMidlatitudeSummer);
  in.normal_irradiance = kSolarConstantWrc * PackageEccentricity(234);
  const ClearDay day = ClearDayHours(in);
  const ClearHour* hour = nullptr;
  for (const ClearHour& h : day.hours) {
    if (h.solar_start == 11.0) hour = &h;
  }
  ASSERT_NE(hour, nullptr);
  EXPECT_NEAR(hour->tau_b_mid, 0.62, 0.005);
  EXPECT_NEAR(hour->beam_normal_mid, 830.0, 0.5);
  EXPECT_NEAR(hour->tau_d_mid, 0.089, 0.0005);
}

TEST(ClearDay, PolarNightHasNoHoursAndPolarDayTwentyFour) {
  const ClearDay night = ClearDayHours(PackageDay(75, 355, 45, 0, ClimateType::kSubarcticSummer));
  EXPECT_TRUE(night.hours.empty());
  EXPECT_EQ(night.day.tilted.total, 0.0);
  EXPECT_EQ(night.clearness_index, 0.0);
  const ClearDay day = ClearDayHours(PackageDay(75, 172, 45, 0, ClimateType::kSubarcticSummer));
  ASSERT_EQ(day.hours.size(), 24u);
  EXPECT_EQ(day.hours.front().solar_start, 0.0);
  EXPECT_EQ(day.hours.back().solar_end, 24.0);
  EXPECT_GT(day.hours.front().energy.global_horizontal, 0.0);  // the midnight sun
}

// South of the equator the plane faces north: the site mirrored in the equator on the mirrored
// day has the same clear day on every plane.
TEST(ClearDay, SouthernDaysAreTheMirrorImageOfNorthernOnes) {
  for (double slope : {0.0, 33.9, 90.0}) {
    ClearDayInput north = PackageDay(33.9, 172, slope, 0.3, ClimateType::kMidlatitudeWinter);
    ClearDayInput south = north;
    south.latitude = -north.latitude;
    south.declination = -north.declination;
    const ClearDay n = ClearDayHours(north), s = ClearDayHours(south);
    EXPECT_DOUBLE_EQ(s.day.tilted.total, n.day.tilted.total) << slope;
    EXPECT_DOUBLE_EQ(s.clearness_index, n.clearness_index) << slope;
  }
}

// A vertical plane facing the equator in midsummer at 40.5 N has the sun behind it in the
// morning and evening hours: those rows get no beam, only sky and ground.
TEST(ClearDay, SunBehindThePlaneGivesNoBeam) {
  const ClearDay day = ClearDayHours(PackageDay(40.5, 172, 90, 0, ClimateType::kMidlatitudeSummer));
  EXPECT_EQ(day.hours.front().energy.tilted.beam, 0.0);
  EXPECT_GT(day.hours.front().energy.tilted.sky_diffuse, 0.0);
  EXPECT_GT(day.hours[7].energy.tilted.beam, 0.0);
}

}  // namespace
}  // namespace orb::model
