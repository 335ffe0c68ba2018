#include "platform/terminal/escape_delay.h"

#include <gtest/gtest.h>

namespace {

using orb::platform::terminal::EscapeDelayFromSetting;
using orb::platform::terminal::kDefaultEscapeDelayMs;

TEST(EscapeDelay, TakesTheSettingInMillisecondsOrTheDefault) {
  struct Case {
    const char* setting;
    int delay_ms;
  };
  const Case cases[] = {
      {nullptr, kDefaultEscapeDelayMs},
      {"", kDefaultEscapeDelayMs},
      {"300", 300},
      {"0", 0},  // Esc at once; keys whose sequences start with Esc come apart
      {"10000", 10000},
      {"10001", kDefaultEscapeDelayMs},  // longer than anyone waits for an Esc
      {"-5", kDefaultEscapeDelayMs},
      {"25ms", kDefaultEscapeDelayMs},
      {"fast", kDefaultEscapeDelayMs},
      {" 40", kDefaultEscapeDelayMs},
      {"99999999999999999999", kDefaultEscapeDelayMs},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeDelayFromSetting(c.setting), c.delay_ms) << (c.setting ? c.setting : "unset");
  }
}

}  // namespace
