// Where the PNG and SVG writers put their pictures: a regular file is replaced with its mode
// kept, a symbolic link is followed to its target, and a device or named pipe is written where
// it is and stays what it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics_screen.h"
#include "platform/png_snapshot.h"
#include "platform/svg_picture.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace orb::platform {
namespace {

namespace fs = std::filesystem;
using orb::testing::ReadFile;
using orb::testing::TempDir;

struct PictureWriter {
  const char* name;
  std::function<bool(const GraphicsScreen&, const std::string&, std::string*)> write;
};

const PictureWriter kWriters[] = {
    {"png", [](const GraphicsScreen& g, const std::string& path,
               std::string* error) { return WritePng(g, path, error); }},
    {"svg", [](const GraphicsScreen& g, const std::string& path,
               std::string* error) { return WriteSvg(g, path, error); }},
};

GraphicsScreen Picture() {
  GraphicsScreen g;
  g.RecordDrawing(true);
  g.Line(10, 10, 300, 200, 14);
  g.Circle(320, 175, 100, 9);
  return g;
}

// The bytes each writer puts in a plain new file.
std::string PlainBytes(const PictureWriter& writer, const GraphicsScreen& g) {
  TempDir dir;
  std::string error;
  EXPECT_TRUE(writer.write(g, dir.File("plain"), &error)) << error;
  return ReadFile(dir.File("plain"));
}

// Copies of /dev/null and /dev/full made in the test's own folder, never the real nodes.
TEST(PictureFile, ADeviceIsWrittenWhereItIsAndStaysADevice) {
  TempDir dir;
  const std::string null = dir.File("null");
  const std::string full = dir.File("full");
  if (mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "mknod: " << std::strerror(errno);
  }
  const GraphicsScreen g = Picture();
  for (const PictureWriter& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    std::string error;
    EXPECT_TRUE(writer.write(g, null, &error)) << error;
    EXPECT_FALSE(writer.write(g, full, &error));
    EXPECT_EQ(error, "cannot write " + full + ": " + std::strerror(ENOSPC));
    for (const auto& [path, minor] : {std::pair{null, 3u}, std::pair{full, 7u}}) {
      struct stat status {};
      ASSERT_EQ(lstat(path.c_str(), &status), 0);
      EXPECT_TRUE(S_ISCHR(status.st_mode)) << path;
      EXPECT_EQ(minor, minor(status.st_rdev)) << path;
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"full", "null"}));
  }
}

TEST(PictureFile, ANamedPipeGoesToItsReaderAndWithoutOneIsRefusedAtOnce) {
  TempDir dir;
  const std::string pipe = dir.File("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  const GraphicsScreen g = Picture();
  for (const PictureWriter& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    // In a child, so that a writer waiting for a reader ends at the child's alarm.
    const orb::testing::ChildOutcome alone = orb::testing::RunInChild(
        [&] {
          std::string error;
          return writer.write(g, pipe, &error) ? std::string("written") : error;
        },
        orb::testing::RunAs::kThisUser, 10);
    EXPECT_TRUE(alone.finished);
    EXPECT_EQ(alone.result, "cannot write " + pipe + ": no one reads the named pipe");

    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    std::string received;
    std::string error;
    bool written = false;
    std::thread writing([&] { written = writer.write(g, pipe, &error); });
    fcntl(reader, F_SETFL, fcntl(reader, F_GETFL) & ~O_NONBLOCK);
    writing.join();  // what the pipe holds before the writer closes it is read after
    char buffer[4096];
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;)
      received.append(buffer, static_cast<size_t>(n));
    close(reader);
    EXPECT_TRUE(written) << error;
    EXPECT_EQ(received, PlainBytes(writer, g));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"pipe"});
  }
}

TEST(PictureFile, ALinkIsFollowedAndAFileKeepsItsMode) {
  const GraphicsScreen g = Picture();
  for (const PictureWriter& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    TempDir dir;
    fs::create_directory(dir.File("pictures"));
    orb::testing::WriteFile(dir.File("pictures/real"), "old");
    fs::create_symlink("pictures/real", dir.File("link"));
    orb::testing::WriteFile(dir.File("shared"), "old");
    chmod(dir.File("shared").c_str(), 0640);
    orb::testing::WriteFile(dir.File("read-only"), "old");
    chmod(dir.File("read-only").c_str(), 0444);
    const std::string bytes = PlainBytes(writer, g);
    std::string error;

    EXPECT_TRUE(writer.write(g, dir.File("link"), &error)) << error;
    EXPECT_EQ(fs::read_symlink(dir.File("link")), "pictures/real");
    EXPECT_EQ(ReadFile(dir.File("pictures/real")), bytes);

    EXPECT_TRUE(writer.write(g, dir.File("shared"), &error)) << error;
    EXPECT_EQ(ReadFile(dir.File("shared")), bytes);
    EXPECT_EQ(fs::status(dir.File("shared")).permissions(), static_cast<fs::perms>(0640));

    // Only root writes through a read-only file's mode, and keeps it.
    const bool root = geteuid() == 0;
    EXPECT_EQ(writer.write(g, dir.File("read-only"), &error), root) << error;
    EXPECT_EQ(ReadFile(dir.File("read-only")), root ? bytes : "old");
    EXPECT_EQ(fs::status(dir.File("read-only")).permissions(), static_cast<fs::perms>(0444));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"link", "pictures", "read-only", "shared"}));
  }
}

}  // namespace
}  // namespace orb::platform
