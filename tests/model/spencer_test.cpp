#include "model/spencer.h"

#include <gtest/gtest.h>

#include "model/sun_day.h"

namespace orb::model {
namespace {

// Duffie and Beckman, Example 1.5.1: Madison on 3 February (n = 34), "E = -13.5 min" from
// eq. 1.5.3.
TEST(Spencer, EquationOfTimeOfDuffieAndBeckmansExample151) {
  EXPECT_NEAR(SpencerEquationOfTime(34), -13.5, 0.05);
}

// The series evaluated apart from the C++ by docs/reference_values.py, lab(), "Spencer (n:
// declination, equation of time, eccentricity)".
TEST(Spencer, SeriesAgreeWithTheReferenceEvaluation) {
  struct Case {
    int n;
    double declination, equation_of_time, eccentricity;
  };
  const Case cases[] = {
      {1, -23.058629, -2.904422, 1.03505000},  {34, -16.763791, -13.488457, 1.03001756},
      {81, 0.328935, -7.553276, 1.00731530},   {105, 9.480771, -0.236428, 0.99322503},
      {172, 23.452046, -1.324729, 0.96744279}, {234, 12.048172, -3.323679, 0.97700357},
      {266, 0.248780, 7.639868, 0.99304567},   {305, -14.189249, 16.388634, 1.01559553},
      {355, -23.419890, 2.174190, 1.03411797}, {365, -23.130256, -2.453348, 1.03501982},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SpencerDeclination(c.n), c.declination, 1e-6) << c.n;
    EXPECT_NEAR(SpencerEquationOfTime(c.n), c.equation_of_time, 1e-6) << c.n;
    EXPECT_NEAR(SpencerEccentricity(c.n), c.eccentricity, 1e-8) << c.n;
  }
}

// Spencer's series and the package's one-term fits describe the same sun: over the year they
// stay within 1.39 degree (declination), 1.16 minutes (equation of time) and 0.26 per cent
// (eccentricity) of each other, by docs/reference_values.py's formulas. A leading term with a
// wrong sign or a wrong multiple of B takes a series far out of these bounds.
TEST(Spencer, StaysNearThePackagesFitsOverTheYear) {
  for (int n = 1; n <= 365; ++n) {
    const auto xn = static_cast<int16_t>(n);
    EXPECT_NEAR(SpencerDeclination(n), static_cast<double>(Declination(xn)), 1.4) << n;
    EXPECT_NEAR(SpencerEquationOfTime(n), static_cast<double>(EquationOfTime(xn)), 1.2) << n;
    EXPECT_NEAR(SpencerEccentricity(n), static_cast<double>(NormalIrradiance(xn)) / 1353.0, 0.0026)
        << n;
  }
}

}  // namespace
}  // namespace orb::model
