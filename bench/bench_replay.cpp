#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/replay/RunClock.h"
#include "app/replay/RunRecorder.h"
#include "engine/runtime/Runtime.h"

namespace {

// A second of play being recorded: 60 frames of an empty headless runtime, each with a pointer
// move through the event pump, and the block written to a file at the second's end. Against
// the 16.7 ms of one frame, the whole second's cost is what recording adds to the busiest frame
// at most.
void BM_RecordedSecond(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "cf-bench-replay-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        auto runtime = cf::Runtime::Create(cf::RuntimeOptions::Silent(1));
        if (!runtime) {
            state.SkipWithError("no runtime");
            return;
        }
        cf::RunRecorder recorder(*runtime, cf::RunClock::DeviceNow(), {std::filesystem::path(folder) / "run.cfreplay"});
        recorder.Begin(cf::ReplayHeader{});
        float x = 0.0f;
        for (auto _ : state) {
            for (std::uint64_t frame = 0; frame < cf::RunRecorder::FLUSH_FRAMES; ++frame) {
                runtime->GetPlatform().Events().InjectMove({x += 0.5f, 300.0f});
                runtime->StepOnce();
            }
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RecordedSecond)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
