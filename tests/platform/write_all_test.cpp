#include "platform/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

namespace orb::platform {
namespace {

// More than a pipe holds at once, so that the writes come back short while the other end
// reads.
TEST(WriteAll, AllBytesArriveThroughShortWrites) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const std::string bytes(1 << 20, 'x');
  std::string received;
  std::thread reader([&] {
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
      received.append(buffer, static_cast<size_t>(n));
  });
  EXPECT_TRUE(WriteAll(ends[1], bytes));
  close(ends[1]);
  reader.join();
  close(ends[0]);
  EXPECT_EQ(received.size(), bytes.size());
}

TEST(WriteAll, AFullDeviceOrAClosedDescriptorIsAFailureWithItsReason) {
  const int full = open("/dev/full", O_WRONLY);
  if (full >= 0) {
    EXPECT_FALSE(WriteAll(full, "text"));
    EXPECT_EQ(errno, ENOSPC);
    close(full);
  }
  EXPECT_FALSE(WriteAll(-1, "text"));
  EXPECT_EQ(errno, EBADF);
  EXPECT_TRUE(WriteAll(-1, ""));  // nothing to write
}

}  // namespace
}  // namespace orb::platform
