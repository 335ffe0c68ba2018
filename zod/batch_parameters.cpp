/*
 * Loads the file, then applies the overrides, then checks the latitude, so an overridden latitude
 * is the one checked; a ProgramEnd from loading becomes the returned message.
 */
#include "zod/batch_parameters.h"

#include "params/param_file.h"
#include "runtime/program_end.h"

namespace orb::zod {

std::string LoadBatchParameters(const std::string& param_file,
                                const program::ParamOverrides& overrides, params::ParamSet& p) {
  try {
    model::WorkingCopies unused;
    params::ParamLoad(param_file, p, unused);
  } catch (const runtime::ProgramEnd& end) {
    return end.what();
  }
  program::ApplyOverrides(overrides, p);
  return program::LatitudeProblem(param_file, p.Lat());
}

}  // namespace orb::zod
