// Heap allocations the game makes while it plays, counted with a replaced operator new.
//
// BM_BusyBattleAllocations: the 30-cell level of BattleBenchScene.h with its views, marching at
// a level's usual speed, every team ordering its strongest cell at the nearest cell of another
// team every second, so stacks set off, march, meet, fight, die and take cells all along, with
// their effects and emoji. After 20 s of warming up, each iteration plays and draws 10 s
// (600 frames); reported per frame: allocations, and the stacks set off.
// BM_CoinBurstAllocations: the flying coins of a reward, 20 coins from the middle of the screen
// to the coin counter, burst after burst until every coin has landed; reported: allocations per
// burst, after a first burst.

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include "bench/BenchOrders.h"

#include "bench/BattleBenchScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/economy/CoinsSpreaderUI.h"
#include "game/frontend/hud/HudWidgets.h"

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

void BM_CoinBurstAllocations(benchmark::State& state) {
    testing::BattleEngine<NullBattleFeedback> engine(7);
    SceneObject& canvasObject = engine.scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    SceneObject& layer = HudWidgets::Stretched(canvasObject, "CoinsSpreader");
    SceneObject& coin = HudWidgets::Placed(layer, "Coin", {0.5f, 0.5f}, {60.0f, 60.0f});
    coin.AddComponent<UiImage>();
    coin.SetActive(false);
    SceneObject& origin = HudWidgets::Placed(layer, "Origin", {0.5f, 0.5f}, {1.0f, 1.0f});
    SceneObject& counter = HudWidgets::Placed(canvasObject, "Counter", {0.1f, 0.95f}, {60.0f, 60.0f});
    auto& spreader = layer.AddComponent<CoinsSpreaderUI>(
        CoinsSpreaderParts{coin, UiRect::On(origin), UiRect::On(counter)}, CoinsSpreaderSettings{}, engine.tweens,
        engine.random);
    const auto burst = [&] {
        spreader.Spread(glm::vec2(270.0f, 480.0f), CoinsSpreaderUI::MAX_FLYING_COINS);
        for (int frame = 0; frame < 600 && (frame == 0 || spreader.FlyingCoins() > 0); ++frame)
            engine.loop.Step(Time::FixedStep);
    };
    burst();
    std::size_t allocations = 0;
    std::size_t bursts = 0;
    for (auto _ : state) {
        const std::size_t before = cf::bench::allocations;
        burst();
        allocations += cf::bench::allocations - before;
        ++bursts;
    }
    state.counters["allocations_per_burst"] = static_cast<double>(allocations) / static_cast<double>(bursts);
}
BENCHMARK(BM_CoinBurstAllocations)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cf::bench
