#include "platform/terminal/program_main.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/program_path.h"
#include "platform/video_memory.h"

namespace orb::platform {

int RunOnTerminal(const char* name, const std::function<ProgramOutcome(Machine&)>& program,
                  TerminalOptions options) {
  SystemClock clock;
  const std::string own_dir = std::filesystem::path(OwnExecutablePath()).parent_path().string();
  SystemCommandInterpreter shell(own_dir);
  Machine machine(clock, shell, Bios::FromEnvironment());
  TakeOverVideoMemory(machine.screen);
  shell.ShareScreen(&machine.screen);

  std::string error;
  auto terminal = TerminalFrontEnd::Open(machine, &error, options);
  if (!terminal) {
    std::fprintf(stderr, "%s: %s\n", name, error.c_str());
    return 1;
  }
  shell.Attach(terminal.get());
  const ProgramOutcome outcome = program(machine);
  shell.Attach(nullptr);
  terminal.reset();
  if (!outcome.message.empty()) std::fprintf(stderr, "%s\n", outcome.message.c_str());
  return outcome.status;
}

}  // namespace orb::platform
