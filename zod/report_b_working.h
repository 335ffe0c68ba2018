// The working of every quantity of the calculator's report b (the month tables): the day
// number, daylight saving, declination, sunset hour angle, E.T. normal irradiance, sunrise,
// sunset, solar noon, day length, the daily E.T. total on the horizontal and its PAR, the
// month's total and average, and the equation of time and time offset that solar noon is made
// of. The values are the package's own, in single precision, so the result of each page is
// the field report b shows for that day (the equation of time and the time offset as graph d
// of ORBgraph shows them).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "params/param_file.h"
#include "params/param_set.h"
#include "zod/working.h"

namespace orb::zod {

struct WorkingQuantity {
  const char* id;     // "declination"
  const char* title;  // "Sun's declination"
};

// Every quantity that has a working, in the order of report b's columns (the equation of time
// and the time offset, which the report does not show, before the solar noon they make).
std::span<const WorkingQuantity> ReportBQuantities();

// The working of quantity id for the site and daylight-saving rule of params on day `day` of
// `month` (the month's total and average take the month alone). Empty when id names no
// quantity, or the calendar rejects the date (model::DayNumber: "no such day in this month").
// The inputs from the parameter set name their line of param_file, the file params was read from.
std::optional<Working> WorkingFor(std::string_view id, const params::ParamSet& params,
                                  int16_t month, int16_t day,
                                  std::string_view param_file = params::kParamFileName);

// The same on the date of the parameter set (its lines 4 and 5).
std::optional<Working> WorkingFor(std::string_view id, const params::ParamSet& params,
                                  std::string_view param_file = params::kParamFileName);

}  // namespace orb::zod
