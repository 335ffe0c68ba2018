// Saving as careful editors do: through links, keeping the file's mode, owner and other
// names, and in place where the folder takes no new file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "tests/params/param_file_cases.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace orb::params {
namespace {

namespace fs = std::filesystem;
using orb::testing::GiveToOrdinaryUser;
using orb::testing::ReadFile;
using orb::testing::RunAs;
using orb::testing::WriteFile;

std::string SaveMessage(const std::string& path, const ParamSet& p) {
  try {
    ParamSave(path, p);
  } catch (const runtime::ProgramEnd& end) {
    return end.what();
  }
  return "";
}

struct stat StatusOf(const fs::path& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status;
}

mode_t ModeOf(const fs::path& path) {
  return StatusOf(path).st_mode & 07777;
}

TEST(ParamSave, KeepsWhatTheOldFileWas) {
  struct Case {
    const char* what;
    RunAs as;
    bool root_only;
    // Makes the folder's files and returns the name to save under.
    std::function<void(const fs::path& dir)> make;
    // Whether the save went through; false: it ends with "Permission denied".
    bool saved;
    std::function<void(const fs::path& dir)> check;
  };
  const Case cases[] = {
      {"a symbolic link into another folder", RunAs::kThisUser, false,
       [](const fs::path& dir) {
         fs::create_directory(dir / "data");
         WriteFile(dir / "data" / "real.dft", kDelivered);
         fs::create_symlink("data/real.dft", dir / "orb.dft");
       },
       true,
       [](const fs::path& dir) {
         std::error_code not_a_link;
         EXPECT_EQ(fs::read_symlink(dir / "orb.dft", not_a_link), "data/real.dft");
         EXPECT_NE(ReadFile(dir / "data" / "real.dft"), kDelivered);
       }},
      {"a link to a link", RunAs::kThisUser, false,
       [](const fs::path& dir) {
         fs::create_directories(dir / "a" / "b");
         WriteFile(dir / "real.dft", kDelivered);
         fs::create_symlink("../../real.dft", dir / "a" / "b" / "link");
         fs::create_symlink(dir / "a" / "b" / "link", dir / "orb.dft");
       },
       true,
       [](const fs::path& dir) {
         EXPECT_TRUE(fs::is_symlink(dir / "orb.dft"));
         EXPECT_TRUE(fs::is_symlink(dir / "a" / "b" / "link"));
         EXPECT_NE(ReadFile(dir / "real.dft"), kDelivered);
       }},
      {"a link to a file not made yet", RunAs::kThisUser, false,
       [](const fs::path& dir) {
         fs::create_directory(dir / "data");
         fs::create_symlink("data/later.dft", dir / "orb.dft");
       },
       true,
       [](const fs::path& dir) {
         EXPECT_TRUE(fs::is_symlink(dir / "orb.dft"));
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "data" / "later.dft")));
       }},
      {"a file with a second name", RunAs::kThisUser, false,
       [](const fs::path& dir) {
         WriteFile(dir / "orb.dft", kDelivered);
         fs::create_hard_link(dir / "orb.dft", dir / "other.dft");
       },
       true,
       [](const fs::path& dir) {
         EXPECT_EQ(fs::hard_link_count(dir / "orb.dft"), 2u);
         EXPECT_EQ(ReadFile(dir / "other.dft"), ReadFile(dir / "orb.dft"));
       }},
      {"a file only its owner may read", RunAs::kThisUser, false,
       [](const fs::path& dir) {
         WriteFile(dir / "orb.dft", kDelivered);
         chmod((dir / "orb.dft").c_str(), 0600);
       },
       true, [](const fs::path& dir) { EXPECT_EQ(ModeOf(dir / "orb.dft"), 0600u); }},
      {"a file its group may write", RunAs::kThisUser, false,
       [](const fs::path& dir) {
         WriteFile(dir / "orb.dft", kDelivered);
         chmod((dir / "orb.dft").c_str(), 0664);
       },
       true, [](const fs::path& dir) { EXPECT_EQ(ModeOf(dir / "orb.dft"), 0664u); }},
      {"a read-only file, saved by root", RunAs::kThisUser, true,
       [](const fs::path& dir) {
         WriteFile(dir / "orb.dft", kDelivered);
         chmod((dir / "orb.dft").c_str(), 0444);
       },
       true, [](const fs::path& dir) { EXPECT_EQ(ModeOf(dir / "orb.dft"), 0444u); }},
      {"a file of another user, saved by root", RunAs::kThisUser, true,
       [](const fs::path& dir) {
         WriteFile(dir / "orb.dft", kDelivered);
         GiveToOrdinaryUser(dir / "orb.dft");
       },
       true,
       [](const fs::path& dir) {
         EXPECT_EQ(StatusOf(dir / "orb.dft").st_uid, orb::testing::OrdinaryUser()->pw_uid);
       }},
      {"a read-only file", RunAs::kOrdinaryUser, false,
       [](const fs::path& dir) {
         WriteFile(dir / "orb.dft", kDelivered);
         GiveToOrdinaryUser(dir / "orb.dft");
         chmod((dir / "orb.dft").c_str(), 0444);
       },
       false, [](const fs::path& dir) { EXPECT_EQ(ReadFile(dir / "orb.dft"), kDelivered); }},
      {"a writable file in a read-only folder", RunAs::kOrdinaryUser, false,
       [](const fs::path& dir) {
         WriteFile(dir / "orb.dft", kDelivered);
         GiveToOrdinaryUser(dir / "orb.dft");
         chmod((dir / "orb.dft").c_str(), 0640);
         chmod(dir.c_str(), 0555);
       },
       true,
       [](const fs::path& dir) {
         EXPECT_NE(ReadFile(dir / "orb.dft"), kDelivered);
         EXPECT_EQ(ModeOf(dir / "orb.dft"), 0640u);
       }},
  };
  ParamSet p;
  ParamDefaults(p);
  p.Lat() = -33.9f;
  for (const Case& c : cases) {
    if ((c.root_only && geteuid() != 0) ||
        (c.as == RunAs::kOrdinaryUser && !orb::testing::CanRunAsOrdinaryUser())) {
      continue;
    }
    SCOPED_TRACE(c.what);
    orb::testing::TempDir temp;
    // A folder of its own, which the ordinary user owns when it is the one to save.
    const fs::path dir = temp.path() / "work";
    fs::create_directory(dir);
    if (c.as == RunAs::kOrdinaryUser) GiveToOrdinaryUser(dir);
    c.make(dir);
    const std::string path = (dir / "orb.dft").string();
    const orb::testing::ChildOutcome save =
        orb::testing::RunInChild([&] { return SaveMessage(path, p); }, c.as);
    chmod(dir.c_str(), 0755);
    EXPECT_TRUE(save.finished);
    if (c.saved) {
      EXPECT_EQ(save.result, "");
      EXPECT_EQ(ReadFile(path), ParamFileText(p));
    } else {
      EXPECT_EQ(save.result, "Permission denied (" + path + ")");
    }
    c.check(dir);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(temp.path())) {
      EXPECT_NE(entry.path().extension(), ".new") << entry.path();
    }
  }
}

// What stands in the file's place after the start is never written into nor replaced.
TEST(ParamSave, RefusesANameThatIsNoFile) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& dir)> make;
    std::string kind;
    fs::file_type stays;
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& dir) { fs::create_directory(dir / "orb.dft"); }, "a folder",
       fs::file_type::directory},
      {"a link to a named pipe",
       [](const fs::path& dir) {
         mkfifo((dir / "pipe").c_str(), 0644);
         fs::create_symlink("pipe", dir / "orb.dft");
       },
       "a named pipe", fs::file_type::fifo},
  };
  ParamSet p;
  ParamDefaults(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    orb::testing::TempDir temp;
    c.make(temp.path());
    const std::string path = temp.File("orb.dft");
    const orb::testing::ChildOutcome save =
        orb::testing::RunInChild([&] { return SaveMessage(path, p); });
    EXPECT_TRUE(save.finished);
    EXPECT_EQ(save.result, "Path/File access error (" + path + " is " + c.kind + ", not a file)");
    EXPECT_EQ(fs::status(path).type(), c.stays);
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()),
              c.stays == fs::file_type::fifo ? 2 : 1);
  }
}

}  // namespace
}  // namespace orb::params
