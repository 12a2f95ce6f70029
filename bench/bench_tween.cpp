#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <cstddef>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenRunner.h"

// One frame of the tween stage with many tweens running: what a busy level with every stack,
// ring and label animating costs. Goal: 1,000 tweens in under 50 microseconds per frame, with no
// heap allocation in Advance.

namespace {

constexpr int TWEENS = 1000;


// Times one Advance per iteration and reports the heap allocations per frame.
void MeasureFrames(benchmark::State& state, cf::Time& time, cf::TweenRunner& runner) {
    time.BeginFrame(cf::Time::FixedStep);
    runner.Advance(time);  // every tween reads its start values outside the timing
    const std::size_t before = cf::bench::allocations;
    for (auto _ : state) {
        time.BeginFrame(cf::Time::FixedStep);
        runner.Advance(time);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(cf::bench::allocations - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * TWEENS);
}

// World moves of root objects, looping back and forth so none ends during the run.
void BM_AdvanceObjectMoves(benchmark::State& state) {
    cf::Random random(1);
    cf::Time time;
    cf::Scene scene;
    cf::TweenRunner runner(random, time);
    for (int i = 0; i < TWEENS; ++i) {
        cf::SceneObject& object = scene.CreateObject("unit");
        object.SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
        cf::TweenMove(runner, object, {static_cast<float>(i), 0.0f, 5.0f}, 1.5f)
            .SetEase(cf::Ease::InOutCubic)
            .SetLoops(-1, cf::LoopType::Yoyo);
    }
    MeasureFrames(state, time, runner);
}
BENCHMARK(BM_AdvanceObjectMoves)->Unit(benchmark::kMicrosecond);

// Float value tweens through getter and setter, as interface fills and fades use.
void BM_AdvanceValueTweens(benchmark::State& state) {
    cf::Random random(1);
    cf::Time time;
    cf::TweenRunner runner(random, time);
    std::vector<float> values(TWEENS, 0.0f);
    for (float& value : values) {
        runner.To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 2.0f)
            .SetLoops(-1, cf::LoopType::Restart);
    }
    MeasureFrames(state, time, runner);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_AdvanceValueTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

