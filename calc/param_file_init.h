// Starting from the delivered parameters: "orbexe --init" copies the "orb.dft" delivered with
// the package (share/orb/ beside the programs' bin/) into the current folder, where the
// calculator keeps its parameters, and never replaces one that is there.
#pragma once

#include <optional>
#include <string>

namespace orb::calc {

struct InitOutcome {
  int status = 0;       // 0 copied; 1 not copied (the file is there, or no delivered one)
  std::string message;  // for standard output when copied, standard error otherwise
};

InitOutcome InitParamFile(const std::string& param_path);

// For a start on the screen: when nothing of the name param_path is here but the package's
// delivered file is at hand (an installed package, or the build tree), the words that say so
// and how to start from it. Otherwise nothing, and the start goes on (a missing file then
// ends it with "File not found", as it always has).
std::optional<std::string> MissingParamFileNotice(const std::string& param_path);

// For a report without a screen: when nothing of the name param_path is here, the one line
// that says how to begin (--init where the delivered file is at hand, --param-file always).
std::optional<std::string> MissingParamFileAdvice(const std::string& param_path);

}  // namespace orb::calc
