// The command interpreter: runs a command line as a child program and waits for it.
#pragma once

#include <string>
#include <string_view>

#include "platform/front_end.h"
#include "platform/text_screen.h"

namespace orb::platform {

class CommandRunner {
 public:
  virtual ~CommandRunner() = default;
  // Runs line and returns when the child has ended; an empty line starts the interpreter
  // itself for the user to type commands, until "exit".
  virtual void Run(std::string_view line) = 0;
};

// Runs commands through the user's shell: COMSPEC if set, else SHELL, else /bin/sh.
//
// The first word of a line is looked up as the PC's interpreter would, without regard to
// case, first beside our own executable and then on PATH, so "ORBgraph" starts orbgraph.
// When a child fails, its message stays readable until the user presses a key (the front
// end's PauseAfterFailedChild). A line is one
// command with its arguments; the shell runs it in its own place (exec). SIGTERM or SIGHUP
// while it runs is passed on to it, and once it has ended the signal ends this program too.
class SystemCommandInterpreter : public CommandRunner {
 public:
  explicit SystemCommandInterpreter(std::string own_dir) : own_dir_(std::move(own_dir)) {}
  // The front end that hands the terminal over while a child runs.
  void Attach(FrontEnd* front_end) { front_end_ = front_end; }
  // The text screen a child finds when it starts (see video_memory.h); none: a blank one.
  void ShareScreen(const TextScreen* screen) { screen_ = screen; }
  void Run(std::string_view line) override;

  // The interpreter's program.
  static std::string ShellPath();
  // line with its first word replaced by the program it names, quoted for the shell.
  std::string Resolve(std::string_view line) const;

 private:
  FrontEnd* front_end_ = nullptr;
  const TextScreen* screen_ = nullptr;
  std::string own_dir_;
};

// Quotes text as one word for a POSIX shell.
std::string ShellQuote(std::string_view text);

}  // namespace orb::platform
