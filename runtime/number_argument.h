// A number given outside the screens, on the command line or in a sites file: read as the
// parameter forms read a typed number (so "1E+20", ".5" and "1D3" mean what they mean there),
// but whole: a text with anything after its number ("12abc", "1e"), or with none at all, is
// refused rather than read as its numeric prefix or as 0, and so is a number beyond single
// precision, since the computations could only carry it as an infinity.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orb::runtime {

struct NumberArgument {
  std::optional<float> value;
  // Why there is no value: "\"abc\" is not a number", "\"1e40\" is beyond single precision".
  std::string problem;
};

// Blanks (spaces, tabs) around the number are allowed.
NumberArgument ReadNumberArgument(std::string_view text);

// The problem of a value outside [lower, upper] (either may be absent), naming the limits as
// the forms have them: "\"13\" is out of range (0 to 12)", "\"-1\" is below the minimum 0".
// Empty when the value is inside.
std::string LimitProblem(std::string_view text, float value, std::optional<float> lower,
                         std::optional<float> upper);

// A text as it goes between quotes in a message (control characters shown, length bounded).
std::string Quoted(std::string_view text);

// A number as the messages and help write it: its shortest text, without the sign blank.
std::string NumberText(float value);

}  // namespace orb::runtime
