/*
 * Evaluates an expression text to a number together with a bound on its float error, in one pass
 * and without a syntax tree. Evaluate runs a recursive-descent parser whose methods call each
 * other from the loosest binding to the tightest: comparison, sum, product, sign, power, single
 * value. They share one cursor into the text, and each hands back a value for its caller to
 * combine. A failure throws from whatever depth and comes back as the problem text. FromText gives
 * a stated number the same form, and Agrees compares the two.
 */
#include "tests/zod/working_evaluator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace orb::zod::testing {
namespace {

// One rounding of a float operation, relative.
constexpr double kU = 1.0 / (1 << 24);
// The package's pi, as a float.
const double kPi = static_cast<double>(3.14159f);

// The result's spread is 0, so a caller whose operand may have one folds it into error first.
Bounded Rounded(double value, double error, int roundings = 1) {
  return {value, error + roundings * kU * std::fabs(value)};
}

// The largest change of f over [v - e, v + e], from its ends: f is monotonic on the bound's
// span wherever it is used here.
double EndChange(const std::function<double(double)>& f, const Bounded& x) {
  const double at = f(x.value);
  return std::max(std::fabs(f(x.value - x.error) - at), std::fabs(f(x.value + x.error) - at));
}

Bounded ToRadians(const Bounded& degrees) {
  return Rounded(degrees.value * kPi / 180.0, degrees.error * kPi / 180.0, 2);
}

Bounded ToDegrees(const Bounded& radians) {
  return Rounded(radians.value * 180.0 / kPi, radians.error * 180.0 / kPi, 2);
}

// A library function of float: within one unit of its last place.
Bounded Library(double value, double error) {
  return Rounded(value, error, 2);
}

// An operand as an operation takes it: a step it may have taken either way is one more
// uncertainty of its value.
Bounded Folded(const Bounded& x) {
  return {x.value, x.error + x.spread, 0.0};
}

Bounded Floor(const Bounded& operand) {
  const Bounded x = Folded(operand);
  // The floors of both ends show whether a whole number lies within the bound: 4.9999999 with
  // error 0.000001 gives 4 and 5, so the result is 4 with spread 1.
  const double low = std::floor(x.value - x.error), high = std::floor(x.value + x.error);
  return {std::floor(x.value), 0.0, high - low};
}

class Parser {
 public:
  Parser(std::string_view text, const std::map<std::string, Bounded>& values)
      : text_(text), values_(values) {}

  Bounded Whole() {
    Bounded v = Comparison();
    Skip();
    if (at_ < text_.size()) Fail("unexpected '" + std::string(1, text_[at_]) + "'");
    return v;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) {
    throw std::invalid_argument(why + " at " + std::to_string(at_) + " of \"" + std::string(text_) +
                                "\"");
  }
  void Skip() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Eat(std::string_view op) {
    Skip();
    if (text_.substr(at_, op.size()) != op) return false;
    at_ += op.size();
    return true;
  }
  // The name at the cursor, without taking it.
  std::string PeekName() {
    Skip();
    size_t end = at_;
    if (end < text_.size() &&
        (std::isalpha(static_cast<unsigned char>(text_[end])) || text_[end] == '_')) {
      while (end < text_.size() &&
             (std::isalnum(static_cast<unsigned char>(text_[end])) || text_[end] == '_')) {
        ++end;
      }
    }
    return std::string(text_.substr(at_, end - at_));
  }
  // The manual's "x" between two factors.
  bool EatTimesWord() {
    if (PeekName() != "x") return false;
    at_ += 1;
    return true;
  }
  // Whether a factor starts here: a product by juxtaposition.
  bool FactorFollows() {
    // A minus does not count as a start, so "2 -3" stays a difference for Sum to take.
    Skip();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '(' || c == '.' || std::isdigit(static_cast<unsigned char>(c))) return true;
    const std::string name = PeekName();
    return !name.empty() && name != "x";
  }

