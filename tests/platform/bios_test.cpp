#include "platform/bios.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orb::platform {
namespace {

TEST(Bios, TheAdapterSettingChoosesTheVideoBits) {
  struct Case {
    const char* setting;
    uint8_t video;
    uint8_t mode;  // the BIOS video mode at start
  };
  for (const Case c :
       {Case{"mono", equipment::kVideoMono80, 7}, Case{"colour", equipment::kVideoColour80, 3},
        Case{"", equipment::kVideoColour80, 3}, Case{nullptr, equipment::kVideoColour80, 3}}) {
    if (c.setting == nullptr) {
      unsetenv("ORB_ADAPTER");
    } else {
      setenv("ORB_ADAPTER", c.setting, 1);
    }
    EXPECT_EQ(Bios::FromEnvironment().equipment_byte & equipment::kVideoMask, c.video)
        << (c.setting ? c.setting : "(unset)");
    EXPECT_EQ(Bios::FromEnvironment().video_mode, c.mode) << (c.setting ? c.setting : "(unset)");
    EXPECT_EQ(Bios::FromEnvironment().screen_columns, 80);
  }
  unsetenv("ORB_ADAPTER");
}

// A machine built for an adapter starts in that adapter's text mode.
TEST(Bios, TheVideoModeFollowsTheEquipmentByte) {
  EXPECT_EQ(Bios{equipment::kVideoMono80}.video_mode, 7);
  EXPECT_EQ(Bios{equipment::kVideoColour80}.video_mode, 3);
  EXPECT_EQ(Bios{}.video_mode, 3);
}

}  // namespace
}  // namespace orb::platform
