// orbgraph's command line. Without arguments it is the interactive graphs program; with
// --graph it writes one graph as a picture and ends; --help and --version answer and end.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "graphs/graph_picture.h"

namespace orb::graphs {

inline constexpr const char* kGraphUsage =
    "usage: orbgraph [--graph a-j|d2 [--png FILE] [--svg FILE] [--scale N] [--date MM/DD] "
    "[--param-file FILE]] [--help] [--version]";

inline constexpr int kMaxScale = 8;

struct GraphCommand {
  enum class Action { kInteractive, kHelp, kVersion, kPicture };
  Action action = Action::kInteractive;
  GraphPicture picture;
  std::string png_path;  // empty: no PNG
  std::string svg_path;  // empty: no SVG
  int scale = 1;
  std::string param_path;  // empty: "orb.dft" in the current folder
};

// The command for the arguments after the program's name, or the one line that names what is
// wrong with them ("--scale: \"0\" is not a whole number from 1 to 8").
std::variant<GraphCommand, std::string> ParseGraphCommand(const std::vector<std::string>& args);

// What --help prints: usage, options, the graphs' letters and titles, the settings read.
std::string GraphHelpText();

}  // namespace orb::graphs
