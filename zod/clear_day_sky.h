// The clear-day screen's numbers: Hottel's clear sky over the package's day at the site of
// orb.dft, for each of his four climate types, on the horizontal and on the tilted plane.
#pragma once

#include <array>

#include "model/clear_day.h"
#include "model/working_copies.h"
#include "zod/zod_settings.h"

namespace orb::zod {

// Hottel's climate type of the setting.
model::ClimateType ClimateTypeOf(Climate c);

struct ClearDaySky {
  // Per climate type, in the order of model::kClimateTypes.
  std::array<model::ClearDay, 4> days;
  model::ClimateType shown = model::ClimateType::kMidlatitudeSummer;  // the setting's, by hours
  float H0 = 0.0f;  // the package's daily E.T. total on the horizontal, MJ/m2, as report a has it
  const model::ClearDay& shown_day() const;
};

// The clear days of the site and date of w, the tilted plane of slope Tilt facing the equator,
// from the settings' altitude (m), ground reflectance and climate. The sun is the package's day:
// its declination Sd and its Gsc (1353 W/m2 with the package's eccentricity), so that the E.T.
// totals are the calculator's and the clearness index compares with what report a is given.
ClearDaySky ClearDaySkyOf(model::WorkingCopies w, float Tilt, const ZodSettings& s);

}  // namespace orb::zod
