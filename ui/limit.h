// What a form line accepts, read once from the package's limit texts ("X@12@^@Q@"): anything,
// numbers up to (or down to) a bound, or one of a list of answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orb::ui {

struct Limit {
  enum class Kind { kNone, kBound, kAnswers };

  Kind kind = Kind::kNone;
  float bound = 0;
  // The field as written: a range message shows it ("0  " keeps its blanks), and the
  // answers are looked for in it.
  std::string text;

  // "X..." is no limit, "!..." the answers after the "!", anything else a number (a text
  // without one is 0).
  static Limit Parse(std::string_view field);

  // The bound, for a range; none for no limit or a list of answers.
  std::optional<float> Bound() const;
};

// The limits of lines 1, 2, ... of a text of "@"-closed fields; element 0 is line 1.
std::vector<Limit> ParseLimits(std::string_view fields);

}  // namespace orb::ui
