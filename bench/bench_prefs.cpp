#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace {

// One write-through save, as every change of a stored value makes: a committed SQLite
// transaction on a file store in a temporary folder.
void BM_PrefsSetInt(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "cf-bench-prefs-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        cf::PrefsStore store(std::filesystem::path(folder) / "prefs.db");
        if (store.IsInMemory()) state.SkipWithError("the store fell back to memory");
        std::int32_t value = 0;
        for (auto _ : state) {
            bool written = store.SetInt("COINS", ++value);
            benchmark::DoNotOptimize(written);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrefsSetInt)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The slowest of many writes, as play makes them: each iteration is a level's worth of writes
// to a few keys, then the level's end, a calm moment when the store checkpoints its WAL. The
// time is the checkpoint's; the counters are the 99.9th percentile and the slowest of every
// write, over all iterations, which is what a frame waits for.
void BM_PrefsSlowestWrite(benchmark::State& state) {
    constexpr int WRITES_PER_LEVEL = 600;
    std::string folder = (std::filesystem::temp_directory_path() / "cf-bench-prefs-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    std::vector<double> writes;
    {
        cf::PrefsStore store(std::filesystem::path(folder) / "prefs.db");
        if (store.IsInMemory()) state.SkipWithError("the store fell back to memory");
        const char* keys[] = {"COINS", "LevelIndex", "LastSession", "SoundVolume"};
        std::int32_t value = 0;
        for (auto _ : state) {
            state.PauseTiming();
            for (int i = 0; i < WRITES_PER_LEVEL; ++i) {
                auto start = std::chrono::steady_clock::now();
                bool written = store.SetInt(keys[i % 4], ++value);
                writes.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
                benchmark::DoNotOptimize(written);
            }
            state.ResumeTiming();
            store.Checkpoint();
        }
    }
    std::filesystem::remove_all(folder);
    if (writes.empty()) return;
    std::sort(writes.begin(), writes.end());
    state.counters["write_p99.9_us"] = writes[writes.size() * 999 / 1000];
    state.counters["write_max_us"] = writes.back();
}
BENCHMARK(BM_PrefsSlowestWrite)->Iterations(20)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace
