/*
 * Makes one of two tables from a request: it loads and copies the parameters, checks the date,
 * then builds the page, and the first step that fails returns its message in problem with text
 * left empty.
 */
#include "zod/constant_clear_batch.h"

#include <cstdio>

#include "model/calendar.h"
#include "program/day_number_notice.h"
#include "zod/batch_parameters.h"
#include "zod/constant_clear_output.h"
#include "zod/zod_settings.h"

namespace orb::zod {

CompareOutput LabTableOutputFor(LabTable table, const CompareRequest& request,
                                const std::string& settings_path) {
  CompareOutput out;
  params::ParamSet p;
  out.problem = LoadBatchParameters(request.param_file, request.overrides, p);
  if (!out.problem.empty()) return out;
  model::WorkingCopies w;
  params::MakeWorkingCopies(p, w);
  // A month outside 1 to 12 or a day below 1 is refused whatever DayNumber answers.
  if (model::DayNumber(w.MonthW, w.DayW).rejected || w.MonthW < 1 || w.MonthW > 12 || w.DayW < 1) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d", w.MonthW, w.DayW);
    out.problem = std::string(program::kNoSuchDay) + ": " + text;
    return out;
  }
  if (table == LabTable::kConstant) {
    out.text = SolarConstantOutput(w, p.Tilt(), p.SurfAz(), request.csv);
    return out;
  }
  // Read only now, so a settings file that fails cannot stop the constant table, which takes
  // nothing from it.
  const SettingsReading settings = LoadSettings(settings_path);
  if (!settings.problem.empty()) {
    out.problem = settings.problem;
    return out;
  }
  out.text = ClearDayOutput(w, p.Tilt(), settings.settings, request.csv);
  return out;
}

}  // namespace orb::zod
