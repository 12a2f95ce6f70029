#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "WindowGameFixture.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/SpriteCache.h"
#include "game/map/presentation/BattleRenderer.h"

namespace cf {
namespace {

constexpr int LEVELS = 2;

struct CacheBytes {
    std::size_t Battle = 0;     // the battle's sprites: ground, plinths, bodies
    std::size_t Interface = 0;  // the renderer's: the interface's kept pictures
};

// The soak found the window's memory rising by megabytes a level while a headless run stays
// flat: sprites made for one level (and a screen-sized ground for every camera position) were
// kept until the cache held 1,536 of them. Played level after level in the window, both caches
// stay within their budgets.
TEST(WindowMemory, TheSpriteCachesStayWithinTheirBudgetsLevelAfterLevel) {
    testing::WindowGameWorld window(testing::WindowGameWorld::DummyWindow(1));
    ASSERT_NE(window.runtime, nullptr);
    window.Start(WindowGameSettings{.LevelIndex = 0, .Bot = "greedy"});
    Renderer* renderer = window.runtime->GetPlatform().GetRenderer();
    ASSERT_NE(renderer, nullptr);

    std::vector<CacheBytes> afterLevel;
    std::size_t loads = 0;
    for (int frame = 0; frame < 60 * 60 * LEVELS && afterLevel.size() < LEVELS; ++frame) {
        window.runtime->StepOnce();
        const std::size_t seen = static_cast<std::size_t>(std::count(window.states.begin(), window.states.end(), "LoadLevelState"));
        if (seen == loads) continue;
        loads = seen;
        // The first load builds the first level; each later one follows a level's end.
        if (loads > 1)
            afterLevel.push_back({window.game->View().GetRenderer().Sprites().Bytes(), renderer->Sprites().Bytes()});
    }
    ASSERT_EQ(afterLevel.size(), static_cast<std::size_t>(LEVELS)) << "the bot did not get through the levels";
    const std::size_t battleBudget = window.game->View().GetRenderer().Sprites().BudgetBytes();
    const std::size_t interfaceBudget = renderer->Sprites().BudgetBytes();
    for (std::size_t level = 0; level < afterLevel.size(); ++level) {
        SCOPED_TRACE("after level " + std::to_string(level));
        EXPECT_GT(afterLevel[level].Battle, 0u) << "the battle was drawn without sprites";
        EXPECT_LE(afterLevel[level].Battle, battleBudget);
        EXPECT_LE(afterLevel[level].Interface, interfaceBudget);
    }
}

}  // namespace
}  // namespace cf
