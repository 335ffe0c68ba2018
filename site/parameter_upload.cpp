#include "site/parameter_upload.h"

#include "model/working_copies.h"
#include "params/param_file.h"
#include "params/param_set.h"
#include "runtime/program_end.h"

namespace orb::site {

platform::WebFrontEnd::UploadResult TakeParameterFile(const std::string& uploaded,
                                                      const std::string& target) {
  params::ParamSet params;
  model::WorkingCopies working;
  try {
    params::ParamLoad(uploaded, params, working);
  } catch (const runtime::ProgramEnd& end) {
    return {false, std::string("The file was not loaded: ") + end.what()};
  }
  try {
    params::ParamSave(target, params);
  } catch (const runtime::ProgramEnd& end) {
    return {false, std::string("The file could not be kept: ") + end.what()};
  }
  return {true, "orb.dft loaded: ORB starts again with it."};
}

}  // namespace orb::site
