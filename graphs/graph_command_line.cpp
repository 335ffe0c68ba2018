#include "graphs/graph_command_line.h"

#include <cmath>

#include "graphs/graph_items.h"
#include "params/date_argument.h"
#include "program/option_value.h"
#include "runtime/number_argument.h"

namespace orb::graphs {
namespace {

// Between quotes as orbexe's messages have it: control characters shown, the length bounded.
std::string Quoted(const std::string& text) {
  return runtime::Quoted(text);
}

// A whole number from lowest to highest, read as orbexe reads its numbers.
bool WholeNumber(const std::string& text, int lowest, int highest, int* value) {
  const runtime::NumberArgument number = runtime::ReadNumberArgument(text);
  if (!number.value || *number.value != std::trunc(*number.value) || *number.value < lowest ||
      *number.value > highest) {
    return false;
  }
  *value = static_cast<int>(*number.value);
  return true;
}

}  // namespace

std::variant<GraphCommand, std::string> ParseGraphCommand(const std::vector<std::string>& args) {
  GraphCommand command;
  if (args.empty()) return command;
  bool graph_given = false;
  std::string date;
  std::vector<std::string> given;
  bool options_ended = false;
  for (size_t i = 0; i < args.size(); ++i) {
    // "--" ends the options; orbgraph takes nothing else, so whatever follows it is refused.
    if (options_ended) return "unexpected argument " + Quoted(args[i]);
    if (args[i] == "--") {
      options_ended = true;
      continue;
    }
    const size_t equals = args[i].starts_with("--") ? args[i].find('=') : std::string::npos;
    std::string option = args[i].substr(0, equals);
    if (option == "-h") option = "--help";
    if (option == "--help" || option == "--version") {
      if (equals != std::string::npos) return option + ": takes no value";
      // The first of them answers; nothing else on the line matters then.
      command.action =
          option == "--help" ? GraphCommand::Action::kHelp : GraphCommand::Action::kVersion;
      return command;
    }
    const bool known = option == "--graph" || option == "--png" || option == "--svg" ||
                       option == "--scale" || option == "--date" || option == "--param-file";
    if (!known) {
      return (option.rfind('-', 0) == 0 ? "unknown option " : "unexpected argument ") +
             Quoted(args[i]);
    }
    const program::OptionValue taken = program::TakeOption(args, i, equals, option, true, given);
    if (!taken.problem.empty()) return taken.problem;
    const std::string& value = taken.value;
    if (option == "--graph") {
      const auto picture = GraphPictureFor(value);
      if (!picture) return "--graph: " + Quoted(value) + " is not a graph (a to j, or d2)";
      command.picture = *picture;
      graph_given = true;
    } else if (option == "--png" || option == "--svg") {
      if (value.empty()) return option + ": needs a file name";
      (option == "--png" ? command.png_path : command.svg_path) = value;
    } else if (option == "--scale") {
      if (!WholeNumber(value, 1, kMaxScale, &command.scale)) {
        return "--scale: " + Quoted(value) + " is not a whole number from 1 to " +
               std::to_string(kMaxScale);
      }
    } else if (option == "--date") {
      // A day of the year, as the interpolation prompt takes it (29 February too), typed there
      // as its two numbers.
      const params::DateArgument day = params::ReadDateArgument(value, params::DateLimits{});
      if (!day.problem.empty()) return "--date: " + day.problem;
      date = std::to_string(day.month) + "/" + std::to_string(day.day);
    } else {
      if (value.empty()) return "--param-file: needs a file name";
      command.param_path = value;
    }
  }
  if (given.empty()) return command;  // "--" alone: the interactive program
  if (!graph_given) return given.front() + ": needs --graph";
  if (command.png_path.empty() && command.svg_path.empty()) return "--graph: needs --png or --svg";
  if (command.png_path == command.svg_path) return "--png and --svg: the same file";
  if (!date.empty()) {
    if (!GraphItemAt(command.picture.item).date_prompt || command.picture.second_screen) {
      return "--date: graph " + command.picture.Letter() +
             " has no interpolation prompt (graphs c to f have one)";
    }
    command.picture.date = date;
  }
  command.action = GraphCommand::Action::kPicture;
  return command;
}

std::string GraphHelpText() {
  std::string text = std::string(kGraphUsage) + "\n\n";
  text +=
      "Without options: the interactive graphs program, as the calculator's \"6.Graphs\" starts "
      "it.\n"
      "With --graph: one graph written as a picture, without a screen: the screen the graph shows\n"
      "before it first waits for a key, 640 x 350 pixels (720 x 348 with ORB_ADAPTER=mono).\n"
      "\n"
      "Options (\"--\" ends them; orbgraph takes nothing else):\n"
      "  --graph G          the graph: a to j as in the graphs menu, d2 for graph d's second\n"
      "                     screen (the analemma)\n"
      "  --png FILE         write the screen's pixels as PNG (their height on the 4:3 monitor in\n"
      "                     its pHYs chunk)\n"
      "  --svg FILE         write the same picture as SVG: lines, circles, arcs and boxes as\n"
      "                     vectors, texts as text, 640 x 480 (720 x 540) like the 4:3 monitor\n"
      "                     (--png and --svg may be given together; a FILE of - is the\n"
      "                     standard output)\n"
      "  --scale N          N times larger, 1 to 8 (PNG: each pixel an N x N square)\n"
      "  --date MM/DD       graphs c to f: the date typed at the interpolation prompt, so that\n"
      "                     its result line and guide lines are drawn; month 1 to 12 and day\n"
      "                     1 to 31, a day the month has, whole numbers read as orbexe reads\n"
      "                     them (06.0/21 is 6/21)\n"
      "  --param-file FILE  the parameters, instead of \"orb.dft\" in the current folder (never\n"
      "                     written)\n"
      "  -h, --help         this text\n"
      "  --version          the version, the copyright and the licence\n"
      "\n"
      "Graphs:\n";
  for (int item = 1; item <= kLastGraphItem; ++item) {
    const GraphPicture picture{item, false, {}};
    text += "  " + picture.Letter() + "   " + GraphTitle(item) + "\n";
  }
  text += "  d2  the analemma, graph d's second screen\n";
  text +=
      "\n"
      "Settings (environment variables):\n"
      "  ORB_ADAPTER          mono or colour (default): the display adapter the graphs see\n"
      "  ORB_GRAPHICS         auto, pixels or symbols: how graphs show in the terminal\n"
      "  ORB_SNAPSHOTS        a folder: every graph screen that waits for a key saved there as "
      "PNG\n"
      "  ORB_SNAPSHOT_ASPECT  native or 4:3: the shape of those snapshots\n"
      "  ESCDELAY             milliseconds Esc waits for the rest of a key's sequence\n"
      "  ORB_MOUSE            off: the mouse stays the terminal's; else a click chooses\n"
      "  TERM                 the terminal's type\n"
      "Only ORB_ADAPTER matters to --graph, which opens no terminal.\n"
      "\n"
      "Exit status: 0 done, 1 a file or standard output could not be written, 2 a bad option or\n"
      "parameter file.\n";
  return text;
}

}  // namespace orb::graphs
