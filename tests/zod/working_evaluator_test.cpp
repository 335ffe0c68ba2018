// The evaluator the working tests recompute the pages with: the notation as the pages write it,
// and the bounds that decide whether a stated value agrees.
#include "tests/zod/working_evaluator.h"

#include <gtest/gtest.h>

#include <numbers>

namespace orb::zod::testing {
namespace {

const std::map<std::string, Bounded> kValues = {
    {"n", {172, 0, 0}}, {"omega_s", {90, 0, 0}}, {"c", {-0.5, 0, 0}}, {"t", {4.5, 0, 0}}};

struct Case {
  const char* expression;
  double value;
};

// Products by juxtaposition and by x bind as * does; a leading minus takes the product after
// it; ^ binds before the minus; degrees with the package's pi (sin 30 is not quite 0.5).
constexpr Case kCases[] = {
    {"2 omega_s / 15", 12},
    {"360 (284 + n) / 365", 360.0 * 456 / 365},
    {"2 x omega_s x 3", 540},
    {"-c^2", -0.25},
    {"1 - c^2", 0.75},
    {"- 2 omega_s", -180},
    {"(n >= 97) (n <= 297)", 1},
    {"(n = 172) + (n < 172) + (n > 172)", 1},
    {"floor((t - 4) x 60)", 30},
    {"fndeg(fnrad(omega_s))", 90},
    {"sin(30)", 0.49999961698},
    {"arctan(1)", 45 * std::numbers::pi / static_cast<double>(3.14159f)},
    {"arccos(c)", 120 * std::numbers::pi / static_cast<double>(3.14159f)},
    {"sqrt(1 - c^2)", 0.86602540378},
};

TEST(WorkingEvaluator, ReadsThePagesNotation) {
  for (const Case& c : kCases) {
    const Evaluation e = Evaluate(c.expression, kValues);
    EXPECT_EQ(e.problem, "") << c.expression;
    EXPECT_NEAR(e.result.value, c.value, 1e-6) << c.expression;
  }
}

TEST(WorkingEvaluator, SaysWhatStopsIt) {
  EXPECT_EQ(Evaluate("2 y", kValues).problem, "no value named y at 3 of \"2 y\"");
  EXPECT_EQ(Evaluate("sin(n", kValues).problem, "')' missing at 5 of \"sin(n\"");
  EXPECT_EQ(Evaluate("n / (c + 0.5)", kValues).problem,
            "a division by a value that may be 0 at 13 of \"n / (c + 0.5)\"");
  EXPECT_EQ(Evaluate("n +", kValues).problem, "a value missing at 3 of \"n +\"");
}

// A number text is the float rounded to seven significant digits, its trailing zeros dropped:
// half a unit of the seventh digit away from it.
TEST(WorkingEvaluator, BoundsOfTextsAndAgreement) {
  Bounded b;
  ASSERT_TRUE(FromText("23.44978", b));
  EXPECT_DOUBLE_EQ(b.error, 0.000005);
  // Seven digits whose last zeros the text drops: 1.575350 and 172.0000.
  ASSERT_TRUE(FromText("1.57535", b));
  EXPECT_DOUBLE_EQ(b.error, 0.0000005);
  ASSERT_TRUE(FromText("172", b));
  EXPECT_DOUBLE_EQ(b.error, 0.00005);
  ASSERT_TRUE(FromText("-3.5E-07", b));
  EXPECT_DOUBLE_EQ(b.error, 0.5e-13);
  ASSERT_TRUE(FromText("2.498817E-02", b));
  EXPECT_DOUBLE_EQ(b.error, 0.5e-8);
  EXPECT_FALSE(FromText("12:5", b));

  const Bounded sd = Evaluate("23.45 sin(449.7534)", {}).result;
  EXPECT_TRUE(Agrees(sd, {23.44978, 0.000005, 0}));
  // Four times the bound of the float arithmetic, about 0.0001 here, and no more.
  EXPECT_FALSE(Agrees(sd, {23.4496, 0.000005, 0}));
}

// A floor whose operand may lie on either side of a whole number may come out either way, and
// only by that one step.
TEST(WorkingEvaluator, AFloorOnTheEdgeMayGoEitherWay) {
  const std::map<std::string, Bounded> edge = {{"t", {4.9999999, 0.000001, 0}}};
  const Bounded m = Evaluate("floor(t)", edge).result;
  EXPECT_EQ(m.spread, 1);
  EXPECT_TRUE(Agrees(m, {4, 0, 0}));
  EXPECT_TRUE(Agrees(m, {5, 0, 0}));
  EXPECT_FALSE(Agrees(m, {6, 0, 0}));
  EXPECT_EQ(Evaluate("floor(t - 0.5)", edge).result.spread, 0);
}

}  // namespace
}  // namespace orb::zod::testing
