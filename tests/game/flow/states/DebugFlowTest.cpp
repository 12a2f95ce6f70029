/*
 * Exercises the debug tools against a running game: setters for level, money, skins and a forced
 * loss, the local time preference, the console's parameter text, and the overlay's keys and
 * buttons. The tests act through the current options or by pressing buttons, then read the effect
 * from the game's storage, the preferences or the list of entered states. The fixture starts the
 * game on the tutorial levels and switches the forced loss off when it is torn down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "game/control/TutorialUI.h"
#include "game/fixtures/FlowFixture.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/services/DebugConsoleWindow.h"
#include "game/frontend/services/DebugOptions.h"
#include "game/frontend/services/DebugOverlay.h"
#include "game/map/LevelCompleteChecker.h"

namespace cf::testing {
namespace {

struct DebugWorld : FlowWorld {
    DebugWorld() : FlowWorld(FlowOptions{.Levels = "flow_tutorial_levels.json"}) {
        Start();
        EXPECT_EQ(State(), "GameState");
    }
    // A derived destructor runs before the base's members go, so the game still exists when the
    // flag is cleared and no forced loss is left behind.
    ~DebugWorld() { DebugOptions::Current().SetFail(false); }

    DebugOptions& Options() { return DebugOptions::Current(); }
    DebugOverlay& Overlay() { return game->DebugTools(); }
    // Tests compare this count before and after an action, since the start may already have
    // entered the state.
    int LoadsEntered() const { return static_cast<int>(std::count(entered.begin(), entered.end(), "LoadLevelState")); }

    // The overlay's button with that label, found under the overlay.
    const UiButton& ButtonNamed(const std::string& name) {
        const UiButton* found = Find(Overlay().Owner(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Searches depth first, the object itself before its children, and returns the first match, or
    // null when the subtree has none.
    static const UiButton* Find(const SceneObject& object, const std::string& name) {
        // A matching name without a button does not end the search; it goes on among the children.
        if (object.Name() == name)
            if (const UiButton* button = object.GetComponent<UiButton>()) return button;
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (const UiButton* button = Find(object.GetChild(i), name)) return button;
        return nullptr;
    }
};

TEST(FlowDebugTest, TheLevelOptionCountsFromOneAndIgnoresZeroAndBelow) {
    DebugWorld world;
    EXPECT_EQ(world.Options().Level(), 1);
    const int loads = world.LoadsEntered();
    for (int value : {0, -1, -7}) {
        world.Options().SetLevel(value);
        EXPECT_EQ(world.game->Storage().LevelIndex.Value(), 0) << value;
    }
    // A refused value must not reload the level either, which the unchanged index alone would not
    // show.
    EXPECT_EQ(world.LoadsEntered(), loads);

    world.Frame();
    ASSERT_TRUE(world.Screens().Tutor->IsShown());
    world.Options().SetLevel(3);
    // The option counts from one and the storage from zero, so level 3 is index 2. No frame runs
    // after the setter, so the load and the hiding of the tutorial happen within the call.
    EXPECT_EQ(world.game->Storage().LevelIndex.Value(), 2);
    EXPECT_EQ(world.LoadsEntered(), loads + 1);
    EXPECT_FALSE(world.Screens().Tutor->IsShown());
    EXPECT_EQ(world.Options().Level(), 3);
}

TEST(FlowDebugTest, MoneyRefusesANegativeValue) {
    DebugWorld world;
    world.Options().SetMoney(250);
    EXPECT_EQ(world.game->Storage().Coins.Value(), 250);
    world.Options().SetMoney(-1);
    // The refused value leaves 250 in place; it is not clamped to zero.
    EXPECT_EQ(world.game->Storage().Coins.Value(), 250);
    EXPECT_EQ(world.Options().Money(), 250);
}

TEST(FlowDebugTest, UnlockAllGivesTheFirstSixSkinsOnceAndOnlyToAPlayerWithFewSkins) {
    DebugWorld world;
    auto& skins = world.game->Storage().Skins;
    const std::size_t before = skins.Count();
    world.Options().isUnlockAll();
    for (int id = 0; id <= 5; ++id) EXPECT_TRUE(skins.Contain(id)) << id;
    EXPECT_EQ(std::count(skins.List().begin(), skins.List().end(), 0), 1) << "an owned skin is not added again";
    // This is an upper bound because owned skins are skipped: with only skin 0 owned before, five
    // are added, not six.
    EXPECT_LE(skins.Count(), before + 6);
    const std::size_t after = skins.Count();
    // Skin 6 lies outside the six that are given, so it alone accounts for the one extra in the
    // count below.
    skins.Add(6);
    world.Options().isUnlockAll();
    EXPECT_EQ(skins.Count(), after + 1);
}

TEST(FlowDebugTest, FailMakesTheNextCheckALoss) {
    DebugWorld world;
    world.Options().SetFail(true);
    // The flag acts when the level is checked, so the test asks for a check itself.
    world.CurrentLevel().CompleteChecker().Recheck();
    world.Frame();
    EXPECT_EQ(world.entered.back(), "LevelendCoinsState");
    world.RunFor(3.0);
    EXPECT_EQ(world.State(), "RestartState");
}

TEST(FlowDebugTest, LocalTimeIsAPreferenceWrittenAsOneOrZero) {
    DebugWorld world;
    EXPECT_FALSE(DebugOptions::UseLocalTime());
    world.Options().SetUseLocalTime_(true);
    // The default of -1 tells a written value from a missing key, which matters most for the zero
    // checked at the end.
    EXPECT_EQ(world.prefs.GetInt("UseLocalTime", -1), 1);
    EXPECT_TRUE(DebugOptions::UseLocalTime());
    // Only exactly 1 reads as true; 7 is not taken as "non-zero, so on".
    world.prefs.SetInt("UseLocalTime", 7);
    EXPECT_FALSE(DebugOptions::UseLocalTime());
    world.Options().SetUseLocalTime_(false);
    EXPECT_EQ(world.prefs.GetInt("UseLocalTime", -1), 0);
}

TEST(FlowDebugTest, TheConsoleListsEveryTuningVariableInDeclarationOrder) {
    const std::string text = DebugConsoleWindow::ParametersText();
    std::string expected = "PARAMETERS:";
    for (const DVR::Variable& variable : DVR::List())
        expected += "\n\n" + std::string(variable.Name) + "\n" + variable.Value;
    EXPECT_EQ(text, expected);
    // The loop above builds its text from the same list as the console, so it cannot notice a
    // changed order; this literal fixes the first entries. Calling rfind with position 0 tests for
    // a prefix.
    EXPECT_EQ(text.rfind("PARAMETERS:\n\nENABLE_GDPR\ntrue\n\nENABLE_IDFA\ntrue\n\nUNIT_GROWTH\n", 0), 0u);
}

TEST(FlowDebugTest, TheOverlayIsHiddenUntilItsKeyAndJumpsToALevelThroughItsButtons) {
    DebugWorld world;
    EXPECT_FALSE(world.Overlay().AccessPointShown());
    EXPECT_FALSE(world.Overlay().IsOpen());
    world.Events().InjectKey("F1");
    world.Frame();
    EXPECT_TRUE(world.Overlay().AccessPointShown());
    ASSERT_TRUE(world.Overlay().IsOpen());
    world.Frames(2);

    world.Tap(world.ButtonNamed("Level +1"));
    EXPECT_EQ(world.game->Storage().LevelIndex.Value(), 1);
    // Play is the last state entered, so the new level has finished loading before the next button
    // is pressed.
    EXPECT_EQ(world.entered.back(), "GameState");

    DebugConsoleWindow& console = world.Overlay().Console();
    world.Tap(world.ButtonNamed("ConsoleButton"));
    ASSERT_TRUE(console.ConsoleActive());
    EXPECT_EQ(console.ConsoleText(), DebugConsoleWindow::ParametersText());
    world.Tap(world.ButtonNamed("Page down"));
    // One press from the top puts the first line at exactly PAGE_LINES, a whole page without
    // overlap.
    EXPECT_EQ(console.FirstLine(), DebugConsoleWindow::PAGE_LINES);
    world.Tap(world.ButtonNamed("Back"));
    EXPECT_FALSE(console.ConsoleActive());

    world.Events().InjectKey("`");
    world.Frame();
    // This key closes the panel but keeps the access point, unlike the state before the first key,
    // when neither was shown.
    EXPECT_FALSE(world.Overlay().IsOpen());
    EXPECT_TRUE(world.Overlay().AccessPointShown());
}

}  // namespace
}  // namespace cf::testing
