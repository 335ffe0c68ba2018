// A machine for a program run without a person, to take one picture of its screen: at each
// key wait the keyboard gets the next of its answers (all keys of it at once, as typed ahead at
// a prompt), polls between waits find nothing, so a drawing that a key would cut short runs to
// its end, and the first wait that no answer is left for ends the run there with ScriptEnded.
// The screen then holds what a person would have seen at that wait.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/command_interpreter.h"
#include "platform/front_end.h"
#include "platform/machine.h"

namespace orb::platform {

class BatchFrontEnd : public FrontEnd {
 public:
  // Each answer text is typed, then Enter, on machine's keyboard; connects itself to machine.
  BatchFrontEnd(Machine& machine, const std::vector<std::string>& answers);

  size_t answers_left() const { return answers_.size(); }

  void Sync(bool wait) override;
  // Nobody sees a child program's screen or a frame shown at once.
  void Suspend() override {}
  void Resume() override {}

 private:
  Keyboard& keyboard_;  // the machine's
  std::deque<std::vector<std::string>> answers_;
};

// Nothing to start: a picture's program runs no other.
class NoChildPrograms : public CommandRunner {
 public:
  void Run(std::string_view) override {}
};

// The machine of such a run: the system clock, the adapter of ORB_ADAPTER, the answers' keys.
struct BatchMachine {
  explicit BatchMachine(const std::vector<std::string>& answers)
      : machine(clock, shell, Bios::FromEnvironment()), keys(machine, answers) {}
  SystemClock clock;
  NoChildPrograms shell;
  Machine machine;
  BatchFrontEnd keys;
};

}  // namespace orb::platform
