// Format templates (BASIC's PRINT USING), through which the reports print their numbers.
//
// In a template "#" is a digit place and "." the decimal point of a "#" field (".##" and
// "##." are fields too); a backslash, n blanks and a backslash ("\   \", "\\") are a text
// field n + 2 characters wide. Every other byte is printed as it stands: templates are CP437
// byte strings, and "%", ",", ":", "|", "-", "+", "_", the degree sign and the box-drawing
// characters are all literal text.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace orb::runtime {

// One value for a template field: a number or a text. Quantities are single precision, so
// a double is refused at compile time; write constants with an f (SumAll * 0.72735f).
class UsingArg {
 public:
  UsingArg(float v) : number_(v) {}
  UsingArg(int v) : number_(static_cast<float>(v)) {}
  UsingArg(double) = delete;
  UsingArg(const char* s) : text_(s), is_text_(true) {}
  UsingArg(std::string_view s) : text_(s), is_text_(true) {}
  UsingArg(const std::string& s) : text_(s), is_text_(true) {}

  bool is_text() const { return is_text_; }
  float number() const { return number_; }
  std::string_view text() const { return text_; }

 private:
  float number_ = 0;
  std::string_view text_;
  bool is_text_ = false;
};

// The template filled with args, field by field in turn.
//
// A number is right-aligned in its field and rounded to the field's decimals: first to its
// 7-significant-digit decimal value, then to the places, halves away from zero. A minus
// sign takes a digit place; a zero integer part prints "0" when a digit place before the
// point is free for it (" 0.50" in "##.##", ".50" in ".##", "-.50" in "#.##"). A negative
// value keeps its sign when it rounds to zero ("-0.00"). A number that does not fit is
// printed in full after "%" ("%123.5" for 123.45 in "##.#"); infinities and NaN print as
// "%Inf", "%-Inf" and "%NaN".
//
// A text is left-aligned in its field, padded with blanks or cut.
//
// The literal text after the last field used is printed up to the next field or the end;
// when there are more args than fields the template starts over, as PRINT USING does. A
// template without fields is printed once, whatever the args. A text given to a number
// field is taken by its number value (Val); a number given to a text field is taken as its
// Str text.
std::string Using(std::string_view tmpl, std::initializer_list<UsingArg> args);

// The same for args gathered at run time (a table row whose fields come from a list).
std::string UsingArgs(std::string_view tmpl, std::span<const UsingArg> args);

}  // namespace orb::runtime
