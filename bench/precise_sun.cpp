// The precise sun's cost: the coordinates at one instant, and a site's day (noon, sunrise and
// sunset, each iterated at its own coordinates), at 40 north and at 65 north on a long summer
// day, where the events take more rounds. ZOD's compare table makes one day per date.
#include "model/precise_sun.h"

#include <benchmark/benchmark.h>

namespace {

using namespace orb::model;

void Coordinates(benchmark::State& state) {
  double jd = 2460000.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PreciseSunAt(jd));
    jd += 0.37;
  }
}
BENCHMARK(Coordinates);

void Day(benchmark::State& state, double latitude, int month) {
  const PreciseSite site{latitude, 75.16, 75};
  int day = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PreciseSunDay(2024, month, day, site));
    day = day % 28 + 1;
  }
}
BENCHMARK_CAPTURE(Day, latitude_40_june, 40.0, 6);
BENCHMARK_CAPTURE(Day, latitude_65_june, 65.0, 6);

// A year of days, as the error graphs over the year need.
void Year(benchmark::State& state) {
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const PreciseSite site{40, 75.16, 75};
  for (auto _ : state) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= kDays[month - 1]; ++day) {
        benchmark::DoNotOptimize(PreciseSunDay(2024, month, day, site));
      }
    }
  }
}
BENCHMARK(Year)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