  Bounded Comparison() {
    const Bounded first = Sum();
    // The two-character operators come first; otherwise < would match the start of <= and leave
    // the = to be read as a value.
    for (const char* op : {"<=", ">=", "<", ">", "="}) {
      if (!Eat(op)) continue;
      const Bounded a = Folded(first), b = Folded(Sum());
      const std::string_view o = op;
      const auto holds = [&](double d) {
        if (o == "<=") return d <= 0;
        if (o == ">=") return d >= 0;
        if (o == "<") return d < 0;
        if (o == ">") return d > 0;
        return d == 0;
      };
      const double d = a.value - b.value, spread = a.error + b.error;
      // The verdict is sure when the difference gives the same answer at its middle and at both
      // ends of its bound. Equality needs more: all three may differ from 0 while 0 lies between
      // them, so any error at all leaves it unsure.
      const bool sure = holds(d - spread) == holds(d) && holds(d + spread) == holds(d) &&
                        (o != "=" || spread == 0);
      return {holds(d) ? 1.0 : 0.0, 0.0, sure ? 0.0 : 1.0};
    }
    return first;
  }

  Bounded Sum() {
    Bounded v = Product();
    for (;;) {
      if (Eat("+")) {
        const Bounded a = Folded(v), b = Folded(Product());
        v = Rounded(a.value + b.value, a.error + b.error);
      } else if (Eat("-")) {
        const Bounded a = Folded(v), b = Folded(Product());
        v = Rounded(a.value - b.value, a.error + b.error);
      } else {
        return v;
      }
    }
  }

  Bounded Times(const Bounded& first, const Bounded& second) {
    const Bounded a = Folded(first), b = Folded(second);
    return Rounded(a.value * b.value,
                   std::fabs(a.value) * b.error + std::fabs(b.value) * a.error + a.error * b.error);
  }

  Bounded Product() {
    Bounded v = Unary();
    for (;;) {
      if (Eat("/")) {
        const Bounded a = Folded(v), b = Folded(Unary());
        // room is the smallest size the divisor can have within its bound. It has to be positive,
        // because the quotient is otherwise unbounded and because the error is divided by it.
        const double room = std::fabs(b.value) - b.error;
        if (room <= 0) Fail("a division by a value that may be 0");
        const double q = a.value / b.value;
        v = Rounded(q, (a.error + std::fabs(q) * b.error) / room);
      } else if (Eat("*") || EatTimesWord() || FactorFollows()) {
        // Division and the three forms of product have equal rank and go left to right: 360 (284 +
        // n) / 365 with n = 172 is 360 x 456 = 164160, then / 365 = 449.7534.
        v = Times(v, Unary());
      } else {
        return v;
      }
    }
  }

  Bounded Unary() {
    if (Eat("-")) {
      const Bounded v = Unary();
      // A change of sign is exact in float, so no rounding is added, and the spread stays a
      // spread.
      return {-v.value, v.error, v.spread};
    }
    return Power();
  }

  Bounded Power() {
    const Bounded first = Primary();
    if (!Eat("^")) return first;
    const Bounded base = Folded(first);
    // Reading the exponent through Unary allows a minus in it and makes ^ group from the right:
    // 2^3^2 is 2^9 = 512.
    const Bounded exponent = Unary();
    if (exponent.error != 0) Fail("an exponent that is no constant");
    const auto f = [&](double b) { return std::pow(b, exponent.value); };
    return Library(f(base.value), EndChange(f, base));
  }

  Bounded Number() {
    const size_t start = at_;
    while (at_ < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.')) {
      ++at_;
    }
    const std::string digits(text_.substr(start, at_ - start));
    char* end = nullptr;
    const float v = std::strtof(digits.c_str(), &end);
    if (end != digits.c_str() + digits.size()) Fail("a number that is none");
    return {v, 0.0, 0.0};  // a constant of the package is a float, exactly as written there
  }

