#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace orb::platform {

uint32_t Clock::Ticks() const {
  const DateTime t = Now();
  const double seconds = t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
  // 1193180 Hz / 65536 ticks a second.
  return static_cast<uint32_t>(seconds * 1193180.0 / 65536.0);
}

DateTime SystemClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,       local.tm_hour,
                  local.tm_min,         local.tm_sec,     static_cast<int>(ms)};
}

void SystemClock::Sleep(std::chrono::microseconds length) {
  std::this_thread::sleep_for(length);
}

}  // namespace orb::platform
