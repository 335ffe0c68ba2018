// The manual's UTF-8 sources as the viewer's code page 437 bytes, refusing what the viewer or
// the printer would take for something else.
#pragma once

#include <string>
#include <string_view>

#include "tools/manual/manual_problems.h"

namespace orb::tools {

// Converts utf8, which starts on line first_line of file. Line feeds and tabs stay as they are;
// every other control character is refused, and so is a character that code page 437 lacks or
// keeps among its control codes (a face or an arrow drawn for bytes 1 to 31, which the text
// writer and the printer would act on). Each refusal names its file and line.
std::string ManualUtf8ToCp437(std::string_view utf8, std::string_view file, int first_line,
                              ManualProblems& problems);

}  // namespace orb::tools
