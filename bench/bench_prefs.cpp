#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace
