// Numbers as BASIC's STR$ and PRINT write them: the text of "orb.dft" and of plain number
// output on the screen.
#pragma once

#include <string>

namespace orb::runtime {

// STR$ of a single-precision value: " " for a value that is not negative or "-", then the
// shortest digits that read back as the same float (at most 7 significant digits; a value
// that needs more is rounded to 7, as BASIC does, and then reads back as the float nearest
// to that text). No zero before the point of a magnitude below 1 (".0121"), no point for a
// whole number ("75").
//
// With s significant digits and decimal exponent x (value = d.ddd x 10^x) the fixed form is
// used when x >= 0 and max(s, x + 1) <= 7, or when -6 <= x < 0 and the digits after the point,
// leading zeros included, are at most 7: ".3333333" and ".000001" are fixed, one
// ten-millionth is "1E-07" and 1/300 is "3.333333E-03". Otherwise the exponent form: the
// mantissa, "E", the exponent's sign and at least two digits ("1.234568E+07", "-2.5E-08").
//
// Zero, negative zero included, is " 0". Infinities and NaN, which BASIC never holds, are
// " Inf", "-Inf" and " NaN"; Val() reads these as 0.
std::string Str(float v);

// What PRINT writes for a number: Str(v) and one blank (" 40.5 ", "-74.5 ").
std::string PrintNumber(float v);

// The value Str(v) reads back as: v itself where seven digits hold it, else the float nearest
// its seven-digit text. What a number saved in "orb.dft" is at the next start.
float AsWritten(float v);

}  // namespace orb::runtime
