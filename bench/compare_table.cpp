// ZOD's compare table (target < 1 ms): the package's day with its hour table and three planes,
// Spencer's day, the precise sun's day and the E.T. days of both; then the same with its page
// lines and its CSV, as zod --compare writes them.
#include "zod/compare_table.h"

#include <benchmark/benchmark.h>

#include "params/param_set.h"
#include "zod/table_page.h"

namespace {

using namespace orb;

params::ParamSet Delivered(int month) {
  params::ParamSet p;
  params::ParamDefaults(p);
  p.Month() = static_cast<float>(month);
  return p;
}

void Table(benchmark::State& state) {
  const params::ParamSet p = Delivered(6);
  for (auto _ : state) benchmark::DoNotOptimize(zod::MakeCompareTable(p, 2026));
}
BENCHMARK(Table)->Unit(benchmark::kMicrosecond);

void TableWithTextAndCsv(benchmark::State& state) {
  const params::ParamSet p = Delivered(12);
  for (auto _ : state) {
    const zod::CompareTable table = zod::MakeCompareTable(p, 2026);
    benchmark::DoNotOptimize(zod::TablePageLines(zod::ComparePage(table)));
    benchmark::DoNotOptimize(zod::CompareCsv(table));
  }
}
BENCHMARK(TableWithTextAndCsv)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
