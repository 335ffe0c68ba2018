// A long run of random keys through both programs, headless, as a restless user would type
// them: the calculator starts on the delivered "orb.dft", its "Graphs" item runs the graphs
// program on the same screen and keyboard, every other session starts the graphs program on
// its own, two sessions in four run on a monochrome adapter, and a program that quits, or runs out
// of its share of keys, is started again on the file as it was left. Keys come from a seeded
// generator, so a run is the same every time.
//
// Exits with an error when a program ends with a run-time error, or leaves a parameter file
// that no longer loads; the sanitizers of the build catch the rest.
//
//   orb_random_keys <delivered orb.dft> [keys, default 100000] [seed, default 1990]
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "graphs/graphs.h"
#include "params/param_file.h"
#include "platform/headless/headless_front_end.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "runtime/program_end.h"
#include "tests/fuzz/program_input.h"
#include "tests/fuzz/scratch_folder.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace orb;
namespace keys = platform::keys;

// Keys weighted towards what moves through the menus and forms: Enter and the arrows most,
// then the hot-key letters, digits and the characters of numbers, then anything at all; and
// now and then a click, on the bar's row or anywhere on the screen.
class RandomKeys {
 public:
  explicit RandomKeys(unsigned seed) : random_(seed) {}

  void TypeNext(platform::HeadlessFrontEnd& front) {
    if (Below(20) != 0) {
      front.Type(Next());
      return;
    }
    const int row = Below(2) == 0 ? 1 : Below(25) + 1;
    front.Click(row, Below(80) + 1);
  }

  std::string Next() {
    const int kind = Below(100);
    if (kind < 30) return keys::kEnter;
    if (kind < 55) return std::vector{keys::kUp, keys::kDown, keys::kLeft, keys::kRight}[Below(4)];
    if (kind < 72) return keys::Char(kLetters[Below(sizeof kLetters - 1)]);
    if (kind < 87) return keys::Char(kNumberCharacters[Below(sizeof kNumberCharacters - 1)]);
    if (kind < 92) return std::vector{keys::kEscape, keys::kBackspace, keys::kTab}[Below(3)];
    return fuzzing::KeyOfByte(static_cast<uint8_t>(Below(256)));
  }

 private:
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzQXYN";
  static constexpr char kNumberCharacters[] = "0123456789.-+E ";

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::mt19937 random_;
};

[[noreturn]] void Fail(const std::string& what, int session) {
  std::fprintf(stderr, "session %d: %s\n", session, what.c_str());
  std::exit(1);
}

// The graphs program started by the calculator's "Graphs" item, in the same process; the
// other commands only show that they ran.
class Interpreter : public platform::CommandRunner {
 public:
  Interpreter(std::string param_path, int& session)
      : param_path_(std::move(param_path)), session_(session) {}
  void Attach(platform::Machine& machine) { machine_ = &machine; }
  void Run(std::string_view line) override {
    if (line != "ORBgraph") return;
    graphs::Graphs g(*machine_);
    g.param_path = param_path_;
    const platform::ProgramOutcome outcome = runtime::RunToEnd([&] { graphs::RunGraphs(g); });
    ++graphs_runs;
    if (outcome.status != 0) Fail("orbgraph ended: " + outcome.message, session_);
  }
  int graphs_runs = 0;

 private:
  std::string param_path_;
  int& session_;
  platform::Machine* machine_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <delivered orb.dft> [keys] [seed]\n", argv[0]);
    return 2;
  }
  const std::string delivered = testing::ReadFile(argv[1]);
  const long total = argc > 2 ? std::atol(argv[2]) : 100000;
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atol(argv[3])) : 1990;
  constexpr long kKeysPerSession = 3000;

  const fuzzing::ScratchFolder folder;
  const std::string path = folder.File(params::kParamFileName);
  testing::WriteFile(path, delivered);
  RandomKeys random(seed);
  long typed = 0;
  int session = 0;
  int calculator_runs = 0;
  int graphs_alone = 0;
  Interpreter shell(path, session);
  for (; typed < total; ++session) {
    platform::FixedClock clock(platform::DateTime{2026, 12, 30, 14, 5, 9, 0});
    // Two sessions in four on a monochrome adapter, whose screens have colours of their own.
    const bool mono = session % 4 >= 2;
    namespace equipment = platform::equipment;
    platform::Machine machine(
        clock, shell, platform::Bios{mono ? equipment::kVideoMono80 : equipment::kVideoColour80});
    platform::HeadlessFrontEnd front(machine,
                                     platform::HeadlessFrontEnd::Typing::kEmptyPollBetweenKeys);
    shell.Attach(machine);
    const long share = std::min(kKeysPerSession, total - typed);
    for (long k = 0; k < share; ++k) random.TypeNext(front);

    const bool graphs_alone_now = session % 2 == 1;
    platform::ProgramOutcome outcome;
    try {
      if (graphs_alone_now) {
        graphs::Graphs g(machine);
        g.param_path = path;
        ++graphs_alone;
        outcome = runtime::RunToEnd([&] { graphs::RunGraphs(g); });
      } else {
        calc::Calculator calc(machine);
        calc.param_path = path;
        ++calculator_runs;
        outcome = runtime::RunToEnd([&] { calc::RunCalculator(calc); });
      }
    } catch (const platform::ScriptEnded&) {
    }
    if (outcome.status != 0) Fail("ended: " + outcome.message, session);
    typed += share - static_cast<long>(front.keys_left());

    params::ParamSet p;
    model::WorkingCopies w;
    try {
      params::ParamLoad(path, p, w);
    } catch (const runtime::ProgramEnd& end) {
      Fail("the saved orb.dft does not load: " + std::string(end.what()), session);
    }
  }
  std::printf(
      "%ld keys in %d sessions: calculator %d, graphs alone %d, graphs from the "
      "calculator %d\n",
      typed, session, calculator_runs, graphs_alone, shell.graphs_runs);
  std::printf("orb.dft as left:\n%s", testing::ReadFile(path).c_str());
  return 0;
}
