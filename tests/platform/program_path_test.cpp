/*
 * Checks how a program name leads to a file to run, and how paths and command lines are built. The
 * fixture lays out one folder passed as the program's own and two for the search path, which tests
 * fill through Make. The interpreter test looks up the running test binary instead.
 */
#include "platform/program_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/command_interpreter.h"

namespace orb::platform {
namespace {
namespace fs = std::filesystem;

class ProgramPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders.
    root_ = fs::temp_directory_path() / ("orb_path_" + std::to_string(getpid()));
    fs::create_directories(root_ / "own");
    fs::create_directories(root_ / "path1");
    fs::create_directories(root_ / "path2");
  }
  void TearDown() override { fs::remove_all(root_); }
  // The folder in rel must exist already, since ofstream creates none; the unnamed stream closes
  // before chmod runs.
  std::string Make(const std::string& rel, bool executable = true) {
    const fs::path p = root_ / rel;
    std::ofstream(p) << "#!/bin/sh\n";
    chmod(p.c_str(), executable ? 0755 : 0644);
    return p.string();
  }
  fs::path root_;
};

TEST_F(ProgramPathTest, NamesMatchWithoutRegardToCaseBesideUsFirst) {
  const std::string own = Make("own/orbgraph");
  Make("path1/orbgraph");
  const std::string search = (root_ / "path1").string() + ":" + (root_ / "path2").string();
  EXPECT_EQ(FindProgram("ORBgraph", (root_ / "own").string(), search), own);
}

TEST_F(ProgramPathTest, FallsBackToThePathAndSkipsFilesThatCannotRun) {
  // path1 comes first and its zod matches the name, yet without execute bits it must not end the
  // search.
  Make("path1/zod", false);
  const std::string runnable = Make("path2/Zod");
  const std::string search = (root_ / "path1").string() + ":" + (root_ / "path2").string();
  EXPECT_EQ(FindProgram("ZOD", (root_ / "own").string(), search), runnable);
  EXPECT_EQ(FindProgram("VESPER", (root_ / "own").string(), search), std::nullopt);
}

TEST(DeliveredFilePath, IsInShareOrbBesideTheProgramsFolder) {
  EXPECT_EQ(DeliveredFilePath("orb.dft", "/usr/bin/orbexe"), "/usr/share/orb/orb.dft");
  EXPECT_EQ(DeliveredFilePath("orb.dft", "/opt/orb/build/bin/orbexe"),
            "/opt/orb/build/share/orb/orb.dft");
  // An unknown own path finds nothing, rather than a file relative to the current folder.
  EXPECT_EQ(DeliveredFilePath("orb.dft", ""), "");
}

TEST(ShellQuote, KeepsEveryCharacterLiteral) {
  // A quote closes the quoted text, stands escaped, and opens it again: it's becomes 'it'\''s'.
  EXPECT_EQ(ShellQuote("/a b/it's"), "'/a b/it'\\''s'");
}

TEST(SystemCommandInterpreter, ReplacesTheFirstWordWithTheProgramFound) {
  const std::string own = OwnExecutablePath();
  const fs::path dir = fs::path(own).parent_path();
  SystemCommandInterpreter shell(dir.string());
  std::string upper = fs::path(own).filename().string();
  // toupper is undefined for most negative values, which a plain char may hold, hence the cast.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(shell.Resolve(upper + " /s"), ShellQuote(own) + " /s");
  EXPECT_EQ(shell.Resolve("no-such-program-here x"), "no-such-program-here x");
}

}  // namespace
}  // namespace orb::platform
