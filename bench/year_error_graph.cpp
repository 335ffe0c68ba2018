// ZOD's "Year" graphs: the year's days computed (the package's formulas, Spencer's series and
// the precise sun for 365 dates) and each graph drawn on a headless machine, from the item's
// choice to the picture before its key wait; and the CSV of `zod --error-year --csv`.
//
//   orb_bench_year_error_graph [--benchmark_filter=...]
#include "zod/year_error_graph.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "graphs/graph_frame.h"
#include "platform/headless/batch_front_end.h"
#include "ui/display_values.h"
#include "zod/year_error_export.h"
#include "zod/year_errors.h"

namespace {

orb::model::WorkingCopies DeliveredSite() {
  orb::model::WorkingCopies w;
  w.LatW = 40.5f;
  w.LlocW = 74.5f;
  w.LstW = 75.0f;
  return w;
}

void BM_YearErrorDays(benchmark::State& state) {
  const orb::model::WorkingCopies w = DeliveredSite();
  for (auto _ : state) {
    benchmark::DoNotOptimize(orb::zod::YearErrors(2026, w).data());
  }
}
BENCHMARK(BM_YearErrorDays)->Unit(benchmark::kMillisecond);

// Argument: the graph, 0 declination, 1 equation of time, 2 sunrise and sunset.
void BM_YearErrorGraph(benchmark::State& state) {
  const auto graph = static_cast<orb::zod::YearGraph>(state.range(0));
  orb::platform::BatchMachine batch({});
  orb::ui::Ui ui(batch.machine);
  orb::ui::ScreenSetup(batch.machine, ui.display);
  const orb::model::WorkingCopies w = DeliveredSite();
  for (auto _ : state) {
    const std::vector<orb::zod::YearErrorDay> days = orb::zod::YearErrors(2026, w);
    orb::graphs::EnterGraphMode(ui, "bench");
    orb::zod::DrawYearErrorGraph(ui, graph, days, 2026, w);
    benchmark::DoNotOptimize(batch.machine.graphics.pixels().data());
  }
}
BENCHMARK(BM_YearErrorGraph)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ErrorYearCsv(benchmark::State& state) {
  const orb::model::WorkingCopies w = DeliveredSite();
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string csv = orb::zod::ErrorYearCsv(2026, orb::zod::YearErrors(2026, w), w);
    bytes = csv.size();
    benchmark::DoNotOptimize(csv.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ErrorYearCsv)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
