// The PC's clock: the date and the time of day.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace orb::platform {

struct DateTime {
  int year = 1990;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
  // The same moment in Coordinated Universal Time, whatever the machine's time zone: what a
  // program that knows a site's own zone turns into the site's time.
  virtual DateTime NowUtc() const = 0;
  // BIOS timer ticks since midnight, 18.2 a second (0040:006C).
  uint32_t Ticks() const;
  // A pause in real time that leaves the processor free, where the old programs counted loop
  // passes.
  virtual void Sleep(std::chrono::microseconds length) = 0;
};

// The length of n BIOS timer ticks (65536 periods of the 1193180 Hz timer each).
constexpr std::chrono::microseconds TickLength(int n) {
  return std::chrono::microseconds(static_cast<int64_t>(n) * 65536 * 1000000 / 1193180);
}

// The machine's local time (and UTC, from the same clock).
class SystemClock : public Clock {
 public:
  DateTime Now() const override;
  DateTime NowUtc() const override;
  void Sleep(std::chrono::microseconds length) override;
};

// A clock that stands still, for tests, on a machine whose local time is UTC.
class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime at) : at_(at) {}
  DateTime Now() const override { return at_; }
  DateTime NowUtc() const override { return at_; }
  void Set(DateTime at) { at_ = at; }
  // Pauses are noted, not slept, and the clock still stands.
  void Sleep(std::chrono::microseconds length) override { sleeps_.push_back(length); }
  const std::vector<std::chrono::microseconds>& sleeps() const { return sleeps_; }

 private:
  DateTime at_;
  std::vector<std::chrono::microseconds> sleeps_;
};

}  // namespace orb::platform
