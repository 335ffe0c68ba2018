/*
 * Passes a text screen between processes through a fixed-size file. SaveVideoMemory writes header
 * and cells row by row, and LoadVideoMemory reads them back in the same order, so the two loops
 * must stay in step. TakeOverVideoMemory finds the path in the environment and loads it at the
 * start of a program.
 */
#include "platform/video_memory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/write_all.h"

namespace orb::platform {
namespace {

// "ORBVRAM1", the cursor row and column, then the 2,000 cells as (character, attribute).
constexpr std::array<char, 8> kMagic = {'O', 'R', 'B', 'V', 'R', 'A', 'M', '1'};
constexpr size_t kHeaderSize = kMagic.size() + 2;
// 8 + 2 + 2 x 25 x 80 = 4010 bytes; loading refuses any other size.
constexpr size_t kFileSize = kHeaderSize + size_t{2} * kTextRows * kTextCols;

using Image = std::array<uint8_t, kFileSize>;

}  // namespace

std::optional<std::string> SaveVideoMemory(const TextScreen& screen) {
  Image image{};
  std::memcpy(image.data(), kMagic.data(), kMagic.size());
  image[kMagic.size()] = static_cast<uint8_t>(screen.row());
  image[kMagic.size() + 1] = static_cast<uint8_t>(screen.col());
  size_t at = kHeaderSize;
  for (int row = 1; row <= kTextRows; ++row) {
    for (int col = 1; col <= kTextCols; ++col) {
      image[at++] = screen.at(row, col).ch;
      image[at++] = screen.at(row, col).attr;
    }
  }
  const char* dir = std::getenv("TMPDIR");
  std::string path =
      std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/orb-video-memory-XXXXXX";
  const int fd = mkstemp(path.data());  // created 0600, ours alone
  if (fd < 0) return std::nullopt;
  const bool written =
      WriteAll(fd, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
  // close comes first in the test so that the descriptor is released even after a failed write; a
  // failure of either removes the partial file.
  if (close(fd) != 0 || !written) {
    unlink(path.c_str());
    return std::nullopt;
  }
  return path;
}

bool LoadVideoMemory(const std::string& path, TextScreen& screen) {
  // O_NOFOLLOW refuses a link as the last part of the path, and O_NONBLOCK keeps open from waiting
  // on a FIFO before fstat can reject it.
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  Image image{};
  const bool ours = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
                    static_cast<size_t>(st.st_size) == kFileSize;
  const bool read_whole =
      ours && read(fd, image.data(), image.size()) == static_cast<ssize_t>(image.size());
  close(fd);
  // Every check on the header comes before the first Put, so a refused file leaves the screen
  // untouched.
  if (!read_whole || std::memcmp(image.data(), kMagic.data(), kMagic.size()) != 0) return false;
  const int row = image[kMagic.size()];
  const int col = image[kMagic.size() + 1];
  if (row < 1 || row > kTextRows || col < 1 || col > kTextCols) return false;
  size_t at = kHeaderSize;
  for (int r = 1; r <= kTextRows; ++r) {
    for (int c = 1; c <= kTextCols; ++c) {
      screen.Put(r, c, Cell{image[at], image[at + 1]});
      at += 2;
    }
  }
  // Put does not move the cursor, so it is set separately.
  screen.Locate(row, col);
  return true;
}

void TakeOverVideoMemory(TextScreen& screen) {
  const char* path = std::getenv(kVideoMemoryVariable);
  if (path == nullptr) return;
  LoadVideoMemory(path, screen);
  // Runs whether or not the load succeeded, and after it, since path points into the environment.
  unsetenv(kVideoMemoryVariable);
}

}  // namespace orb::platform
