// The battle's per-frame cost: the dispatcher's pass, the growth timers, the stacks' timelines
// and tweens, on a large map.
//
// BM_BattleFrame: 40 cells and 200 stacks marching side by side in lanes of alternating teams
// that never meet, so every frame scans every pair (the worst case of the interception test).
// Goal: under 50 us per frame.
// BM_WholeBattle: a five-minute battle (18,000 frames of 1/60 s) on the same map, with both
// sides ordering their strongest cell out every second, so stacks march, meet, merge, fight and
// take cells all along. Goal: under 1 s per battle.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/fixtures/BattleEngine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/UpdateList.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "game/flow/GameStorage.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/map/LevelTemplate.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/units/BattleServices.h"
#include "game/units/IBattleFeedback.h"
#include "game/units/LevelCustomer.h"
#include "game/units/MutantFactory.h"
#include "game/units/MutantFactoryConfig.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"
#include "game/units/UpgradeStatLevelsConfig.h"

namespace cf {
namespace {

constexpr int CELLS = 40;
constexpr int MARCHING = 200;
constexpr int BATTLE_FRAMES = 5 * 60 * 60;

// 40 cells in 8 columns and 5 rows, 4 units apart; the left half the player's, the right half
// shared by two enemies, with neutral cells in the middle columns.
std::shared_ptr<const LevelTemplate> LargeMap() {
    auto level = std::make_shared<LevelTemplate>();
    level->Name = "large";
    level->MarchingSpeed = 3.0f;
    for (TeamID team : {TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2})
        level->Rules.Set(team, {team == TeamID::None ? 3.0f : 0.75f, 1, 40});
    for (int i = 0; i < CELLS; ++i) {
        const int column = i % 8;
        const int row = i / 8;
        CellTemplate cell;
        cell.Name = "cell" + std::to_string(i);
        cell.Position = {static_cast<float>(column) * 4.0f, static_cast<float>(row) * 4.0f};
        cell.Team = column < 3 ? TeamID::Player : column < 5 ? TeamID::None : row % 2 ? TeamID::Enemy_1 : TeamID::Enemy_2;
        cell.Power = 10 + (i * 7) % 13;
        level->Cells.push_back(cell);
    }
    return level;
}

// One headless run with the large map built and playing.
class BenchWorld : public testing::BattleEngine<NullBattleFeedback> {
public:
    BenchWorld() : BattleEngine(7) {
        std::vector<LevelsStorage> storages;
        storages.emplace_back("bench", std::vector<std::shared_ptr<const LevelTemplate>>{LargeMap()});
        builder = std::make_unique<LevelBulder>(scene.CreateObject("Levels"), services, mutants,
                                                LevelsStorageDistributor(-1, std::move(storages)),
                                                LevelsDataConfig({LevelData{100}}), storage);
        level = builder->BuildLevel();
        level->Init(customer.GrowthSpeedCustomer());
        level->StartCounting();
    }

    MapCell& Cell(int index) const { return *level->CellContainer().Cells()[static_cast<std::size_t>(index)]; }
    void Frame() { loop.Step(Time::FixedStep); }

    UpgradeStatLevelsConfig startPower{{{0.0f, 0}}};
    UpgradeStatLevelsConfig growthSpeed{{{0.0f, 0}}};
    LevelCustomer customer{storage, startPower, growthSpeed};
    std::unique_ptr<LevelBulder> builder;
    Level* level = nullptr;
};

// 200 stacks in 20 lanes 1.3 apart, teams alternating by lane, all marching the same way towards
// cells too far to reach: they keep their distances, so no two of different teams ever meet.
void MarchInLanes(BenchWorld& world) {
    MutantFactory& factory = world.level->MutantFactory();
    for (int i = 0; i < MARCHING; ++i) {
        const int lane = i % 20;
        MutantUnit& unit = factory.CreateMutant(lane % 2 ? TeamID::Enemy_1 : TeamID::Player);
        unit.Power.SetValue(10);
        unit.Object().SetPosition({static_cast<float>(i / 20) * 3.0f, 0.0f, static_cast<float>(lane) * 1.3f});
        // Far targets: move the last cells out of reach, one per lane.
        MapCell& target = world.Cell(CELLS - 1 - lane % 20);
        unit.MoveTo(target);
    }
    for (int lane = 0; lane < 20; ++lane) {
        MapCell& target = world.Cell(CELLS - 1 - lane);
        target.Object().SetPosition({1.0e5f, 0.0f, static_cast<float>(lane) * 1.3f});
        target.CurrentUnit().Value()->Object().SetPosition(target.Position());
    }
}

void BM_BattleFrame(benchmark::State& state) {
    BenchWorld world;
    MarchInLanes(world);
    world.Frame();
    for (auto _ : state) world.Frame();
    state.counters["stacks"] = static_cast<double>(world.level->UnitsContainer().Count());
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// Both sides, every second: each team's strongest defending cell attacks the nearest cell of
// another team.
void OrderStrongest(BenchWorld& world, TeamID team) {
    MapCell* strongest = nullptr;
    for (MapCell* cell : world.level->CellContainer().Cells()) {
        const MutantUnit* unit = cell->CurrentUnit().Value();
        if (cell->Owner().Value() != team || unit->State() != UnitState::Defend) continue;
        if (!strongest || unit->Power.Value() > strongest->CurrentUnit().Value()->Power.Value()) strongest = cell;
    }
    if (!strongest) return;
    MapCell* nearest = nullptr;
    float best = 0.0f;
    for (MapCell* cell : world.level->CellContainer().Cells()) {
        if (cell->Owner().Value() == team) continue;
        const float distance = glm::distance(cell->Position(), strongest->Position());
        if (!nearest || distance < best) {
            nearest = cell;
            best = distance;
        }
    }
    if (nearest) strongest->Attack(*nearest);
}

void BM_WholeBattle(benchmark::State& state) {
    std::size_t alive = 0;
    for (auto _ : state) {
        BenchWorld world;
        Disposable orders = world.scheduler.Every(Clock::Game, 1.0, [&world] {
            for (TeamID team : {TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2}) OrderStrongest(world, team);
        });
        for (int frame = 0; frame < BATTLE_FRAMES; ++frame) world.Frame();
        alive = world.level->UnitsContainer().Count();
    }
    state.counters["stacks_at_end"] = static_cast<double>(alive);
}
BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cf
