#include "platform/bios.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orb::platform {
namespace {

TEST(Bios, TheAdapterSettingChoosesTheVideoBits) {
  struct Case {
    const char* setting;
    uint8_t video;
  };
  for (const Case c :
       {Case{"mono", equipment::kVideoMono80}, Case{"colour", equipment::kVideoColour80},
        Case{"", equipment::kVideoColour80}, Case{nullptr, equipment::kVideoColour80}}) {
    if (c.setting == nullptr) {
      unsetenv("ORB_ADAPTER");
    } else {
      setenv("ORB_ADAPTER", c.setting, 1);
    }
    EXPECT_EQ(Bios::FromEnvironment().equipment_byte & equipment::kVideoMask, c.video)
        << (c.setting ? c.setting : "(unset)");
  }
  unsetenv("ORB_ADAPTER");
}

}  // namespace
}  // namespace orb::platform