  Bounded Call(const std::string& name, const Bounded& argument) {
    if (name == "exp") {
      const auto f = [](double v) { return std::exp(v); };
      return Library(f(argument.value), EndChange(f, argument));
    }
    if (name == "floor") return Floor(argument);
    const Bounded x = Folded(argument);
    if (name == "sin" || name == "cos") {
      const Bounded r = ToRadians(x);
      const double v = name == "sin" ? std::sin(r.value) : std::cos(r.value);
      return Library(v, r.error);
    }
    if (name == "tan") {
      const Bounded r = ToRadians(x);
      // The slope of tan is 1 + tan^2, which is largest at one of the ends as long as no pole lies
      // between them.
      const double slope = 1.0 + std::max(std::pow(std::tan(r.value - r.error), 2),
                                          std::pow(std::tan(r.value + r.error), 2));
      return Library(std::tan(r.value), r.error * slope);
    }
    if (name == "arctan") {
      const auto f = [](double v) { return std::atan(v); };
      return ToDegrees(Library(f(x.value), EndChange(f, x)));
    }
    if (name == "arccos") {
      // An end of the bound may pass 1 or -1 by a rounding, where acos would give NaN; the clamp
      // keeps it at the edge.
      const auto f = [](double v) { return std::acos(std::clamp(v, -1.0, 1.0)); };
      return ToDegrees(Library(f(x.value), EndChange(f, x)));
    }
    if (name == "sqrt") {
      const auto f = [](double v) { return std::sqrt(std::max(v, 0.0)); };
      return Rounded(f(x.value), EndChange(f, x));
    }
    if (name == "fnrad") return ToRadians(x);
    if (name == "fndeg") return ToDegrees(x);
    Fail("no function " + name);
  }

  Bounded Primary() {
    Skip();
    if (at_ >= text_.size()) Fail("a value missing");
    if (Eat("(")) {
      // Starting again at the loosest level lets a comparison be a factor: (n >= 97) (n <= 297) is
      // 1 only when both hold.
      const Bounded v = Comparison();
      if (!Eat(")")) Fail("')' missing");
      return v;
    }
    const char c = text_[at_];
    if (c == '.' || std::isdigit(static_cast<unsigned char>(c))) return Number();
    const std::string name = PeekName();
    if (name.empty()) Fail("'" + std::string(1, c) + "' where a value belongs");
    at_ += name.size();
    // Values are looked up before functions, so a known name followed by a parenthesis is a
    // product: n (2) is twice n.
    if (const auto it = values_.find(name); it != values_.end()) return it->second;
    if (!Eat("(")) Fail("no value named " + name);
    const Bounded argument = Comparison();
    if (!Eat(")")) Fail("')' missing");
    return Call(name, argument);
  }

  std::string_view text_;
  const std::map<std::string, Bounded>& values_;
  size_t at_ = 0;
};

}  // namespace

bool FromText(std::string_view text, Bounded& out) {
  const std::string s(text);
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size()) return false;
  // The power of ten of the first significant digit, from the mantissa's digits and the
  // exponent.
  const size_t exponent_at = s.find_first_of("Ee");
  const std::string mantissa = s.substr(0, exponent_at);
  const int exponent =
      exponent_at == std::string::npos ? 0 : std::atoi(s.c_str() + exponent_at + 1);
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t first = mantissa.find_first_of("123456789");
  if (first == std::string::npos) {
    out = {v, 0.0, 0.0};  // zero is written exactly
    return true;
  }
  // "172" has its point at 3 and its first digit at 0, so lead is 2 and half a unit of the seventh
  // digit is 0.00005. ".0121" has them at 0 and 2, so lead is -2.
  const int lead = exponent + (first < point ? static_cast<int>(point - first) - 1
                                             : -static_cast<int>(first - point));
  // The package's number text rounds to seven significant digits and drops the trailing zeros
  // ("1.57535" may be 1.575350 of a float between), so the float lies within half a unit of
  // the seventh digit, and within its own rounding of a text that reads back as it.
  out = {v, std::max(kU * std::fabs(v), 0.5 * std::pow(10.0, lead - 6)), 0.0};
  return true;
}

Evaluation Evaluate(std::string_view expression, const std::map<std::string, Bounded>& values) {
  Evaluation e;
  try {
    e.result = Parser(expression, values).Whole();
  } catch (const std::invalid_argument& problem) {
    // result keeps its zeros here, so a caller has to look at problem before using it.
    e.problem = problem.what();
  }
  return e;
}

bool Agrees(const Bounded& evaluated, const Bounded& stated) {
  // The spread is not multiplied, being a whole step already: 4 with spread 1 agrees with 5 but
  // not with 6. A NaN on either side agrees with nothing.
  return std::fabs(evaluated.value - stated.value) <=
         4.0 * evaluated.error + evaluated.spread + stated.error;
}

}  // namespace orb::zod::testing
