#include "platform/spool_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/keys.h"
#include "platform/machine.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"

namespace orb::platform {
namespace {

using Kind = PrinterDestination::Kind;
namespace status = printer_status;
using testing::ReadFile;
using testing::TempDir;

// Prints text byte by byte and gives the first status with the time-out bit, else the last.
uint8_t Print(PrinterPort& port, std::string_view text) {
  uint8_t status = status::kReady;
  for (char c : text) {
    status = port.PrintChar(static_cast<uint8_t>(c));
    if (status & status::kTimeOut) return status;
  }
  return status;
}

// Every byte value, those a shell would act on too.
std::string AwkwardBytes() {
  std::string bytes = "it's \"$HOME\" `ls` ; | * \\\n";
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

TEST(SpoolPrinterFile, EachJobIsAppendedAsItIsPrinted) {
  TempDir dir;
  const std::string path = dir.File("out.prn");
  testing::WriteFile(path, "before\n");
  SpoolPrinter printer({Kind::kFile, path});
  EXPECT_EQ(Print(printer, "one"), status::kReady);
  EXPECT_EQ(ReadFile(path), "before\none");  // taken at once, not at the job's end
  EXPECT_EQ(printer.EndJob(), status::kReady);
  EXPECT_EQ(Print(printer, AwkwardBytes()), status::kReady);
  EXPECT_EQ(printer.EndJob(), status::kReady);
  EXPECT_EQ(ReadFile(path), "before\none" + AwkwardBytes());
}

TEST(SpoolPrinterFile, AJobWithoutBytesMakesNoFile) {
  TempDir dir;
  SpoolPrinter printer({Kind::kFile, dir.File("out.prn")});
  EXPECT_EQ(printer.EndJob(), status::kReady);
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.prn")));
}

TEST(SpoolPrinterFile, AFolderThatIsNotThereIsOffLineUntilItIs) {
  TempDir dir;
  const std::string path = dir.File("later/out.prn");
  SpoolPrinter printer({Kind::kFile, path});
  EXPECT_EQ(printer.PrintChar('A'), status::kOffLine);
  EXPECT_EQ(printer.PrintChar('A'), status::kOffLine);
  std::filesystem::create_directory(dir.File("later"));
  EXPECT_EQ(printer.PrintChar('A'), status::kReady);  // the same byte again, now taken
  EXPECT_EQ(printer.EndJob(), status::kReady);
  EXPECT_EQ(ReadFile(path), "A");
}

TEST(SpoolPrinterFile, AFullDiskIsOutOfPaper) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  SpoolPrinter printer({Kind::kFile, "/dev/full"});
  EXPECT_EQ(printer.PrintChar('A'), status::kPaperOut);
}

// A FIFO that no one reads is a printer that is off line, not a wait for ever.
TEST(SpoolPrinterFile, AFifoWithoutAReaderIsOffLine) {
  TempDir dir;
  const std::string fifo = dir.File("lpt1");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const testing::ChildOutcome outcome = testing::RunInChild([&] {
    SpoolPrinter printer({Kind::kFile, fifo});
    return std::to_string(printer.PrintChar('A'));
  });
  ASSERT_TRUE(outcome.finished);
  EXPECT_EQ(outcome.result, std::to_string(status::kOffLine));
}

// A FIFO whose reader goes away mid-job: the printer is off line (it must not end us with
// SIGPIPE), and takes the byte again once a reader is back.
TEST(SpoolPrinterFile, AFifoWhoseReaderLeavesIsOffLineUntilOneComes) {
  TempDir dir;
  const std::string fifo = dir.File("lpt1");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const testing::ChildOutcome outcome = testing::RunInChild([&] {
    SpoolPrinter printer({Kind::kFile, fifo});
    int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    std::string answers = std::to_string(printer.PrintChar('A'));
    close(reader);
    answers += " " + std::to_string(printer.PrintChar('B'));
    reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    answers += " " + std::to_string(printer.PrintChar('B'));
    char taken = 0;
    if (read(reader, &taken, 1) == 1) answers += std::string(" ") + taken;
    close(reader);
    return answers;
  });
  ASSERT_TRUE(outcome.finished);
  EXPECT_EQ(outcome.result, std::to_string(status::kReady) + " " +
                                std::to_string(status::kOffLine) + " " +
                                std::to_string(status::kReady) + " B");
}

TEST(SpoolPrinterCommand, TheJobReachesTheCommandWholeAtItsEnd) {
  TempDir dir;
  const std::string out = dir.File("job");
  SpoolPrinter printer({Kind::kCommand, "cat > '" + out + "'"});
  EXPECT_EQ(Print(printer, AwkwardBytes()), status::kReady);
  EXPECT_FALSE(std::filesystem::exists(out));  // not run before the job's end
  EXPECT_EQ(printer.EndJob(), status::kReady);
  EXPECT_EQ(ReadFile(out), AwkwardBytes());
  EXPECT_EQ(printer.EndJob(), status::kReady);  // a second end has nothing to send
  EXPECT_EQ(ReadFile(out), AwkwardBytes());
}

TEST(SpoolPrinterCommand, AFailingCommandIsOffLineAndKeepsTheJobForAnotherTry) {
  TempDir dir;
  const std::string flag = dir.File("printer_on");
  const std::string out = dir.File("job");
  SpoolPrinter printer({Kind::kCommand, "test -e '" + flag + "' && cat >> '" + out + "'"});
  Print(printer, "page");
  EXPECT_EQ(printer.EndJob(), status::kOffLine);
  EXPECT_EQ(printer.EndJob(), status::kOffLine);
  testing::WriteFile(flag, "");
  EXPECT_EQ(printer.EndJob(), status::kReady);
  EXPECT_EQ(ReadFile(out), "page");
}

TEST(SpoolPrinterCommand, ADiscardedJobIsNeverSent) {
  TempDir dir;
  const std::string out = dir.File("job");
  SpoolPrinter printer({Kind::kCommand, "cat >> '" + out + "'"});
  Print(printer, "dropped");
  printer.DiscardJob();
  EXPECT_EQ(printer.EndJob(), status::kReady);
  Print(printer, "kept");
  EXPECT_EQ(printer.EndJob(), status::kReady);
  EXPECT_EQ(ReadFile(out), "kept");
}

TEST(SpoolPrinterCommand, CommandsThatCannotTakeTheJobAreOffLine) {
  for (const char* command : {"", "  ", "exit 3", "no-such-print-command-here", "kill -9 $$"}) {
    SpoolPrinter printer({Kind::kCommand, command});
    Print(printer, "text");
    EXPECT_EQ(printer.EndJob(), status::kOffLine) << command;
  }
}

int pipe_signals = 0;
void CountPipeSignal(int) {
  ++pipe_signals;
}

// A job larger than a pipe holds, to a command that never reads it: the write meets a closed
// pipe, and that must neither end us nor leave our own handling of the signal changed.
TEST(SpoolPrinterCommand, ACommandThatStopsReadingDoesNotEndUs) {
  struct sigaction counting {
  }, old{};
  counting.sa_handler = CountPipeSignal;
  sigemptyset(&counting.sa_mask);
  sigaction(SIGPIPE, &counting, &old);
  const std::string big(1 << 20, 'x');
  for (const char* command : {"exit 0", "exit 1"}) {
    SpoolPrinter printer({Kind::kCommand, command});
    Print(printer, big);
    EXPECT_EQ(printer.EndJob(), command[5] == '0' ? status::kReady : status::kOffLine);
  }
  EXPECT_EQ(pipe_signals, 0);
  raise(SIGPIPE);
  EXPECT_EQ(pipe_signals, 1);
  sigaction(SIGPIPE, &old, nullptr);
}

// What the command says must not land on the program's screen.
TEST(SpoolPrinterCommand, TheCommandsOwnOutputIsKeptOffOurs) {
  TempDir dir;
  const std::string captured = dir.File("our_output");
  fflush(stdout);
  fflush(stderr);
  const int saved_out = dup(STDOUT_FILENO), saved_err = dup(STDERR_FILENO);
  const int file = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, STDOUT_FILENO);
  dup2(file, STDERR_FILENO);
  SpoolPrinter printer({Kind::kCommand, "echo request queued; echo no printer >&2; cat"});
  Print(printer, "text");
  const uint8_t status = printer.EndJob();
  dup2(saved_out, STDOUT_FILENO);
  dup2(saved_err, STDERR_FILENO);
  close(saved_out);
  close(saved_err);
  close(file);
  EXPECT_EQ(status, status::kReady);
  EXPECT_EQ(ReadFile(captured), "");
}

// A keyboard on which Esc is typed at the printer's first wait, once started says the job has
// begun (a print command has written its shell's pid, which is its process group). It connects
// itself to the machine in place of the machine's own front end.
class EscAtTheWait : public FrontEnd {
 public:
  EscAtTheWait(
      Machine& machine, std::function<bool()> started = [] { return true; })
      : keyboard_(machine.keyboard), started_(std::move(started)) {
    machine.Connect(this);
  }
  void Sync(bool wait) override {
    if (wait) throw ScriptEnded();
  }
  bool SyncUntil(int, short) override {
    if (typed_) throw ScriptEnded();
    while (!started_()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    keyboard_.Push(keys::kEscape);
    typed_ = true;
    return false;
  }
  void Suspend() override {}
  void Resume() override {}

 private:
  Keyboard& keyboard_;
  std::function<bool()> started_;
  bool typed_ = false;
};

pid_t PidIn(const std::string& file) {
  pid_t pid = 0;
  std::ifstream(file) >> pid;
  return pid;
}

// Whether any process of the group still runs (one that has ended but not been reaped is not).
bool GroupRuns(pid_t group) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (name) state ppid pgrp ...: the name may hold blanks, so read after its ')'.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    char state = 0;
    pid_t parent = 0, pgrp = 0;
    if (fields >> state >> parent >> pgrp && pgrp == group && state != 'Z') return true;
  }
  return false;
}

