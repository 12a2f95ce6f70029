#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <cstddef>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

// The cost of one emission to a typical number of watchers (a cell's owner is watched by its view,
// the selection, the completion check, bonus views ...). Each benchmark also reports the heap
// allocations per emission, which should be none.

namespace {

constexpr int SUBSCRIBERS = 10;


// Subscribes SUBSCRIBERS callbacks to `source`, then times `emit` and reports allocations.
template <class Source, class Emit>
void MeasureEmission(benchmark::State& state, const Source& source, Emit emit) {
    long long sum = 0;
    std::vector<cf::Disposable> subscriptions;
    for (int i = 0; i < SUBSCRIBERS; ++i) {
        subscriptions.push_back(source.Subscribe([&sum](const int& value) { sum += value; }));
    }
    const std::size_t before = cf::bench::allocations;
    for (auto _ : state) emit();
    state.counters["allocs_per_emit"] =
        static_cast<double>(cf::bench::allocations - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * SUBSCRIBERS);
    benchmark::DoNotOptimize(sum);
}

void BM_ReactivePropertySetValue(benchmark::State& state) {
    cf::ReactiveProperty<int> property(0);
    int next = 1;
    MeasureEmission(state, property, [&] {
        property.SetValue(next);  // alternates 1, 0, 1, ... so every set notifies
        next ^= 1;
    });
}
BENCHMARK(BM_ReactivePropertySetValue);

void BM_SubjectOnNext(benchmark::State& state) {
    cf::Subject<int> subject;
    int value = 0;
    MeasureEmission(state, subject, [&] { subject.OnNext(++value); });
}
BENCHMARK(BM_SubjectOnNext);

}  // namespace

