// The command interpreter of a page that holds every program of the package: a command line
// naming one of them runs it in-process, on a machine of its own that starts with the caller's
// text screen (as a child program finds video memory on the PC), and the caller's screen comes
// back when it ends. There is no DOS behind the page, so any other command line shows why it
// cannot run and waits for a key.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bios.h"
#include "platform/clock.h"
#include "platform/command_interpreter.h"
#include "platform/machine.h"
#include "platform/program_outcome.h"

namespace orb::platform {

// What shows one machine at a time to the person: the page's front end.
class MachineView {
 public:
  virtual ~MachineView() = default;
  virtual Machine& shown() = 0;
  // Shows machine from now on and takes the keys for its keyboard.
  virtual void Show(Machine& machine) = 0;
};

// A program of the page: its run on a machine, with the command line's words after its name.
using PageProgram =
    std::function<ProgramOutcome(Machine& machine, const std::vector<std::string>& arguments)>;

class InProcessInterpreter : public CommandRunner {
 public:
  InProcessInterpreter(Clock& clock, Bios bios, MachineView& view)
      : clock_(clock), bios_(bios), view_(view) {}

  // name is matched without regard to case, as the PC's interpreter matches program names.
  void Add(std::string_view name, PageProgram program);
  void Run(std::string_view line) override;

 private:
  Clock& clock_;
  Bios bios_;
  MachineView& view_;
  std::map<std::string, PageProgram> programs_;
};

// The words of a command line, split at blanks.
std::vector<std::string> CommandWords(std::string_view line);

}  // namespace orb::platform
