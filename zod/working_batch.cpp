/*
 * Loads the parameter set with its overrides, then the settings, and passes both to LabWorkingFor,
 * whose page becomes the output text. The stages run in that order, and the first that fails puts
 * its message in problem and returns before text is set.
 */
#include "zod/working_batch.h"

#include "runtime/number_argument.h"
#include "zod/batch_parameters.h"
#include "zod/working_lookup.h"
#include "zod/working_text.h"
#include "zod/zod_settings.h"

namespace orb::zod {

CompareOutput WorkingOutputFor(const std::string& id, const CompareRequest& request,
                               const std::string& settings_path, int this_year) {
  CompareOutput out;
  params::ParamSet p;
  out.problem = LoadBatchParameters(request.param_file, request.overrides, p);
  if (!out.problem.empty()) return out;
  const SettingsReading settings = LoadSettings(settings_path);
  if (!settings.problem.empty()) {
    out.problem = settings.problem;
    return out;
  }
  ZodSettings s = settings.settings;
  if (request.year) s.year = *request.year;
  const std::optional<Working> page = LabWorkingFor(id, p, s, request.param_file, this_year);
  // Besides an unknown id, a precise- id with this_year 0 ends here.
  if (!page) {
    out.problem = "--working: " + runtime::Quoted(id) + " is no working of this day (" +
                  WorkingIdsText() + ")";
    return out;
  }
  out.text = WorkingText(*page);
  if (!out.text.ends_with('\n')) out.text += '\n';
  return out;
}

}  // namespace orb::zod
