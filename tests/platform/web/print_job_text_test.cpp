/*
 * Checks that a print job's code page 437 bytes become UTF-8 while line ends, tabs and form feeds
 * stay.
 */
#include <gtest/gtest.h>

#include "platform/web/browser_printer.h"

namespace orb::platform {
namespace {

TEST(PrintJobText, CodePageBytesBecomeUtf8AndThePageLayoutStays) {
  EXPECT_EQ(PrintJobText("\r\n\r\n   \xC4\xC4 Sun \xF8 \xFD\r\n\f"), "\r\n\r\n   ── Sun ° ²\r\n\f");
  EXPECT_EQ(PrintJobText("a\tb"), "a\tb");
  EXPECT_EQ(PrintJobText(""), "");
}

}  // namespace
}  // namespace orb::platform
