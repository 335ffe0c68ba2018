/*
 * Checks how the printer setting and a search path together become a PrinterDestination, comparing
 * kind and text row by row. The first test passes a setting in each row, so the path must not
 * matter. The second builds real folders, because without a setting the answer depends on what is
 * on disk.
 */
#include "platform/printer_destination.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"

namespace orb::platform {
namespace {

using Kind = PrinterDestination::Kind;

TEST(PrinterDestination, TheSettingNamesAFileOrACommand) {
  struct Case {
    std::optional<std::string_view> setting;
    PrinterDestination expected;
  };
  const Case cases[] = {
      {"|lp -d office", {Kind::kCommand, "lp -d office"}},
      {"|", {Kind::kCommand, ""}},
      {"out.prn", {Kind::kFile, "out.prn"}},
      {"/var/spool/my printer", {Kind::kFile, "/var/spool/my printer"}},
      {"a|b", {Kind::kFile, "a|b"}},  // only a leading bar makes a command
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrinterDestinationFrom(c.setting, "/nonexistent"), c.expected)
        << c.setting.value_or("(unset)");
  }
}

// Without a setting the program prints with lp where the shell would find it.
TEST(PrinterDestination, WithoutASettingLpWhenOnThePathElseTheFileInTheCurrentFolder) {
  testing::TempDir dir;
  namespace fs = std::filesystem;
  for (const char* folder : {"bin", "plain", "folder", "empty"})
    fs::create_directory(dir.File(folder));
  testing::WriteFile(dir.File("bin/lp"), "#!/bin/sh\n");
  // chmod ignores the umask, so the execute bits here and their absence below hold wherever the
  // test runs.
  chmod(dir.File("bin/lp").c_str(), 0755);
  testing::WriteFile(dir.File("plain/lp"), "not a program\n");
  chmod(dir.File("plain/lp").c_str(), 0644);
  // A folder normally has execute bits of its own, so a test of permission alone would take this
  // lp for a program.
  fs::create_directory(dir.File("folder/lp"));
  fs::create_directory(dir.File("folder/lp/x"));

  const PrinterDestination lp{Kind::kCommand, "lp"};
  const PrinterDestination file{Kind::kFile, "LPT1.PRN"};
  struct Case {
    std::optional<std::string_view> setting;
    std::string path;
    PrinterDestination expected;
  };
  // The second row puts a folder without lp first, so the search must go on past a miss.
  const Case cases[] = {
      {std::nullopt, dir.File("bin"), lp},
      {"", dir.File("empty") + ":" + dir.File("bin"), lp},  // an empty setting is no setting
      {std::nullopt, dir.File("empty"), file},
      {std::nullopt, dir.File("plain"), file},   // not executable
      {std::nullopt, dir.File("folder"), file},  // a folder of that name
      {std::nullopt, "", file},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrinterDestinationFrom(c.setting, c.path), c.expected) << c.path;
  }
}

}  // namespace
}  // namespace orb::platform
