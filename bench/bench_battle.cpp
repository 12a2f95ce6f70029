// The battle's per-frame cost: the dispatcher's pass, the growth timers, the stacks' timelines
// and tweens, on a large map.
//
// BM_BattleFrame/N: 40 cells and N stacks marching side by side in 20 lanes of alternating teams
// that never meet, in the same area whatever N (so 2,000 stand ten times as close as 200), and
// every stack of the next lane within the search's reach. Goals: 200 stacks under 20 us, 2,000
// under 300 us, and the time growing no faster than N^1.3 between them.
// BM_ReferenceDispatch/N: the unavoidable part of the same frame, for comparison: the same
// stacks as flat arrays of position, target and team stepped and tested with the same grid,
// with no scene objects, timers or tweens.
// BM_WholeBattle: a five-minute battle (18,000 frames of 1/60 s) on the same map, with both
// sides ordering their strongest cell out every second, so stacks march, meet, merge, fight and
// take cells all along. Goal: under 1 s per battle.

#include <benchmark/benchmark.h>

#include "bench/BenchOrders.h"

#include <algorithm>
#include <cstdint>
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
#include "game/units/InterceptionGrid.h"
#include "game/units/LevelCustomer.h"
#include "game/units/MutantFactory.h"
#include "game/units/MutantFactoryConfig.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"
#include "game/units/UpgradeStatLevelsConfig.h"

namespace cf {
namespace {

constexpr int CELLS = 40;
constexpr int LANES = 20;
constexpr float LANE_SPACING = 1.3f;  // just beyond the interception radius
constexpr float LANE_LENGTH = 30.0f;  // the stacks of a lane spread over this much at the start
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

// Where the cell that lane `lane` marches to is put: out of reach for the whole run.
glm::vec3 FarTarget(int lane) { return {1.0e5f, 0.0f, static_cast<float>(lane) * LANE_SPACING}; }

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

// Where the i-th of `count` marching stacks starts: lanes 1.3 apart, teams alternating by lane.
glm::vec3 LaneStart(int i, int count) {
    const float spacing = LANE_LENGTH * static_cast<float>(LANES) / static_cast<float>(count);
    return {static_cast<float>(i / LANES) * spacing, 0.0f, static_cast<float>(i % LANES) * LANE_SPACING};
}
TeamID LaneTeam(int i) { return i % LANES % 2 ? TeamID::Enemy_1 : TeamID::Player; }

// `count` stacks in 20 lanes, all marching the same way towards cells too far to reach: they
// keep their distances, so no two of different teams ever meet.
void MarchInLanes(BenchWorld& world, int count) {
    MutantFactory& factory = world.level->MutantFactory();
    for (int i = 0; i < count; ++i) {
        const int lane = i % LANES;
        MutantUnit& unit = factory.CreateMutant(LaneTeam(i));
        unit.Power.SetValue(10);
        unit.Object().SetPosition(LaneStart(i, count));
        // Far targets: move the last cells out of reach, one per lane.
        MapCell& target = world.Cell(CELLS - 1 - lane % 20);
        unit.MoveTo(target);
    }
    for (int lane = 0; lane < LANES; ++lane) {
        MapCell& target = world.Cell(CELLS - 1 - lane);
        target.Object().SetPosition(FarTarget(lane));
        target.CurrentUnit().Value()->Object().SetPosition(target.Position());
    }
}

void BM_BattleFrame(benchmark::State& state) {
    BenchWorld world;
    MarchInLanes(world, static_cast<int>(state.range(0)));
    world.Frame();
    for (auto _ : state) world.Frame();
    state.counters["stacks"] = static_cast<double>(world.level->UnitsContainer().Count());
}
BENCHMARK(BM_BattleFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The marching stacks of MarchInLanes as flat arrays, driven as the dispatcher drives them: a
// step towards the target, the first stack of another team within the radius, the arrival.
class FlatDispatch {
public:
    explicit FlatDispatch(int count) {
        for (int i = 0; i < count; ++i) {
            _positions.push_back(LaneStart(i, count));
            _targets.push_back(FarTarget(i % LANES));
            _teams.push_back(LaneTeam(i));
            _marching.push_back(1);
        }
    }

    void Frame(float step) {
        constexpr float RADIUS = UnitDispatcher::INTERCEPTION_RADIUS * UnitDispatcher::INTERCEPTION_RADIUS;
        constexpr float ARRIVAL = UnitDispatcher::ARRIVAL_RADIUS * UnitDispatcher::ARRIVAL_RADIUS;
        _grid.Reset(UnitDispatcher::INTERCEPTION_RADIUS + step + 0.001f);
        for (std::size_t i = 0; i < _positions.size(); ++i)
            _grid.Insert(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(_teams[i]),
                         {_positions[i].x, _positions[i].z}, true);
        _grid.Build();
        for (std::size_t i = 0; i < _positions.size(); ++i) {
            if (!_marching[i]) continue;
            const glm::vec3 offset = _targets[i] - _positions[i];
            const float distance = glm::length(offset);
            _positions[i] = distance <= step ? _targets[i] : _positions[i] + offset / distance * step;
            std::size_t first = _positions.size();
            _grid.ForEachNear({_positions[i].x, _positions[i].z}, static_cast<std::uint32_t>(_teams[i]), [&](std::uint32_t k) {
                if (k >= first || !_marching[k]) return;
                const glm::vec3 apart = _positions[k] - _positions[i];
                if (glm::dot(apart, apart) <= RADIUS) first = k;
            });
            const glm::vec3 left = _targets[i] - _positions[i];
            if (first < _positions.size()) _marching[i] = _marching[first] = 0;
            else if (glm::dot(left, left) < ARRIVAL) _marching[i] = 0;
        }
    }

    std::size_t Marching() const { return static_cast<std::size_t>(std::count(_marching.begin(), _marching.end(), 1)); }

private:
    std::vector<glm::vec3> _positions;
    std::vector<glm::vec3> _targets;
    std::vector<TeamID> _teams;
    std::vector<char> _marching;
    InterceptionGrid _grid;
};

void BM_ReferenceDispatch(benchmark::State& state) {
    FlatDispatch dispatch(static_cast<int>(state.range(0)));
    const float step = LargeMap()->MarchingSpeed * static_cast<float>(Time::FixedStep);
    for (auto _ : state) dispatch.Frame(step);
    state.counters["marching"] = static_cast<double>(dispatch.Marching());
}
BENCHMARK(BM_ReferenceDispatch)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_WholeBattle(benchmark::State& state) {
    std::size_t alive = 0;
    for (auto _ : state) {
        BenchWorld world;
        Disposable orders = world.scheduler.Every(Clock::Game, 1.0, [&world] {
            for (TeamID team : {TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2}) OrderStrongest(*world.level, team);
        });
        for (int frame = 0; frame < BATTLE_FRAMES; ++frame) world.Frame();
        alive = world.level->UnitsContainer().Count();
    }
    state.counters["stacks_at_end"] = static_cast<double>(alive);
}
BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cf
