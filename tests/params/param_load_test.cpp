// What a start says about a parameter file it cannot use, and that it never waits on one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "tests/params/param_file_cases.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace orb::params {
namespace {

using orb::testing::RunAs;
using orb::testing::TempDir;

TEST(ParamLoad, SaysWhatIsWrongWithTheFileWithoutWaitingOnIt) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
    RunAs as;
    std::string message;  // after the path
  };
  const Case cases[] = {
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
       RunAs::kThisUser, "Path/File access error (@ is a folder, not a file)"},
      {"a named pipe", [](const std::string& path) { mkfifo(path.c_str(), 0644); },
       RunAs::kThisUser, "Path/File access error (@ is a named pipe, not a file)"},
      {"a link to an endless device",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
       RunAs::kThisUser, "Path/File access error (@ is a device, not a file)"},
      {"a file no one may read",
       [](const std::string& path) {
         orb::testing::WriteFile(path, kDelivered);
         chmod(path.c_str(), 0);
       },
       RunAs::kOrdinaryUser, "Permission denied (@)"},
  };
  for (const Case& c : cases) {
    if (c.as == RunAs::kOrdinaryUser && !orb::testing::CanRunAsOrdinaryUser()) continue;
    TempDir dir;
    const std::string path = dir.File("orb.dft");
    c.make(path);
    const orb::testing::ChildOutcome load =
        orb::testing::RunInChild([&] { return LoadMessage(path); }, c.as);
    EXPECT_TRUE(load.finished) << c.what;
    std::string expected = c.message;
    expected.replace(expected.find('@'), 1, path);
    EXPECT_EQ(load.result, expected) << c.what;
  }
}

// The field in a message is the file's text, which may be anything: the terminal must get
// a short excerpt with every control byte and broken character written out, never the
// bytes themselves (they could retitle the window, clear the screen or hide the message).
TEST(ParamLoad, ShowsABadFieldAsAShortVisibleExcerpt) {
  struct Case {
    std::string first_line;
    std::string message;  // after the path
  };
  const Case cases[] = {
      {"\x1B]2;owned\x07\x1B[2J\r\n", R"(Type mismatch (@, line 1: "\x1B]2;owned\x07\x1B[2J"))"},
      {"\xC2\x9B"
       "2J\x7F\r\n",
       R"(Type mismatch (@, line 1: "\u009B2J\x7F"))"},
      {"40,5\xC3(\xE2\x82\r\n", R"(Type mismatch (@, line 1: "5\xC3(\xE2\x82"))"},
      {"\"\\12\xC3\xA9\r\n", R"(Type mismatch (@, line 1: "\"\\12é"))"},
      {std::string(1 << 20, 'x') + "\r\n",
       R"(Type mismatch (@, line 1: "xxxxxxxxxxxxxxxxxxxx..."))"},
      {std::string(50, '9') + "e9\r\n", R"(Overflow (@, line 1: "99999999999999999999..."))"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir.File("orb.dft");
    orb::testing::WriteFile(path, c.first_line + kDelivered);
    std::string expected = c.message;
    expected.replace(expected.find('@'), 1, path);
    EXPECT_EQ(LoadMessage(path), expected);
  }
}

}  // namespace
}  // namespace orb::params
