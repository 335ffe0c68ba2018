/*
 * Takes one option's value and reports problems as text, leaving the caller to stop.
 */
#include "program/option_value.h"

#include <algorithm>

namespace orb::program {

OptionValue TakeOption(const std::vector<std::string>& args, size_t& i, size_t equals,
                       const std::string& name, bool takes_value, std::vector<std::string>& given) {
  if (std::find(given.begin(), given.end(), name) != given.end()) {
    return {{}, name + ": given twice"};
  }
  given.push_back(name);
  if (!takes_value) {
    if (equals != std::string::npos) return {{}, name + ": takes no value"};
    return {};
  }
  // "--tilt=30" has equals at 6 and gives "30"; "--tilt=" gives an empty value without a problem.
  if (equals != std::string::npos) return {args[i].substr(equals + 1), {}};
  // Taken even if it starts with "--".
  if (i + 1 < args.size()) return {args[++i], {}};
  return {{}, name + ": needs a value"};
}

}  // namespace orb::program
