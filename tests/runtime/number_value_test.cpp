#include "runtime/number_value.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace orb::runtime {
namespace {

struct ValCase {
  const char* text;
  float value;
};

void PrintTo(const ValCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class ValTest : public testing::TestWithParam<ValCase> {};

TEST_P(ValTest, TakesTheLongestNumericPrefix) {
  EXPECT_EQ(Val(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ValTest,
    testing::Values(
        // The limit fields of the forms and the lines of the parameter file.
        ValCase{"00", 0}, ValCase{"0  ", 0}, ValCase{" 40.5 ", 40.5f}, ValCase{"1E-07", 1e-07f},
        ValCase{" .0121 ", 0.0121f}, ValCase{"-74.5 ", -74.5f}, ValCase{"12", 12},
        // Prefixes.
        ValCase{"abc", 0}, ValCase{"", 0}, ValCase{"   ", 0}, ValCase{"12abc", 12},
        ValCase{"-.5", -0.5f}, ValCase{"+3", 3}, ValCase{"5.", 5}, ValCase{".", 0}, ValCase{"-", 0},
        ValCase{"- 5", 0}, ValCase{"\t7", 7}, ValCase{"1,5", 1}, ValCase{"1 2", 1},
        ValCase{"0.5.5", 0.5f},
        // Exponents: E, e, D or d, and a letter without digits is not one.
        ValCase{"1e", 1}, ValCase{"1e+", 1}, ValCase{"2E x", 2}, ValCase{"1.5e3x", 1500},
        ValCase{"2.5D2", 250}, ValCase{"1d-2", 0.01f}, ValCase{"-4E+01", -40},
        ValCase{"0e999999", 0},
        // Rounded once, straight to single precision.
        ValCase{"0.1", 0.1f}, ValCase{"16777217", 16777216.0f},
        ValCase{"1.401298E-45", FLT_TRUE_MIN},
        // Past the single range: the largest value of the sign, or 0.
        ValCase{"1e40", FLT_MAX}, ValCase{"-1e40", -FLT_MAX},
        ValCase{"1e99999999999999999999", FLT_MAX}, ValCase{"1e-50", 0}, ValCase{"-1e-400", 0}));

TEST(Val, NeverGivesNegativeZero) {
  EXPECT_FALSE(std::signbit(Val("-0")));
  EXPECT_FALSE(std::signbit(Val("-1e-60")));
}

TEST(Val, LongMantissasAreWeighedWithTheirExponent) {
  // 10^200 written out, then scaled back: within range although both parts are not.
  const std::string big = "1" + std::string(200, '0') + "e-198";
  EXPECT_EQ(Val(big), 100);
  const std::string small = "." + std::string(200, '0') + "25e202";
  EXPECT_EQ(Val(small), 25);
  EXPECT_EQ(Val("1" + std::string(200, '0')), FLT_MAX);
}

TEST(ParseNumber, TellsWhatWasFoundAndHowMuchWasTaken) {
  const NumberValue n = ParseNumber(" 12abc");
  EXPECT_TRUE(n.found);
  EXPECT_EQ(n.length, 3u);
  EXPECT_EQ(n.value, 12);

  EXPECT_EQ(ParseNumber("2E5x").length, 3u);
  EXPECT_EQ(ParseNumber("2E x").length, 1u);
  EXPECT_EQ(ParseNumber("  -0.0e+00").length, 10u);

  const NumberValue none = ParseNumber("  abc");
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.length, 0u);
  EXPECT_EQ(none.single, 0);
}

TEST(ParseNumber, DetectsNumbersBeyondSinglePrecision) {
  const NumberValue typed = ParseNumber("1e40");
  EXPECT_TRUE(typed.found);
  EXPECT_FALSE(typed.fits_single);
  EXPECT_DOUBLE_EQ(typed.value, 1e40);
  EXPECT_EQ(typed.single, FLT_MAX);

  const NumberValue beyond_double = ParseNumber("-1e400");
  EXPECT_FALSE(beyond_double.fits_single);
  EXPECT_TRUE(std::isinf(beyond_double.value) && beyond_double.value < 0);
  EXPECT_EQ(beyond_double.single, -FLT_MAX);

  EXPECT_TRUE(ParseNumber("1e-400").fits_single);  // underflow is 0, and 0 fits
  EXPECT_EQ(ParseNumber("1e-400").value, 0);
}

// A number fits when it rounds to a finite single: the largest single, written with its
// shortest 8 digits, lies a little above FLT_MAX itself and must still be taken. The edge is
// FLT_MAX plus half a unit in its last place, 3.40282357e38 to nine digits.
TEST(ParseNumber, TheSingleRangeEndsWhereRoundingReachesInfinity) {
  struct Case {
    const char* text;
    bool fits;
    float single;
  };
  for (const Case c : {Case{"3.4e38", true, 3.4e38f}, Case{"-3.4e38", true, -3.4e38f},
                       Case{"3.4028235e38", true, FLT_MAX}, Case{"-3.4028235E+38", true, -FLT_MAX},
                       Case{"340282346638528859811704183484516925440", true, FLT_MAX},
                       Case{"3.40282356e38", true, FLT_MAX}, Case{"3.4028236e38", false, FLT_MAX},
                       Case{"-3.4028236e38", false, -FLT_MAX}, Case{"3.5e38", false, FLT_MAX},
                       Case{"1e39", false, FLT_MAX}}) {
    const NumberValue n = ParseNumber(c.text);
    EXPECT_EQ(n.fits_single, c.fits) << c.text;
    EXPECT_EQ(n.single, c.single) << c.text;
  }
}

}  // namespace
}  // namespace orb::runtime
