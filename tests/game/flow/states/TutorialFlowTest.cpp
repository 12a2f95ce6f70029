/*
 * Plays the game flow on a level set with a tutorial level and checks how the written instruction
 * and the demonstration change together. Each test builds its own TutorialWorld, which has already
 * been started when the constructor returns. A tap on the home cell hides the demonstration, and
 * stepping the world past the wait brings the second text, unless the clock stands still or the
 * level ends first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRichText.h"
#include "game/control/TutorialUI.h"
#include "game/fixtures/FlowFixture.h"
#include "game/flow/GameStorage.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/frontend/services/DebugInstance.h"
#include "game/frontend/services/Level1Tutorial.h"
#include "game/frontend/localization/LocalizationService.h"

namespace cf::testing {
namespace {

// A fresh save on a first level that demonstrates home -> camp and shows the instruction.
struct TutorialWorld : FlowWorld {
    TutorialWorld() : FlowWorld(FlowOptions{.Levels = "flow_tutorial_levels.json"}) {
        Start();
        // EXPECT and not ASSERT, because gtest's fatal assertions can't be used in a constructor.
        // A wrong state is recorded and the test goes on.
        EXPECT_EQ(State(), "GameState");
    }

    TutorialUI& Tutor() { return *Screens().Tutor; }
    // Valid only on a level that carries the component: GetComponent gives null on one without it,
    // as the last test shows.
    Level1Tutorial& Instruction() { return *CurrentLevel().Owner().GetComponent<Level1Tutorial>(); }
    // A missing label reads as "<gone>", so a comparison fails with a readable value and no null
    // is dereferenced.
    std::string Shown() { return Instruction().Text() ? Instruction().Text()->Text() : std::string("<gone>"); }
    void TapHome() { Tap(ScreenPoint(Cell("home"))); }
};

TEST(FlowTutorialTest, TheFirstLevelsInstructionIsWrittenAsAuthoredInChinese) {
    TutorialWorld world;
    LocalizationService& texts = *LocalizationService::Instance();
    EXPECT_EQ(texts.GetText("tutorial_step1", Language::ChineseSimplified),
              "选中军队<color=#DB4C12>拖向</color>攻击目标<br>占领所有地盘");
    EXPECT_EQ(texts.GetText("tutorial_step2", Language::ChineseSimplified), "继续发起攻击<br>占领所有地盘");
    EXPECT_EQ(world.Instruction().Str1(), texts.GetText("tutorial_step1"));
    EXPECT_EQ(world.Shown(), world.Instruction().Str1());
}

TEST(FlowTutorialTest, AMoveHidesTheDemonstrationAndTheSecondStepComesOneAndAHalfSecondsLater) {
    TutorialWorld world;
    world.Frame();
    // Without this the checks that a press hides the demonstration would also pass if it had never
    // been shown.
    ASSERT_TRUE(world.Tutor().IsShown());

    world.Press(world.ScreenPoint(world.Cell("home")));
    EXPECT_FALSE(world.Tutor().IsShown());
    world.Release(world.ScreenPoint(world.Cell("home")));
    // Stops 0.1 seconds short of the wait to show that nothing changes early. The run below adds
    // that 0.1 and one more step, which takes the total past the end.
    world.RunFor(Level1Tutorial::WAIT_SECONDS - 0.1);
    EXPECT_EQ(world.Shown(), world.Instruction().Str1());
    EXPECT_FALSE(world.Tutor().IsShown());
    world.RunFor(0.1 + FlowWorld::STEP);
    EXPECT_EQ(world.Shown(), world.Instruction().Str2());
    EXPECT_TRUE(world.Tutor().IsShown());

    // The next press hides it for good.
    world.Frames(2);
    world.TapHome();
    EXPECT_FALSE(world.Tutor().IsShown());
    world.RunFor(3.0);
    EXPECT_FALSE(world.Tutor().IsShown());
    EXPECT_EQ(world.Shown(), world.Instruction().Str2());
}

TEST(FlowTutorialTest, TheWaitRunsOnGameTime) {
    TutorialWorld world;
    world.Frame();
    world.TapHome();
    world.Clocks().SetTimeScale(0.0f);
    // Longer than the wait, so a wait counted in real time would have ended here and shown the
    // second text.
    world.RunFor(3.0);
    EXPECT_EQ(world.Shown(), world.Instruction().Str1());
    world.Clocks().SetTimeScale(1.0f);
    world.RunFor(Level1Tutorial::WAIT_SECONDS + FlowWorld::STEP);
    EXPECT_EQ(world.Shown(), world.Instruction().Str2());
}

TEST(FlowTutorialTest, TheLevelsEndStopsTheWait) {
    TutorialWorld world;
    world.Frame();
    world.TapHome();
    world.game->Context().Debug.GameEnd();
    world.RunFor(Level1Tutorial::WAIT_SECONDS + 1.0);
    EXPECT_EQ(world.Shown(), world.Instruction().Str1());
    EXPECT_FALSE(world.Tutor().IsShown());
}

TEST(FlowTutorialTest, TheLabelGoesWithTheLevel) {
    TutorialWorld world;
    const Level* first = &world.CurrentLevel();
    SceneObject& label = world.Instruction().Text()->Owner();
    // The handle can still be asked after the label is destroyed, whereas the plain reference must
    // not be used once the level is replaced.
    const Handle<SceneObject> labelObject(&label, label.GetLifetime());
    world.game->Context().Storage.LevelIndex.SetValue(1);
    world.game->Machine()->ToNext<LoadLevelState>();
    world.Frames(2);
    ASSERT_NE(&world.CurrentLevel(), first);
    EXPECT_EQ(world.CurrentLevel().Owner().GetComponent<Level1Tutorial>(), nullptr);
    EXPECT_FALSE(labelObject);
}

}  // namespace
}  // namespace cf::testing
