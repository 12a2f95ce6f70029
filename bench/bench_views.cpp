// The whole frame of the battle in the window: the battle's update (the dispatcher's pass,
// timers, tweens, effects) and the drawing of the level through the camera, with SDL's software
// renderer into an off-screen 540 x 960 picture.
//
// BM_ViewsFrame: the 30-cell, 100-stack scene of BattleBenchScene.h. Reported: the median and
// the 95th percentile of the whole frame, and of its drawing alone. Goal: p95 of the whole
// frame under 8 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/BattleBenchScene.h"

namespace cf {
namespace {

using bench::BattleBenchScene;
using bench::FrameTimes;

void DrawFrame(BattleBenchScene& bench) {
    bench.renderer->Clear(Colors::Black);
    bench.DrawViews();
    bench.renderer->Present();
}

void BM_ViewsFrame(benchmark::State& state) {
    BattleBenchScene bench;
    // Warm the caches: label textures, the batch's buffers, the sorted lists.
    for (int i = 0; i < 180; ++i) {
        bench.Update();
        DrawFrame(bench);
    }
    if (const char* shot = std::getenv("CF_VIEWS_BENCH_SHOT")) {
        bench.renderer->Clear(Colors::Black);
        bench.DrawViews();
        bench.renderer->SaveScreenshot(shot);
    }
    const std::size_t paintedBefore = bench.view.GetRenderer().Sprites().Painted();
    FrameTimes times;
    for (auto _ : state) {
        const auto start = FrameTimes::Clock::now();
        bench.Update();
        const auto drawStart = FrameTimes::Clock::now();
        DrawFrame(bench);
        times.Add(start, drawStart, FrameTimes::Clock::now());
    }
    times.Report(state);
    state.counters["stacks"] = static_cast<double>(bench.level->UnitsContainer().Count());
    state.counters["sprites"] = static_cast<double>(bench.view.GetRenderer().Sprites().Size());
    state.counters["painted_per_frame"] =
        static_cast<double>(bench.view.GetRenderer().Sprites().Painted() - paintedBefore) / static_cast<double>(times.Count());
}
BENCHMARK(BM_ViewsFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
}  // namespace cf
