// orbexe: the calculator on the terminal's screen, or with options its reports on standard
// output and the start from the delivered parameters.
#include <cstdio>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "calc/orbexe_command_line.h"
#include "calc/param_file_init.h"
#include "params/param_file.h"
#include "platform/terminal/program_main.h"
#include "runtime/program_end.h"

int main(int argc, char** argv) {
  using namespace orb;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (const auto status = calc::RunOrbexeCommandLine(args)) return *status;
  // Said before the screen opens: an installed calculator started in a fresh folder.
  if (const auto notice = calc::MissingParamFileNotice(params::kParamFileName)) {
    std::fprintf(stderr, "%s\n", notice->c_str());
    return 1;
  }
  return platform::RunOnTerminal("orbexe", [](platform::Machine& machine) {
    calc::Calculator calc(machine);
    return runtime::RunToEnd([&] { calc::RunCalculator(calc); });
  });
}
