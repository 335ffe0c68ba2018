#include "site/parameter_upload.h"

#include <filesystem>
#include <optional>

#include "model/working_copies.h"
#include "params/param_file.h"
#include "params/param_set.h"
#include "platform/web/upload_limit.h"
#include "runtime/program_end.h"

namespace orb::site {

platform::WebFrontEnd::UploadResult TakeParameterFile(const std::string& uploaded,
                                                      const std::string& target) {
  // Checked before the reader, which would take a valid start of any file.
  if (const std::optional<std::string> refusal = platform::OversizeUpload(uploaded))
    return {false, "The file was not loaded: " + *refusal};
  params::ParamSet params;
  model::WorkingCopies working;
  try {
    params::ParamLoad(uploaded, params, working);
  } catch (const runtime::ProgramEnd& end) {
    // The message names the file as the user knows it, without the page's folder.
    std::string message = end.what();
    const std::string name = std::filesystem::path(uploaded).filename().string();
    if (const size_t at = message.find(uploaded); at != std::string::npos)
      message.replace(at, uploaded.size(), name);
    return {false, "The file was not loaded: " + message};
  }
  try {
    params::ParamSave(target, params);
  } catch (const runtime::ProgramEnd& end) {
    return {false, std::string("The file could not be kept: ") + end.what()};
  }
  return {true, "orb.dft loaded: ORB starts again with it."};
}

}  // namespace orb::site