// Commands that never end, whether or not they read the job: Esc ends every process of the
// command, and the job counts as not taken, to be tried again or dropped.
TEST(SpoolPrinterCommand, EscEndsACommandThatDoesNotEndWithEveryProcessOfIt) {
  for (const std::string command :
       {"sleep 1000", "cat >/dev/null; sleep 1000", "yes", "sleep 1000 & sleep 1000"}) {
    TempDir dir;
    const std::string pid_file = dir.File("pid");
    const testing::ChildOutcome outcome = testing::RunInChild([&] {
      testing::TestMachine t;
      EscAtTheWait keys(t.machine, [&] { return PidIn(pid_file) != 0; });
      SpoolPrinter printer(
          {Kind::kCommand,
           std::string("echo $$ > '").append(pid_file).append("'; ").append(command)},
          &t.machine);
      Print(printer, std::string(100000, 'x'));  // more than a pipe holds
      const uint8_t answer = printer.EndJob();
      return std::to_string(answer) + (t.machine.keyboard.empty() ? " Esc taken" : " Esc left");
    });
    ASSERT_TRUE(outcome.finished) << command;
    EXPECT_EQ(outcome.result, std::to_string(status::kOffLine) + " Esc taken") << command;
    const pid_t group = PidIn(pid_file);
    ASSERT_NE(group, 0) << command;
    EXPECT_FALSE(GroupRuns(group)) << command;
    kill(-group, SIGKILL);  // whatever a failing fix left running
  }
}

