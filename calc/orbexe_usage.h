// What orbexe says about its command line: the usage line after a bad one, and --help.
#pragma once

#include <string>

namespace orb::calc {

inline constexpr const char* kUsageLine =
    "usage: orbexe [--report a|b|c|d [OPTION]...] | --init | --help | --version";

// The help: every option with its limits (read from the parameter forms, so the two never
// disagree), the reports and their table names, the exit statuses and the settings read.
std::string OrbexeHelpText();

}  // namespace orb::calc
