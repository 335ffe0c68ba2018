#include "model/spectral_table.h"

#include <gtest/gtest.h>

namespace orb::model {
namespace {

TEST(WaveFrac, HoldsSixtyRisingFractionsWithTheBandConstants) {
  for (size_t i = 1; i < WaveFrac.size(); ++i) {
    EXPECT_LT(WaveFrac[i - 1].nm, WaveFrac[i].nm);
    EXPECT_LT(WaveFrac[i - 1].fraction, WaveFrac[i].fraction);
  }
  // The 400-700 nm share is the difference of the table's two entries.
  EXPECT_FLOAT_EQ(WaveFrac[41].fraction - WaveFrac[16].fraction, kFrac400To700);
}

}  // namespace
}  // namespace orb::model
