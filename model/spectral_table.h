// The spectral table: how the extraterrestrial solar energy is spread over wave lengths, as
// cumulative fractions from 240 nm to 3600 nm. Its form (the fraction of the solar constant
// below each wave length) is that of Thekaekara's standard spectrum, the one that goes with the
// 1353 W/m2 solar constant (Thekaekara and Drummond 1971); the entries are the package's and
// have not been checked against the published table.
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

// Shares of the E.T. energy in fixed bands, used by the summary box. 300-1100 nm: the 1100 nm
// value taken halfway between the 1000 and 1200 nm entries, (.6949 + .7840) / 2 = .73945, less
// the 300 nm entry .0121. 400-700 nm (PAR): the 700 nm entry .4688 less the 400 nm entry .0873.
inline constexpr float kFrac300To1100 = 0.72735f;
inline constexpr float kFrac400To700 = 0.3815f;

}  // namespace orb::model
