// Test support: evaluates the steps of a working page in the page's own notation (zod/working.h),
// each value with a bound on how far the package's single-precision arithmetic may leave it,
// so that a step is checked against its stated value as closely as float digits allow.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orb::zod::testing {

// A value and a bound on its distance from the value the package holds for it: error from the
// rounding of float arithmetic, spread from a floor or a comparison whose operand's bound spans
// a step, so that it may come out one whole step either way.
struct Bounded {
  double value = 0.0;
  double error = 0.0;
  double spread = 0.0;
};

// A number text of the page (the package's number text: the float rounded to at most 7
// significant digits, trailing zeros dropped: ".0121", "-3.5E-07", "172"), with the bound its
// digits leave: half a unit of the seventh significant digit. false for a text that is no
// number.
bool FromText(std::string_view text, Bounded& out);

struct Evaluation {
  Bounded result;
  std::string problem;  // empty when the expression was read; else what stopped it
};

// expression over the named values: numbers, names, + - * x / ^, parentheses, a product by
// juxtaposition, comparisons <= >= < > = (1 or 0), and the functions sin cos tan (of degrees),
// arccos arctan (in degrees), floor, sqrt, exp, fnrad, fndeg, with pi = 3.14159 as the package has
// it.
// Each operation adds the rounding of one float operation to the bound (two for a conversion
// between degrees and radians); a floor or a comparison whose operand's bound spans a step has
// the step as its spread, which an operation on it takes into its rounding bound.
Evaluation Evaluate(std::string_view expression, const std::map<std::string, Bounded>& values);

// Whether a stated value agrees with an evaluated one: within four times the evaluation's
// rounding bound (the package may order the same operations otherwise), its spread, and the
// stated text's own bound.
bool Agrees(const Bounded& evaluated, const Bounded& stated);

}  // namespace orb::zod::testing
