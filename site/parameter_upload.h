// A parameter file the user loads into the page: read with the programs' own reader, and made
// the working folder's "orb.dft" only when that reader takes it.
#pragma once

#include <string>

#include "platform/web/web_front_end.h"

namespace orb::site {

// Reads uploaded as the calculator reads "orb.dft" at its start; when it reads whole, saves
// the parameters to target (written beside and renamed). Otherwise target stays as it was and
// the message is the reader's ("Input past end of file", ...), or says that the file is too
// large to be a parameter file, which is not read at all.
platform::WebFrontEnd::UploadResult TakeParameterFile(const std::string& uploaded,
                                                      const std::string& target);

}  // namespace orb::site
