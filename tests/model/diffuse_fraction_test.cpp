#include "model/diffuse_fraction.h"

#include <gtest/gtest.h>

namespace orb::model {
namespace {

// Duffie and Beckman, Example 2.11.1: St. Louis (38.6 N) on 3 September, a day of KT = 0.69
// whose sunset hour angle is above 81.4 degrees; Erbs's correlation gives "Hd/H = 0.26".
TEST(ErbsDiffuseFraction, DuffieAndBeckmansExample2111) {
  EXPECT_NEAR(ErbsDiffuseFraction(0.69, 95.6), 0.26, 0.005);
}

// The three correlations evaluated apart from the C++ by docs/reference_values.py, lab(),
// "Diffuse fractions (KT: Erbs omega_s 80, Erbs omega_s 100, Liu-Jordan, CPR)": the ends of
// each range (0, 0.17, 0.715, 0.722, 0.75, 0.8) among them.
TEST(DiffuseFraction, CorrelationsAgreeWithTheReferenceEvaluation) {
  struct Case {
    double KT, erbs_winter, erbs_summer, liu_jordan, collares_pereira_rabl;
  };
  const Case cases[] = {
      {0.0, 1.000000, 1.000000, 1.000000, 0.990000},
      {0.1, 0.986212, 1.000000, 0.976253, 0.990000},
      {0.17, 0.973555, 0.978435, 0.923015, 0.990000},
      {0.3, 0.891999, 0.877757, 0.771549, 0.887264},
      {0.5, 0.568844, 0.608275, 0.474482, 0.602625},
      {0.7, 0.164070, 0.235713, 0.211356, 0.256660},
      {0.715, 0.143000, 0.204747, 0.196511, 0.242401},
      {0.722, 0.143000, 0.175000, 0.189907, 0.236878},
      {0.75, 0.143000, 0.175000, 0.166000, 0.227000},
      {0.78, 0.143000, 0.175000, 0.166000, 0.210800},
      {0.8, 0.143000, 0.175000, 0.166000, 0.200000},
      {0.9, 0.143000, 0.175000, 0.166000, 0.200000},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ErbsDiffuseFraction(c.KT, 80.0), c.erbs_winter, 1e-6) << c.KT;
    EXPECT_NEAR(ErbsDiffuseFraction(c.KT, 100.0), c.erbs_summer, 1e-6) << c.KT;
    EXPECT_NEAR(LiuJordanDiffuseFraction(c.KT), c.liu_jordan, 1e-6) << c.KT;
    EXPECT_NEAR(CollaresPereiraRablDiffuseFraction(c.KT), c.collares_pereira_rabl, 1e-6) << c.KT;
  }
}

// The seasons split at omega_s = 81.4 degrees, that day itself counted with the winter.
TEST(ErbsDiffuseFraction, SeasonsSplitAtASunsetHourAngleOf814) {
  EXPECT_DOUBLE_EQ(ErbsDiffuseFraction(0.75, 81.4), 0.143);
  EXPECT_DOUBLE_EQ(ErbsDiffuseFraction(0.75, 81.41), 0.175);
}

// Across the range a student may type: never above 1 nor below the clear-sky value, falling
// with KT, and a KT below 0 counts as 0.
TEST(DiffuseFraction, StaysAFractionThatFallsWithTheClearnessIndex) {
  const auto check = [](const char* name, auto fraction) {
    double previous = fraction(0.0);
    for (double KT = 0.0; KT <= 1.0; KT += 0.01) {
      const double f = fraction(KT);
      EXPECT_LE(f, 1.0) << name << " " << KT;
      EXPECT_GE(f, 0.14) << name << " " << KT;
      // Collares-Pereira and Rabl's pieces meet at 0.75 with a step up of 0.004.
      EXPECT_LE(f, previous + 0.005) << name << " " << KT;
      previous = f;
    }
    EXPECT_EQ(fraction(-0.2), fraction(0.0)) << name;
  };
  check("Erbs winter", [](double KT) { return ErbsDiffuseFraction(KT, 70.0); });
  check("Erbs summer", [](double KT) { return ErbsDiffuseFraction(KT, 110.0); });
  check("Liu and Jordan", LiuJordanDiffuseFraction);
  check("Collares-Pereira and Rabl", CollaresPereiraRablDiffuseFraction);
}

}  // namespace
}  // namespace orb::model
