// A working page: how one number of the package is made, from the formula as the textbook
// writes it down to the digits the calculator's screen shows. The texts are UTF-8; the page
// converts them to the screen's code page where it shows them.
//
// The steps use the manual's plain notation: numbers, named values, + - x * / ^, parentheses,
// a product written by juxtaposition ("23.45 sin(A)", "2 omega_s / 15"), comparisons that are
// 1 when true and 0 when false ("(n <= DstEnd)"), floor, sqrt, exp, and sin, cos, tan, arccos,
// arctan in degrees. Degrees and radians are converted as every computation of the package
// converts them, with pi = 3.14159: fnrad(x) = x 3.14159 / 180 and fndeg(x) = x 180 / 3.14159.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orb::zod {

// Where an input of a working comes from.
enum class InputOrigin {
  kParameter,  // the parameter set (orb.dft), or the date the working was asked for
  kQuantity,   // a step of another working, named by its id
  kConstant,   // a number of the formula, with its source
};

struct WorkingInput {
  std::string name;     // as the formula and the steps write it: "n", "phi", "Gon"
  std::string meaning;  // "day number", "latitude (LatW)"
  std::string value;    // the package's number text of the value, without its leading blank
  std::string unit;     // "degree", "W/m²"; empty for a pure number
  InputOrigin origin = InputOrigin::kParameter;
  // kParameter: "orb.dft line 1, Lat"; kQuantity: the working's id ("declination");
  // kConstant: the constant's source.
  std::string where;
  // kQuantity: the step of that working that gives the value ("omega_s_r"), and the day of
  // the month of that working when it is another than this page's (the month's sum).
  std::string step;
  int16_t day = 0;
};

struct WorkingStep {
  std::string name;        // a name the later steps use: "A", "omega_s"
  std::string expression;  // over the inputs and the earlier steps
  std::string value;       // the package's number text of the value the package computes
  std::string unit;
  std::string note;  // why this form of the step, when the formula has branches; may be empty
};

// The result as the calculator's screen shows it: the steps' values filled into the field
// template of the screen's row, through the same formatting the report uses.
struct WorkingResult {
  std::string field;               // the report's template for the field: "####.###", "##:##"
  std::vector<std::string> steps;  // the steps whose values fill the field's places in turn
  // A text field's words, picked by the one step's value (0, 1, ...): "w/o", "w/".
  std::vector<std::string> labels;
  std::string text;   // the field as the screen has it, blanks included: "  23.450"
  std::string unit;   // "degree"
  std::string shown;  // where the screen shows it: "report b, page 1, column decl.ANG"
};

struct Working {
  std::string id;     // the short name of `zod --working NAME`: "declination"
  std::string title;  // "Sun's declination"
  int16_t month = 0, day = 0;
  int16_t n = 0;                     // the day number of the date
  bool of_month = false;             // the month's total or average: no one day's number
  bool in_double = false;            // the lab's own formulas, with the library's pi
  std::vector<std::string> formula;  // the textbook's lines
  std::vector<WorkingInput> inputs;
  std::vector<WorkingStep> steps;
  WorkingResult result;
  std::string source;  // "Cooper (1969); Duffie and Beckman 4th ed. eq. 1.6.1a"
};

// The note every working page ends with: how the notation takes angles, with the package's pi
// on the package's pages and the full one on the lab's double-precision pages.
inline constexpr const char* kAngleNote =
    "sin, cos, tan take degrees and arccos, arctan give degrees; "
    "fnrad(x) = x 3.14159 / 180 and fndeg(x) = x 180 / 3.14159.";
inline constexpr const char* kDoubleAngleNote =
    "sin, cos, tan take degrees and arccos, arctan give degrees; in double precision, "
    "pi = 3.141592653589793.";

}  // namespace orb::zod
