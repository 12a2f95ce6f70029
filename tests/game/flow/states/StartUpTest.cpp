#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtx/norm.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/camera/Camera.h"
#include "game/control/CellsSelector.h"
#include "game/economy/OfflineEarningWindowUI.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "game/fixtures/FlowFixture.h"
#include "game/flow/states/MainMenuState.h"
#include "game/economy/UpgradeBarUI.h"
#include "game/frontend/hud/MenuBarUI.h"
#include "game/frontend/hud/TapToStartUI.h"

namespace cf::testing {
namespace {

using States = std::vector<std::string>;

const States START_UP{"InitState", "LoadLevelState", "NetworkReachabilityState", "OfflineEarningState",
                      "MainMenuState"};

States Plus(States states, const std::string& state) {
    states.push_back(state);
    return states;
}

glm::vec3 CameraOffset(FlowWorld& world) { return world.game->MainCamera().Owner().LocalPosition(); }

// Whether the menu is up: the prompt's object is active and the corner button is shown.
bool MenuShown(FlowWorld& world) { return world.Screens().TapToStart->Owner().ActiveSelf(); }

// Neither window needs to wait, so the whole start-up runs inside Start(): up to the menu, or
// on through it into play while the stored level is below UPGRADE_START.
TEST(FlowStartUpTest, RunsThroughItsFirstStatesInOneCall) {
    struct Case {
        double upgradeStart;
        int storedLevel;
        States expected;
    };
    for (const Case& c : {Case{3.0, 0, Plus(START_UP, "GameState")}, Case{3.0, 2, Plus(START_UP, "GameState")},
                          Case{3.0, 3, START_UP}, Case{0.0, 0, START_UP}}) {
        SCOPED_TRACE("UPGRADE_START " + std::to_string(c.upgradeStart) + ", level " + std::to_string(c.storedLevel));
        ScopedValue upgradeStart(DVR::UPGRADE_START, c.upgradeStart);
        FlowWorld world({.StoredLevelIndex = c.storedLevel});
        world.Start();
        EXPECT_EQ(world.entered, c.expected);
        EXPECT_EQ(world.State(), c.expected.back());
        EXPECT_EQ(world.game->Storage().LevelIndex.Value(), c.storedLevel);
        ASSERT_NE(world.game->LevelBuilder().CurrentLevel(), nullptr);
        const bool playing = c.expected.back() == "GameState";
        EXPECT_EQ(world.CurrentLevel().IsCounting(), playing);
        EXPECT_EQ(world.game->Selector().IsControlling(), playing);
        EXPECT_EQ(world.game->IntersitialDispatcher().IntersitialAd(), &world.game->Context().Ads.IntersitialAd())
            << "the start-up handed the interstitial to the pacing";
    }
}

// The menu is skipped while UPGRADE_START is above the stored level index and shown from it on;
// shown, with the upgrade bar, it draws the camera back. On the oppo channel
// the corner menu comes back once play has started.
TEST(FlowStartUpTest, TheMenuIsSkippedBelowUpgradeStartAndShownFromIt) {
    struct Case {
        int storedLevel;
        std::string channel;
        bool menu;
        bool menuButton;
    };
    ScopedValue upgradeStart(DVR::UPGRADE_START, 3.0);
    for (const Case& c : {Case{2, "desktop", false, false}, Case{2, "oppo", false, true},
                          Case{3, "desktop", true, true}, Case{4, "oppo", true, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.storedLevel) + " on " + c.channel);
        FlowWorld world({.StoredLevelIndex = c.storedLevel, .Channel = c.channel});
        world.Start();
        world.Frame();
        EXPECT_EQ(world.State(), c.menu ? "MainMenuState" : "GameState");
        EXPECT_EQ(MenuShown(world), c.menu);
        EXPECT_EQ(world.Screens().MenuButton->IsShown(), c.menuButton);
        EXPECT_EQ(world.Screens().UpgradeBar->IsShown(), c.menu);
        EXPECT_EQ(glm::length(CameraOffset(world)) > 0.1f, c.menu) << "the menu draws the camera back";
    }
}

// The tap that starts the level is a release after a press that did not begin over the
// interface: a press on the corner button dragged onto the map starts nothing; a tap on the map
// starts play once the camera has moved back, a second later.
TEST(FlowStartUpTest, OnlyATapThatBeganOnTheMapStartsTheLevel) {
    ScopedValue upgradeStart(DVR::UPGRADE_START, 0.0);
    FlowWorld world;
    world.Start();
    ASSERT_EQ(world.State(), "MainMenuState");
    const glm::vec2 map = world.ScreenPoint(world.Cell("spare"));
    const glm::vec2 button = FlowWorld::ScreenPoint(world.Screens().MenuButton->Button());
    world.Tap(map);  // ends the upgrade bar's first-visit hint, which takes that touch
    ASSERT_FALSE(world.game->GameCanvas().IsPointerOverUI(map));
    ASSERT_TRUE(world.game->GameCanvas().IsPointerOverUI(button));

    world.Press(button);
    world.Move(map);
    world.Release(map);
    world.RunFor(2.0);
    EXPECT_EQ(world.State(), "MainMenuState");
    EXPECT_FALSE(world.CurrentLevel().IsCounting());

    world.Tap(map);
    world.RunFor(MainMenuState::CAMERA_RETURN_SECONDS * 0.5);
    EXPECT_EQ(world.State(), "MainMenuState") << "play starts only when the camera is back";
    EXPECT_FALSE(MenuShown(world));
    world.RunFor(MainMenuState::CAMERA_RETURN_SECONDS * 0.5 + 2 * FlowWorld::STEP);
    EXPECT_EQ(world.State(), "GameState");
    EXPECT_LT(glm::length(CameraOffset(world)), 1e-4f);
    EXPECT_TRUE(world.CurrentLevel().IsCounting());
}

// The camera's move back is made in the frame of the tap's release and lasts its second of
// frames from the next one on, as every tween does wherever in a frame it was made.
TEST(FlowStartUpTest, PlayStartsOneSecondOfFramesAfterTheTap) {
    ScopedValue upgradeStart(DVR::UPGRADE_START, 0.0);
    FlowWorld world;
    world.Start();
    ASSERT_EQ(world.State(), "MainMenuState");
    const glm::vec2 map = world.ScreenPoint(world.Cell("spare")) + glm::vec2(0.0f, 120.0f);
    world.Tap(map);  // ends the upgrade bar's first-visit hint, which takes that touch
    world.Press(map);
    world.Release(map);
    const std::uint64_t released = world.FrameCount();
    world.RunFor(MainMenuState::CAMERA_RETURN_SECONDS + 0.5);
    ASSERT_EQ(world.State(), "GameState");
    EXPECT_EQ(world.FrameEntered("GameState") - released, 60u);
}

// A canvas that lacks a screen would fail the first state that needs it: the machine names what
// is missing and does not start.
TEST(FlowStartUpTest, AMissingScreenIsNamedAndTheGameDoesNotStart) {
    FlowWorld world;
    world.Screens().Winscreen = nullptr;
    world.Screens().RestartMenu = nullptr;
    LogCapture log;
    world.Start();
    world.Frame();
    EXPECT_TRUE(log.Contains("the canvas lacks Winscreen, RestartMenu"));
    EXPECT_TRUE(world.entered.empty());
    EXPECT_EQ(world.State(), "");
    EXPECT_EQ(world.game->LevelBuilder().CurrentLevel(), nullptr);
}

// Coins paid for the hours away are added without wrapping a purse that is nearly full.
TEST(FlowStartUpTest, OfflineEarningsStopAtTheLargestPurse) {
    FlowWorld world;
    constexpr std::int32_t NEARLY_ALL = std::numeric_limits<std::int32_t>::max() - 1;
    ASSERT_TRUE(world.prefs.SetInt("COINS", NEARLY_ALL));
    ASSERT_TRUE(world.prefs.SetString("LASTSESSION", "2001-02-03 04:05:06Z"));
    world.Start();
    ASSERT_EQ(world.State(), "OfflineEarningState");
    OfflineEarningWindowUI& window = *world.Screens().OfflineEarning;
    ASSERT_TRUE(window.IsShowed());
    world.RunFor(2.0);
    world.Tap(window.ContinueButton());
    for (int frame = 0; frame < 600 && world.State() == "OfflineEarningState"; ++frame) world.Frame();
    EXPECT_NE(world.State(), "OfflineEarningState");
    EXPECT_EQ(world.game->Storage().Coins.Value(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace cf::testing
