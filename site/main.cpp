// The web page's one program: the calculator, with the graphs program, the lab (ZOD), the sun's
// path in motion (VESPER) and the manual viewer run in-process when it calls them, on the web
// front end. The working folder /orb is
// the browser's storage (orb_page.js mounts it), holding "orb.dft".
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "calc/calculator.h"
#include "graphs/graphs.h"
#include "platform/cp437.h"
#include "platform/web/browser_printer.h"
#include "platform/web/in_process_interpreter.h"
#include "platform/web/web_front_end.h"
#include "platform/web/working_folder.h"
#include "runtime/program_end.h"
#include "site/parameter_upload.h"
#include "vesper/vesper.h"
#include "vesper/vesper_command_line.h"
#include "vesper/vesper_start.h"
#include "viewer/command_line.h"
#include "viewer/orbhelp.h"
#include "viewer/printer_channel.h"
#include "viewer/readme.h"
#include "zod/zod.h"

namespace {

using namespace orb;

constexpr char kWorkingFolder[] = "/orb";
// Beside the programs, in the page's own files: the delivered "orb.dft", and the viewer's
// "own file", a bare load image with the manual behind it.
constexpr char kDeliveredFolder[] = "/delivered";
constexpr char kViewerImage[] = "/programs/OrbHelp.exe";

platform::ProgramOutcome RunGraphsProgram(platform::Machine& machine,
                                          const std::vector<std::string>&) {
  graphs::Graphs g(machine);
  return runtime::RunToEnd([&] { graphs::RunGraphs(g); });
}

platform::ProgramOutcome RunViewer(platform::Machine& machine,
                                   const std::vector<std::string>& arguments) {
  const bool sub_screen = !arguments.empty() && viewer::SubScreenSwitch(arguments.front());
  viewer::Readme readme;
  std::ostringstream said;
  if (!viewer::open_readme(readme, kViewerImage, said)) return {1, said.str()};
  viewer::ScreenLayer screen(machine);
  viewer::PrinterChannel lpt1(std::make_unique<platform::BrowserPrinter>());
  viewer::RunOrbHelp(screen, readme, lpt1, sub_screen);
  return {};
}

platform::ProgramOutcome RunLab(platform::Machine& machine, const std::vector<std::string>&) {
  zod::Zod z(machine);
  return runtime::RunToEnd([&] { zod::RunZod(z); });
}

// VESPER on the options its caller gives (ZOD's item: the year and the sun); the page has no
// files to export to, so only the screen runs here.
platform::ProgramOutcome RunSunPath(platform::Machine& machine,
                                    const std::vector<std::string>& arguments) {
  const auto parsed = vesper::ParseVesperCommand(arguments, machine.clock.Now().year);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return {2, "vesper: " + *problem};
  const auto& command = std::get<vesper::VesperCommand>(parsed);
  if (command.action != vesper::VesperCommand::Action::kInteractive) {
    return {2, "vesper: only the screen runs in the browser"};
  }
  vesper::Vesper v(machine);
  vesper::ApplyStartOptions(command, v);
  return runtime::RunToEnd([&] { vesper::RunVesper(v); });
}

// After Quit, or a failure that ends the calculator: its message, and a key to start again.
void ShowEnd(platform::Machine& machine, const std::string& message) {
  machine.SetTextMode();
  platform::TextScreen& screen = machine.screen;
  int row = 2;
  if (!message.empty()) {
    screen.Locate(row, 3);
    screen.Print(platform::Cp437(message).substr(0, 76));
    row += 2;
  }
  screen.Locate(row, 3);
  screen.Print("ORB has ended. Press a key to start it again.");
  machine.keyboard.Flush();
  machine.ReadKey();
}

}  // namespace

int main() {
  platform::PageClock clock;
  // ORB_ADAPTER, which the page takes from its address (index.html?adapter=mono).
  const platform::Bios bios = platform::Bios::FromEnvironment();
  std::string error;
  const bool folder_ready =
      platform::PrepareWorkingFolder(kWorkingFolder, kDeliveredFolder, &error);

  // The first machine is the calculator's; the front end shows whichever program runs.
  struct Page : platform::CommandRunner {
    void Run(std::string_view line) override { interpreter->Run(line); }
    platform::InProcessInterpreter* interpreter = nullptr;
  } shell;
  platform::Machine machine(clock, shell, bios);
  platform::WebFrontEnd front_end(machine, kWorkingFolder, [](const std::string& uploaded) {
    return site::TakeParameterFile(uploaded, std::string(kWorkingFolder) + "/orb.dft");
  });
  platform::InProcessInterpreter interpreter(clock, bios, front_end);
  shell.interpreter = &interpreter;
  interpreter.Add("ORBgraph", RunGraphsProgram);
  interpreter.Add("OrbHelp", RunViewer);
  interpreter.Add("ZOD", RunLab);
  interpreter.Add("VESPER", RunSunPath);

  for (;;) {
    std::string message = folder_ready ? "" : error;
    if (folder_ready) {
      calc::Calculator calc(machine);
      calc.title_texts = &calc::PageTitleTexts();
      message = runtime::RunToEnd([&] { calc::RunCalculator(calc); }).message;
    }
    ShowEnd(machine, message);
  }
}
