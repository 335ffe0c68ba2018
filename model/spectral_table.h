// The spectral table: how the extraterrestrial solar energy is spread over wave lengths, as
// cumulative fractions from 240 nm to 3600 nm.
#pragma once

#include <array>

namespace orb::model {

// One entry of the spectral table: the share of the E.T. solar energy below a wave length.
struct WaveFracEntry {
  int nm;          // wave length, nm
  float fraction;  // cumulative fraction, 0-1
};

// The 60 entries, column by column as the table shows them (twelve per column).
extern const std::array<WaveFracEntry, 60> WaveFrac;

// Shares of the E.T. energy in fixed bands, used by the summary box.
inline constexpr float kFrac300To1100 = 0.72735f;
inline constexpr float kFrac400To700 = 0.3815f;  // 700 nm entry minus 400 nm entry

}  // namespace orb::model
