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

// The shortest text that reads back as v, fixed or scientific whichever is shorter, as
// std::to_chars(first, last, v) writes it ("0.1", "1353", "1e+20", "-2.5e-07").
std::string ShortestText(float v);

// The same text appended to out, without a string of its own: a long CSV is written number by
// number into one buffer.
void AppendShortestText(std::string& out, float v);

// The number a text of digits, point and exponent ("1234.5e-3", no sign) stands for, rounded to
// the type; false when it is out of the type's range (value then untouched).
bool ReadDecimal(std::string_view text, float& value);
bool ReadDecimal(std::string_view text, double& value);

// The same through the C library, whichever the build uses, so the tests can hold the two
// against each other.
std::string ScientificTextC(float v, int precision);
std::string ShortestTextC(float v);
bool ReadDecimalC(std::string_view text, float& value);
bool ReadDecimalC(std::string_view text, double& value);

}  // namespace orb::runtime
