// vesper --gif: the animation of the delivered orb.dft's day (the sky and the gnomon, 21 June,
// sunrise to sunset a frame every 10 minutes) and of its year (the year view at 12:00, a frame
// every 5 days), on both adapters: the time to draw and encode it, the time to encode its
// frames alone, and the file's size in bytes (the counter "bytes"; "frames" its frames).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "params/param_set.h"
#include "platform/gif_animation.h"
#include "platform/graphics_screen.h"
#include "vesper/vesper_export.h"
#include "vesper/view_draw.h"

namespace {

using namespace orb;

vesper::VesperScene Start(vesper::VesperView view) {
  vesper::VesperScene scene;
  scene.view = view;  // 21 June at 12:00 of 2026, the package's sun: the delivered date
  return scene;
}

vesper::VesperSite DeliveredSite() {
  params::ParamSet p;
  params::ParamDefaults(p);
  return vesper::SiteFrom(p);
}

int ModeOf(const benchmark::State& state) {
  return state.range(1) != 0 ? platform::graphics_mode::kMono720 : platform::graphics_mode::kEga640;
}

// Drawn and encoded, as vesper --gif makes the file's bytes.
void DrawnAndEncoded(benchmark::State& state) {
  const vesper::VesperSite site = DeliveredSite();
  const vesper::VesperScene start = Start(static_cast<vesper::VesperView>(state.range(0)));
  platform::GraphicsScreen screen;
  screen.SetMode(ModeOf(state));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string error;
    const auto gif = vesper::AnimationGif(screen, site, start, &error);
    if (!gif) state.SkipWithError(error.c_str());
    bytes = gif ? gif->size() : 0;
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["frames"] = static_cast<double>(vesper::AnimationScenes(site, start).size());
}

// The frames drawn once; the GIF made of them each round: giflib's LZW and the changed
// rectangles.
void EncodedOnly(benchmark::State& state) {
  const vesper::VesperSite site = DeliveredSite();
  const vesper::VesperScene start = Start(static_cast<vesper::VesperView>(state.range(0)));
  platform::GraphicsScreen screen;
  screen.SetMode(ModeOf(state));
  std::vector<std::vector<uint8_t>> frames;
  for (const vesper::VesperScene& scene : vesper::AnimationScenes(site, start)) {
    vesper::DrawView(screen, site, scene);
    frames.push_back(screen.pixels());
  }
  size_t bytes = 0;
  for (auto _ : state) {
    platform::GifAnimation animation(screen.width(), screen.height(),
                                     platform::ScreenPalette(screen.mode()));
    for (const auto& frame : frames) animation.AddFrame(frame);
    std::string error;
    const auto gif = animation.Finish(&error);
    if (!gif) state.SkipWithError(error.c_str());
    bytes = gif ? gif->size() : 0;
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["frames"] = static_cast<double>(frames.size());
}

// Arguments: the view (1 sky, 2 gnomon, 3 year), and 1 for the mono adapter.
void Views(benchmark::internal::Benchmark* b) {
  b->ArgNames({"view", "mono"});
  for (const int view : {1, 2, 3})
    for (const int mono : {0, 1}) b->Args({view, mono});
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(DrawnAndEncoded)->Apply(Views);
BENCHMARK(EncodedOnly)->Apply(Views);

}  // namespace

BENCHMARK_MAIN();
