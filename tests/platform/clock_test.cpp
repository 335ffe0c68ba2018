#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace orb::platform {
namespace {

// Seconds since 1970 of a broken-down time, read as a plain calendar date and time.
int64_t SecondsOf(const DateTime& t) {
  using namespace std::chrono;
  const sys_days day = year_month_day{year{t.year}, month{static_cast<unsigned>(t.month)},
                                      std::chrono::day{static_cast<unsigned>(t.day)}};
  return day.time_since_epoch().count() * int64_t{86400} + int64_t{t.hour} * 3600 +
         int64_t{t.minute} * 60 + t.second;
}

// The process's time zone set for the test, and the old one put back after it.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// The local time follows the machine's zone, UTC does not: west of Greenwich by five hours
// (POSIX "XST5") and east by ten ("XET-10").
TEST(SystemClock, UtcIsTheLocalTimeLessTheZonesOffset) {
  const SystemClock clock;
  const struct {
    const char* zone;
    int64_t local_minus_utc;  // seconds
  } cases[] = {{"XST5", int64_t{-5} * 3600}, {"XET-10", int64_t{10} * 3600}, {"UTC0", 0}};
  for (const auto& c : cases) {
    const TimeZone zone(c.zone);
    const DateTime utc = clock.NowUtc();
    const DateTime local = clock.Now();
    // The two reads may fall either side of a second's end.
    const int64_t apart = SecondsOf(local) - SecondsOf(utc) - c.local_minus_utc;
    EXPECT_GE(apart, 0) << c.zone;
    EXPECT_LE(apart, 1) << c.zone;
  }
}

}  // namespace
}  // namespace orb::platform
