// Binary floating point to and from decimal text, as std::to_chars and std::from_chars give
// them. The C++ library of the browser build (Emscripten's libc++) has those for integers only;
// there the C library's printf and strtod stand in, which round the same way (correctly).
#pragma once

#include <string>
#include <string_view>

namespace orb::runtime {

// "d.ddde+xx": with precision >= 0 rounded to that many digits after the point, with -1 the
// shortest digits that read back as the same single.
std::string ScientificText(float v, int precision);

// The number a text of digits, point and exponent ("1234.5e-3", no sign) stands for, rounded to
// the type; false when it is out of the type's range (value then untouched).
bool ReadDecimal(std::string_view text, float& value);
bool ReadDecimal(std::string_view text, double& value);

// The same through the C library, whichever the build uses, so the tests can hold the two
// against each other.
std::string ScientificTextC(float v, int precision);
bool ReadDecimalC(std::string_view text, float& value);
bool ReadDecimalC(std::string_view text, double& value);

}  // namespace orb::runtime
