// The working of the clear-day page's rows: an hour's beam transmittance by Hottel's fit, a
// climate type's clearness index from its day, and "your Kt" as report a makes its day of it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/working_copies.h"
#include "zod/working.h"
#include "zod/zod_settings.h"

namespace orb::zod {

// The ids of the workings: "clear-day-tropical" and the other climate types (index in the order
// of model::kClimateTypes), "clear-your-kt", and "clear-hour-HH" for the hour row that starts
// in solar hour HH.
std::string ClearDayWorkingId(size_t climate);
inline constexpr const char* kClearYourKtId = "clear-your-kt";
std::string ClearHourWorkingId(double solar_start);

// The working of the page's row, for the same site, date, plane and settings as ClearDayPage;
// empty for the blank row and for a
// climate type's day without a sun. Its result is the row's tau_b (an hour), KT (a climate
// type's day) or I (your Kt).
std::optional<Working> ClearDayWorking(const model::WorkingCopies& w, float Tilt,
                                       const ZodSettings& s, size_t row);

// The working of the row whose id is id, for `zod --working NAME`; empty for an id of no row of
// the page (an hour the day does not have, a climate type's day without a sun).
std::optional<Working> ClearDayWorkingFor(std::string_view id, const model::WorkingCopies& w,
                                          float Tilt, const ZodSettings& s);

}  // namespace orb::zod
