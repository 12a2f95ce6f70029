#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

// The cost of one emission to a typical number of watchers (a cell's owner is watched by its view,
// the selection, the completion check, bonus views ...). Each benchmark also reports the heap
// allocations per emission, which should be none.

namespace {

constexpr int SUBSCRIBERS = 10;

std::size_t allocations = 0;  // counted by the operator new below

// Subscribes SUBSCRIBERS callbacks to `source`, then times `emit` and reports allocations.
template <class Source, class Emit>
void MeasureEmission(benchmark::State& state, const Source& source, Emit emit) {
    long long sum = 0;
    std::vector<cf::Disposable> subscriptions;
    for (int i = 0; i < SUBSCRIBERS; ++i) {
        subscriptions.push_back(source.Subscribe([&sum](const int& value) { sum += value; }));
    }
    const std::size_t before = allocations;
    for (auto _ : state) emit();
    state.counters["allocs_per_emit"] =
        static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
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

// Replaced as a pair: malloc and free behind them. GCC cannot see the pairing and would warn.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
