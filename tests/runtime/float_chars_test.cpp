#include "runtime/float_chars.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace orb::runtime {
namespace {

// The browser build reads and writes numbers through the C library; the native builds through
// <charconv>. Both must give the same texts and values, or the browser's screens would differ.
float FromBits(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

TEST(FloatChars, TheCLibraryWritesTheSameTexts) {
  std::mt19937 random(2026);
  std::vector<float> values = {1.0f,    0.1f,      1353.0f, 3.14159f, 44.649f, 1e-7f,   16777216.0f,
                               FLT_MAX, FLT_MIN,   1e-45f,  2.5f,     0.5f,    7.0e22f, 0.0f,
                               100.0f,  123456.0f, 1e-5f,   0.001f,   1e16f,   1e15f,   12e-6f};
  for (int i = 0; i < 20000; ++i) {
    const float f = FromBits(random() & 0x7FFFFFFF);
    if (std::isfinite(f)) values.push_back(f);
  }
  for (float v : values) {
    EXPECT_EQ(ShortestTextC(v), ShortestText(v)) << v;
    EXPECT_EQ(ShortestTextC(-v), ShortestText(-v)) << -v;
    for (int precision : {-1, 0, 3, 6}) {
      EXPECT_EQ(ScientificTextC(v, precision), ScientificText(v, precision))
          << v << " precision " << precision;
    }
  }
}

TEST(FloatChars, WholeNumbersAroundTheirOwnPathAndAppended) {
  // Small whole numbers are written as integers; past 10000 the scientific form can be shorter.
  for (int i = -20000; i <= 20000; ++i) {
    const float v = static_cast<float>(i);
    EXPECT_EQ(ShortestTextC(v), ShortestText(v)) << i;
    EXPECT_EQ(ShortestTextC(v + 0.5f), ShortestText(v + 0.5f)) << i;
  }
  EXPECT_EQ(ShortestText(-0.0f), "-0");
  EXPECT_EQ(ShortestText(100000.0f), "1e+05");
  std::string text = "Gsc,";
  AppendShortestText(text, 1353.0f);
  AppendShortestText(text, -0.25f);
  EXPECT_EQ(text, "Gsc,1353-0.25");
}

TEST(FloatChars, TheCLibraryReadsTheSameValuesAndRanges) {
  const char* texts[] = {"1.5e3", "0.1",   "3.4028235e38", "3.4028236e38",
                         "1e39",  "1e-46", "1e-40",        "123456789e-5",
                         "0e0",   "1e400", "1e-400",       "7.006e-46"};
  for (const char* text : texts) {
    float single_std = -1, single_c = -1;
    EXPECT_EQ(ReadDecimalC(text, single_c), ReadDecimal(text, single_std)) << text;
    EXPECT_EQ(single_c, single_std) << text;
    double double_std = -1, double_c = -1;
    EXPECT_EQ(ReadDecimalC(text, double_c), ReadDecimal(text, double_std)) << text;
    EXPECT_EQ(double_c, double_std) << text;
  }
}

}  // namespace
}  // namespace orb::runtime
