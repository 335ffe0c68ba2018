// The value of an option on a command line, taken alike by every program: "--name=value" or
// "--name value", each option once.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orb::program {

struct OptionValue {
  std::string value;
  std::string problem;  // "--png: needs a value", empty when the option was taken
};

// Takes the option name at args[i], noting it in given: its value is the text after its "="
// (equals is where that stands in args[i], npos without one) or, without one, the next
// argument, with i moved onto it. The problem when the option was given before, takes no value
// (takes_value false) but has one, or needs one and has none.
OptionValue TakeOption(const std::vector<std::string>& args, size_t& i, size_t equals,
                       const std::string& name, bool takes_value, std::vector<std::string>& given);

}  // namespace orb::program
