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

namespace {

// The system clock's present moment, broken down by convert (localtime_r or gmtime_r).
DateTime NowBy(std::tm* (*convert)(const std::time_t*, std::tm*)) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  std::tm parts{};
  convert(&secs, &parts);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return DateTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,       parts.tm_hour,
                  parts.tm_min,         parts.tm_sec,     static_cast<int>(ms)};
}

}  // namespace

DateTime SystemClock::Now() const {
  return NowBy(localtime_r);
}

DateTime SystemClock::NowUtc() const {
  return NowBy(gmtime_r);
}

void SystemClock::Sleep(std::chrono::microseconds length) {
  std::this_thread::sleep_for(length);
}

}  // namespace orb::platform