// A program that ends while its print command runs (Ctrl+C, a crash) takes the command with
// it: the command's own process group is not the terminal's, so nothing else would end it.
TEST(SpoolPrinterCommand, ACommandDoesNotOutliveTheProgram) {
  TempDir dir;
  const std::string pid_file = dir.File("pid");
  const pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    alarm(20);
    SpoolPrinter printer({Kind::kCommand, "echo $$ > '" + pid_file + "'; sleep 1000 & sleep 1000"});
    Print(printer, "text");
    printer.EndJob();
    _exit(0);
  }
  pid_t group = 0;
  for (int k = 0; k < 2000 && (group = PidIn(pid_file)) == 0; ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  kill(program, SIGKILL);
  waitpid(program, nullptr, 0);
  ASSERT_NE(group, 0);
  bool ended = false;
  for (int k = 0; k < 2000 && !(ended = !GroupRuns(group)); ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(ended);
  kill(-group, SIGKILL);  // whatever a failing fix left running
}

// A FIFO whose reader takes nothing fills up; Esc gives up the byte that finds no room.
TEST(SpoolPrinterFile, EscGivesUpAFifoThatIsNotRead) {
  TempDir dir;
  const std::string fifo = dir.File("lpt1");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const testing::ChildOutcome outcome = testing::RunInChild([&] {
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    testing::TestMachine t;
    EscAtTheWait keys(t.machine);
    SpoolPrinter printer({Kind::kFile, fifo}, &t.machine);
    const uint8_t answer = Print(printer, std::string(1 << 20, 'x'));
    close(reader);
    return std::to_string(answer) + (t.machine.keyboard.empty() ? " Esc taken" : " Esc left");
  });
  ASSERT_TRUE(outcome.finished);
  EXPECT_EQ(outcome.result, std::to_string(status::kOffLine) + " Esc taken");
}

}  // namespace
}  // namespace orb::platform
