#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace {

// A temporary folder for one benchmark's store, removed at the end.
class BenchFolder {
public:
    BenchFolder() : _path((std::filesystem::temp_directory_path() / "cf-bench-prefs-XXXXXX").string()) {
        _made = mkdtemp(_path.data()) != nullptr;
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    ~BenchFolder() {
        if (_made) std::filesystem::remove_all(_path);
    }
    bool Made() const { return _made; }
    std::filesystem::path File() const { return std::filesystem::path(_path) / "prefs.db"; }

private:
    std::string _path;
    bool _made = false;
};

// Runs `bench` with a store on a new file in a temporary folder.
template <class Bench>
void OnANewFile(benchmark::State& state, Bench bench) {
    BenchFolder folder;
    if (!folder.Made()) return state.SkipWithError("mkdtemp failed");
    cf::PrefsStore store(folder.File());
    if (store.IsInMemory()) return state.SkipWithError("the store fell back to memory");
    bench(store);
}

// One save as a frame sees it, as every change of a stored value makes: the value handed to
// the store's writer.
void BM_PrefsSetInt(benchmark::State& state) {
    OnANewFile(state, [&state](cf::PrefsStore& store) {
        std::int32_t value = 0;
        for (auto _ : state) {
            bool written = store.SetInt("COINS", ++value);
            benchmark::DoNotOptimize(written);
        }
    });
}
BENCHMARK(BM_PrefsSetInt)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// One save until it is in the file: a committed SQLite transaction on the writer's thread,
// which is what a write costs the machine (and the wait a test or a quit makes).
void BM_PrefsWriteLanded(benchmark::State& state) {
    OnANewFile(state, [&state](cf::PrefsStore& store) {
        std::int32_t value = 0;
        for (auto _ : state) {
            store.SetInt("COINS", ++value);
            bool landed = store.WaitForWrites();
            benchmark::DoNotOptimize(landed);
        }
    });
}
BENCHMARK(BM_PrefsWriteLanded)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The slowest of many writes, as play makes them: each iteration is a level's worth of frames
// with a few writes each, every frame ending with the send of its writes to the store's
// writer, then the level's end, a calm moment when the store checkpoints its WAL. The time is
// the checkpoint's, which waits for everything to land. The counters are
// the 99.9th percentile and the slowest of every write and of every frame's send, over all
// iterations, which is what a frame waits for. The first iteration starts on a new file, so
// its first writes are those that make the WAL and grow it.
void BM_PrefsSlowestWrite(benchmark::State& state) {
    constexpr int FRAMES_PER_LEVEL = 150;
    const char* keys[] = {"COINS", "LevelIndex", "LastSession", "SoundVolume"};
    const auto frames = static_cast<std::size_t>(FRAMES_PER_LEVEL) * static_cast<std::size_t>(state.max_iterations);
    std::vector<double> writes;
    std::vector<double> sends;
    writes.reserve(frames * std::size(keys));
    sends.reserve(frames);
    auto microseconds = [](auto since) {
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - since).count();
    };
    OnANewFile(state, [&](cf::PrefsStore& store) {
        std::int32_t value = 0;
        for (auto _ : state) {
            state.PauseTiming();
            for (int frame = 0; frame < FRAMES_PER_LEVEL; ++frame) {
                for (const char* key : keys) {
                    auto start = std::chrono::steady_clock::now();
                    bool written = store.SetInt(key, ++value);
                    writes.push_back(microseconds(start));
                    benchmark::DoNotOptimize(written);
                }
                auto start = std::chrono::steady_clock::now();
                bool sent = store.WritePending();
                sends.push_back(microseconds(start));
                benchmark::DoNotOptimize(sent);
            }
            state.ResumeTiming();
            store.Checkpoint();
        }
    });
    auto report = [&state](const std::string& name, std::vector<double>& times) {
        if (times.empty()) return;
        std::sort(times.begin(), times.end());
        state.counters[name + "_p99.9_us"] = times[times.size() * 999 / 1000];
        state.counters[name + "_max_us"] = times.back();
    };
    report("write", writes);
    report("send", sends);
}
BENCHMARK(BM_PrefsSlowestWrite)->Iterations(20)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace
