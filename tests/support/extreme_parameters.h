// Parameter sets at the edges of what the forms and "orb.dft" take: each of the 19 parameters
// in turn at extreme finite values with the others as delivered, then combinations that reach
// the polar day and night, day 0, daylight saving all year and planes facing away.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "params/param_set.h"

namespace orb::testing {

struct ExtremeParameters {
  std::string name;                           // a test-name suffix
  std::vector<std::pair<int, float>> values;  // file index (1-19), value
};

inline const char* const kParameterNames[] = {
    "",       "Lat",      "Lloc",   "Lst",     "Month",    "Day",      "Tilt",
    "SurfAz", "WbLow",    "WbHigh", "FracLow", "FracHigh", "TfStart",  "TfEnd",
    "DstOn",  "DstStart", "DstEnd", "LatLow",  "LatStep",  "LatCurves"};

inline std::vector<ExtremeParameters> ExtremeParameterSets() {
  // The largest float, values where single precision runs out of digits or of range in a
  // product, values just beyond 16-bit integers, and zero.
  const std::pair<const char*, float> extremes[] = {{"Max", 3.4028235e38f},
                                                    {"MinusMax", -3.4028235e38f},
                                                    {"1p1e38", 1.1e38f},
                                                    {"1e30", 1e30f},
                                                    {"Minus1e30", -1e30f},
                                                    {"1e10", 1e10f},
                                                    {"Minus1e10", -1e10f},
                                                    {"32768", 32768.0f},
                                                    {"Minus32769", -32769.0f},
                                                    {"Tiny", 1e-30f},
                                                    {"Zero", 0.0f}};
  std::vector<ExtremeParameters> sets;
  for (int k = 1; k <= params::ParamSet::kCount; ++k) {
    for (const auto& [label, value] : extremes) {
      sets.push_back({std::string(kParameterNames[k]) + label, {{k, value}}});
    }
  }
  const std::vector<ExtremeParameters> combined = {
      {"NorthPole", {{1, 90}}},
      {"SouthPole", {{1, -90}}},
      {"PolarDay", {{1, 89.999f}}},
      {"PolarNight", {{1, 80}, {4, 12}}},
      {"MonthAndDayZero", {{4, 0}, {5, 0}}},
      {"February30", {{4, 2}, {5, 30}}},
      {"DaylightSavingAllYear", {{14, 1}, {15, 0}, {16, 365}}},
      {"PlaneFacingNorthUpsideDown", {{6, 180}, {7, 180}}},
      {"FarSiteAndZone", {{2, -1e30f}, {3, 1e30f}}},
      {"HugeSiteAndZone", {{2, 3.4028235e38f}, {3, -3.4028235e38f}}},
      {"WaveBandUpsideDown", {{8, 3.4028235e38f}, {10, 3.4028235e38f}, {11, -3.4028235e38f}}},
      {"WaveBandWithoutEnergyInTheTimeFrame",
       {{10, -3.4028235e38f}, {11, 3.4028235e38f}, {12, 23}, {13, 23}}},
      {"TimeFrameUpsideDown", {{12, 3.4028235e38f}, {13, -3.4028235e38f}}},
      {"HugeLatitudeRange", {{17, -3e7f}, {18, 1}, {19, 5e7f}}},
  };
  sets.insert(sets.end(), combined.begin(), combined.end());
  return sets;
}

inline void Apply(const ExtremeParameters& set, params::ParamSet& p) {
  for (const auto& [k, value] : set.values) p.ByFileIndex(k) = value;
}

}  // namespace orb::testing
