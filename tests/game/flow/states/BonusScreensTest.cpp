#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "game/bonuses/ui/BonusBanner.h"
#include "game/bonuses/ui/BonusBannersUI.h"
#include "game/bonuses/ui/LevelTraitWindowUI.h"
#include "game/control/CellsSelector.h"
#include "game/economy/RestartMenuUI.h"
#include "game/economy/WinscreenUI.h"
#include "game/fixtures/FlowFixture.h"
#include "game/frontend/hud/AdOverlayUI.h"
#include "game/map/MapCellReads.h"
#include "game/units/MutantUnit.h"
#include "game/units/presentation/UnitsBalanceBarUI.h"

namespace cf::testing {
namespace {

// Where `object` comes in the canvas's drawing order (a walk of the tree from its root).
int DrawingIndex(const SceneObject& root, const SceneObject& object) {
    int index = 0;
    int found = -1;
    const std::function<void(const SceneObject&)> walk = [&](const SceneObject& node) {
        if (&node == &object) found = index;
        ++index;
        for (std::size_t i = 0; i < node.ChildCount(); ++i) walk(node.GetChild(i));
    };
    walk(root);
    return found;
}

struct BonusScreensWorld : FlowWorld {
    BonusScreensWorld() : FlowWorld(FlowOptions{.Adverts = true}) {
        Start();
        EXPECT_EQ(State(), "GameState");
    }
    SceneObject& CanvasRoot() { return game->GameCanvas().Owner(); }
};

// The window lies over the banners, the map's heads-up display under both; the level-end
// windows and the advert overlay lie over the window.
TEST(BonusScreensTest, TheWindowLiesOverTheBannersAndUnderTheWindowsAndTheAdvert) {
    BonusScreensWorld world;
    SceneObject& root = world.CanvasRoot();
    const int banners = DrawingIndex(root, world.game->BonusBanners().Owner());
    const int window = DrawingIndex(root, world.game->BonusWindow().Owner());
    const int balanceBar = DrawingIndex(root, world.Screens().BalanceBar->Owner());
    const int winscreen = DrawingIndex(root, world.Screens().Winscreen->Owner());
    const int restartMenu = DrawingIndex(root, world.Screens().RestartMenu->Owner());
    ASSERT_NE(world.game->HeadsUpDisplay().AdOverlay, nullptr);
    const int advert = DrawingIndex(root, world.game->HeadsUpDisplay().AdOverlay->Owner());
    EXPECT_LT(balanceBar, banners);
    EXPECT_LT(banners, window);
    EXPECT_LT(window, winscreen);
    EXPECT_LT(window, restartMenu);
    EXPECT_LT(window, advert);
}

// A press on a banner over the player's own cell is the banner's: it starts no order on the
// map, and dragging from it to the enemy sends nothing. Without the banner, the same press
// picks the cell.
TEST(BonusScreensTest, APressOnABannerIsTheBannersNotTheMaps) {
    BonusScreensWorld world;
    MapCell& home = world.Cell("home");
    BonusBanner& banner = world.game->BonusBanners().Create(MapCellReads::Object(home), glm::vec3(0.0f));
    banner.SetText("Evolve");
    int clicked = 0;
    banner.Clicked().Subscribe([&](const Unit&) { ++clicked; }).AddTo(banner.Owner().GetLifetime());
    world.Frame();
    const glm::vec2 at = FlowWorld::ScreenPoint(banner.Button());
    const MutantUnit* stack = MapCellReads::CurrentUnit(home).Value();

    world.Press(at);
    EXPECT_FALSE(world.game->Selector().Data.IsSelection.Value());
    world.Move(world.ScreenPoint(world.Cell("camp")));
    world.Release(world.ScreenPoint(world.Cell("camp")));
    EXPECT_EQ(clicked, 0) << "released away from the banner";
    EXPECT_EQ(MapCellReads::CurrentUnit(home).Value(), stack) << "no stack left home";
    world.Tap(at);
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(world.game->Selector().Data.IsSelection.Value());

    banner.Owner().Destroy();
    world.Frame();
    world.Press(at);
    EXPECT_TRUE(world.game->Selector().Data.IsSelection.Value()) << "the press point lies over the cell";
    world.Release(at);
}

}  // namespace
}  // namespace cf::testing
