// Text to number by the standard rule of the language: leading blanks are skipped and the
// longest numeric prefix is taken (sign, digits, point, digits, exponent); a text without
// one is 0. So "00" and "0  " are 0, "12abc" is 12 and "1e" is 1.
#pragma once

#include <cstddef>
#include <string_view>

namespace orb::runtime {

struct NumberValue {
  // The text began, after its blanks, with a number.
  bool found = false;
  // Characters taken, the leading blanks included; 0 when nothing was found.
  size_t length = 0;
  // The number as written, in double precision; infinite past the double range.
  double value = 0;
  // Rounds to a finite single-precision value (3.4028235E+38, the largest single as it is
  // written, fits), so that a typed "1e40" can be refused instead of stored.
  bool fits_single = true;
  // The value rounded to single precision (what Val() returns).
  float single = 0;
};

// Blanks are spaces and tabs. The exponent letter may be E, e, D or d, with an optional sign;
// an exponent letter without digits is not part of the number. Magnitudes too small for
// single precision become 0; a negative zero is returned as 0.
NumberValue ParseNumber(std::string_view text);

// VAL: the single-precision value of the text's numeric prefix, or 0. A number beyond the
// single-precision range gives the largest single value of its sign, as BASIC's overflow
// does (use ParseNumber() to notice it).
float Val(std::string_view text);

}  // namespace orb::runtime
