// The cLear item: the clear day of Hottel's sky at the site of orb.dft, for each climate type
// over the day and, for the climate of the settings, hour by hour, on the horizontal and the
// tilted plane; and the clearness index such a day has beside the Kt the student gives report a.
#pragma once

#include <string>

#include "model/clear_day.h"
#include "model/working_copies.h"
#include "zod/table_page.h"
#include "zod/zod.h"

namespace orb::zod {

// The columns of the page, in order.
enum ClearDayColumn {
  kClearLabel,         // the climate type, "your Kt", or the solar hours of a row
  kClearBeamTransmit,  // tau_b at the middle of the hour
  kClearEtHorizontal,  // Io, MJ/m2
  kClearBeam,          // Ib on the horizontal, MJ/m2
  kClearDiffuse,       // Id on the horizontal, MJ/m2
  kClearGlobal,        // I on the horizontal, MJ/m2
  kClearClearness,     // kT = I / Io; KT of a day
  kClearTiltedBeam,    // on the tilted plane, MJ/m2: beam,
  kClearTiltedSky,     // sky diffuse,
  kClearTiltedGround,  // ground reflected,
  kClearTiltedTotal,   // and their sum
};

// The rows, in order: the four climate types' days, "your Kt" (the settings' Kt with the
// package's H0 and the Kt H0 report a makes of it), an empty row, then the hours of the
// settings' climate from sunrise to sunset (none in a polar night).
inline constexpr size_t kClearFirstHourRow = 6;

// An hour row's solar times, "hh:mm-hh:mm", each to the nearest minute.
std::string ClearHourLabel(const model::ClearHour& hour);

TablePage ClearDayPage(const model::WorkingCopies& w, float Tilt, const ZodSettings& s);

void ClearDayScreen(Zod& z);

}  // namespace orb::zod
