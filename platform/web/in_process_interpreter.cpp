/*
 * Runs a command line as a nested call: Run builds a child machine, shows it, calls the program
 * registered under the first word and shows the caller again. The child gets this same
 * interpreter, so its program can run others in turn. Unknown commands and outcome messages share
 * ShowAndWait.
 */
#include "platform/web/in_process_interpreter.h"

#include <cctype>

#include "platform/cp437.h"

namespace orb::platform {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A message on a cleared screen, left there until a key is pressed.
void ShowAndWait(Machine& machine, const std::vector<std::string>& lines) {
  machine.SetTextMode();
  TextScreen& screen = machine.screen;
  screen.SetColor(7, 0);
  int row = 2;
  for (const std::string& line : lines) {
    screen.Locate(row++, 3);
    // Cp437 text takes one byte a cell, so 76 bytes from column 3 end at column 78 and cannot
    // wrap.
    screen.Print(Cp437(line).substr(0, kTextCols - 4));
  }
  screen.Locate(row + 1, 3);
  screen.Print("Press a key to go back.");
  // Drops keys typed ahead, which would dismiss the message unread.
  machine.keyboard.Flush();
  machine.ReadKey();
}

std::vector<std::string> NotHere(const std::vector<std::string>& words) {
  const std::string what = words.empty() ? "The DOS command line" : "\"" + words.front() + "\"";
  return {what + " does not run in the browser.",
          "The page holds the calculator, ORBgraph, ZOD, VESPER and OrbHelp."};
}

}  // namespace

std::vector<std::string> CommandWords(std::string_view line) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < line.size()) {
    const size_t start = line.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    // For the last word find gives npos, which min turns into the line's length.
    const size_t end = std::min(line.find(' ', start), line.size());
    words.emplace_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

void InProcessInterpreter::Add(std::string_view name, PageProgram program) {
  programs_[Lower(name)] = std::move(program);
}

void InProcessInterpreter::Run(std::string_view line) {
  std::vector<std::string> words = CommandWords(line);
  // Taken before Show(child), which changes what shown() returns.
  Machine& caller = view_.shown();
  Machine child(clock_, *this, bios_);
  child.screen = caller.screen;
  view_.Show(child);
  const auto program = words.empty() ? programs_.end() : programs_.find(Lower(words.front()));
  if (program == programs_.end()) {
    ShowAndWait(child, NotHere(words));
  } else {
    words.erase(words.begin());
    const ProgramOutcome outcome = program->second(child, words);
    if (!outcome.message.empty()) ShowAndWait(child, {outcome.message});
  }
  // The child is local to this call, so the view must return to the caller before it is destroyed.
  view_.Show(caller);
}

}  // namespace orb::platform
