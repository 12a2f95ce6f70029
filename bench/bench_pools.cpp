// Heap allocations the game makes while it plays, counted with a replaced operator new.
//
// BM_BusyBattleAllocations: the 30-cell level of BattleBenchScene.h with its views, marching at
// a level's usual speed, every team ordering its strongest cell at the nearest cell of another
// team every second, so stacks set off, march, meet, fight, die and take cells all along, with
// their effects and emoji. After 20 s of warming up, each iteration plays and draws 10 s
// (600 frames); reported per frame: allocations, and the stacks set off.

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include "bench/BattleBenchScene.h"

namespace cf::bench {
namespace {

constexpr int WARM_UP_FRAMES = 20 * 60;
constexpr int MEASURED_FRAMES = 10 * 60;

std::shared_ptr<const LevelTemplate> BusyThirtyCells() {
    auto level = std::const_pointer_cast<LevelTemplate>(ThirtyCells());
    level->MarchingSpeed = 2.2f;
    for (TeamID team : {TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2})
        level->Rules.Set(team, {1.0f, 1, 100});
    return level;
}

// The team's strongest defending cell attacks the nearest cell of another team.
void OrderStrongest(Level& level, TeamID team) {
    MapCell* strongest = nullptr;
    for (MapCell* cell : level.CellContainer().Cells()) {
        const MutantUnit* unit = cell->CurrentUnit().Value();
        if (cell->Owner().Value() != team || !unit || unit->State() != UnitState::Defend) continue;
        if (!strongest || unit->Power.Value() > strongest->CurrentUnit().Value()->Power.Value()) strongest = cell;
    }
    if (!strongest) return;
    MapCell* nearest = nullptr;
    float best = 0.0f;
    for (MapCell* cell : level.CellContainer().Cells()) {
        if (cell->Owner().Value() == team) continue;
        const float distance = glm::distance(cell->Position(), strongest->Position());
        if (!nearest || distance < best) {
            nearest = cell;
            best = distance;
        }
    }
    if (nearest) strongest->Attack(*nearest);
}

void BM_BusyBattleAllocations(benchmark::State& state) {
    BattleBenchScene scene(BusyThirtyCells(), false);
    std::size_t sent = 0;
    Disposable orders = scene.scheduler.Every(Clock::Game, 1.0, [&scene, &sent] {
        for (TeamID team : {TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2}) {
            const std::size_t before = scene.level->UnitsContainer().Count();
            OrderStrongest(*scene.level, team);
            sent += scene.level->UnitsContainer().Count() > before ? 1 : 0;
        }
    });
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        scene.Update();
        scene.DrawViews();
    }
    std::size_t allocations = 0;
    std::size_t frames = 0;
    sent = 0;
    for (auto _ : state) {
        const std::size_t before = cf::bench::allocations;
        for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
            scene.Update();
            scene.DrawViews();
        }
        allocations += cf::bench::allocations - before;
        frames += MEASURED_FRAMES;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["orders_per_frame"] = static_cast<double>(sent) / static_cast<double>(frames);
}
BENCHMARK(BM_BusyBattleAllocations)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace cf::bench
