/*
 * Drives the operations of single stacks by hand and checks state, heading, scale, position and
 * callbacks at exact frames. The arena is built without the dispatcher's pass and without growth,
 * so what changes comes from the call under test and the stack's own timeline. A frame lasts 1/60
 * s, which makes an attack 15 frames and a death or a merge jump 30. The checks often stand one
 * frame before and right at such a limit. The last test uses a world of its own to watch how the
 * factory hands a stack to its view.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"
#include "game/fixtures/BattleFixture.h"
#include "game/units/IMutantView.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitState.h"

namespace cf {
namespace {

using testing::BattleTest;

// Two stacks standing still (no pass, no growth), to drive a stack's operations by hand.
struct MutantUnitTest : BattleTest {
    // "away" stands 6 units along +x from "home", which is the direction the heading checks rely
    // on.
    void SetUp() override { Build(testing::Arena(0.0f, {{"home", "Player", 5, 0, 0}, {"away", "Enemy_1", 5, 6, 0}}), false); }

    MutantUnit& Home() { return UnitOn("home"); }
    MutantUnit& Away() { return UnitOn("away"); }
};

TEST_F(MutantUnitTest, AttackHoldsTheStateForAQuarterSecondThenRestoresTheRememberedOne) {
    // Gives the stack a state other than Defend to remember, so that restoring it can be told from
    // a plain return to Defend.
    Home().MoveTo(Cell("away"));
    int ended = 0;
    // The state must be restored before the callback runs, so that code in it can already act on
    // the stack.
    Home().PlayAttack(Away(), [&] {
        ++ended;
        EXPECT_EQ(Home().State(), UnitState::Move);
    });
    EXPECT_EQ(Home().State(), UnitState::Attack);
    Frames(14);  // 0.2333 s
    EXPECT_EQ(Home().State(), UnitState::Attack);
    EXPECT_EQ(ended, 0);
    Frame();  // 0.25 s
    EXPECT_EQ(Home().State(), UnitState::Move);
    EXPECT_EQ(ended, 1);
}

TEST_F(MutantUnitTest, AttackTurnsTheStackToFaceItsTarget) {
    Home().PlayAttack(Away());
    // A stack looks along its local +z; with the target on +x the rotated vector must be (1, 0,
    // 0).
    const glm::vec3 forward = Home().Object().Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

// A stack facing a point keeps its heading untouched while it walks straight at it, and turns
// anew when it was turned by someone else or stands elsewhere than on that line.
TEST_F(MutantUnitTest, AStackFacingAPointTurnsAgainOnlyWhenItsHeadingNoLongerPointsThere) {
    struct Case {
        const char* name;
        glm::vec3 from;            // where it stands at the second look
        bool turnedMeanwhile;      // someone else turned it in between
        glm::vec3 expectedForward;
    };
    const Case cases[] = {
        {"walked straight on", {3.0f, 0.0f, 0.0f}, false, {1.0f, 0.0f, 0.0f}},
        {"turned by someone else", {3.0f, 0.0f, 0.0f}, true, {1.0f, 0.0f, 0.0f}},
        {"put beside the line", {6.0f, 0.0f, -6.0f}, false, {0.0f, 0.0f, 1.0f}},
        {"put beyond the point", {9.0f, 0.0f, 0.0f}, false, {-1.0f, 0.0f, 0.0f}},
    };
    const glm::vec3 point(6.0f, 0.0f, 0.0f);
    for (const Case& c : cases) {
        MutantUnit& unit = Home();
        // The first look, from the origin, points the stack along +x, so each case starts from the
        // same heading whatever the one before left.
        unit.FaceTowards(point, {0.0f, 0.0f, 0.0f});
        // One radian about the up axis, clearly off the line, so the second look has to turn the
        // stack back.
        if (c.turnedMeanwhile) unit.Object().SetRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
        const glm::quat before = unit.Object().LocalRotation();
        unit.FaceTowards(point, c.from);
        const glm::vec3 forward = unit.Object().Rotation() * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::distance(forward, c.expectedForward), 0.0f, 1e-5f) << c.name;
        // Holds for the first case alone. The rotation is compared exactly, as a heading that was
        // worked out again could differ in its last bits.
        if (!c.turnedMeanwhile && c.expectedForward.x == 1.0f) {
            EXPECT_EQ(unit.Object().LocalRotation(), before) << c.name;
        }
    }
}

TEST_F(MutantUnitTest, DeathIsDyingForHalfASecondThenDead) {
    glm::vec3 kick(0.0f);
    // Starts as zero above, so the length check below also proves that the event came during
    // PlayDead, before any frame.
    auto died = Home().Died().Subscribe([&](const glm::vec3& force) { kick = force; });
    Home().PlayDead();
    EXPECT_EQ(Home().State(), UnitState::Dying);
    EXPECT_NEAR(glm::length(kick), 1.0f, 1e-5f);
    EXPECT_LT(kick.z, 0.0f);
    // 29 frames are 0.483 s, still short of the half second; the next frame completes it.
    Frames(29);
    EXPECT_EQ(Home().State(), UnitState::Dying);
    Frame();
    EXPECT_EQ(Home().State(), UnitState::Dead);
}

TEST_F(MutantUnitTest, MergeJumpEndsAfterHalfASecondOnTheTargetShrunkToNothing) {
    int jumps = 0;
    auto jumped = Home().JumpStarted().Subscribe([&](Unit) { ++jumps; });
    int ended = 0;
    Home().MergeTo(Away(), [&] { ++ended; });
    EXPECT_EQ(Home().State(), UnitState::Merge);
    EXPECT_EQ(jumps, 1);
    // The jump takes 30 frames and the shrinking fills its second half: full size at frame 15,
    // nothing left at frame 30.
    Frames(15);
    EXPECT_NEAR(Home().Object().LocalScale().x, 1.0f, 1e-4f);  // the shrink only starts now
    Frames(14);
    EXPECT_EQ(ended, 0);
    Frame();
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(Home().Object().LocalScale().x, 0.0f, 1e-5f);
    // The landing point lies one unit above the target's position, not on it.
    const glm::vec3 landing = Away().Object().Position() + glm::vec3(0, 1, 0);
    EXPECT_NEAR(glm::distance(Home().Object().Position(), landing), 0.0f, 1e-4f);
}

TEST_F(MutantUnitTest, MergedPunchStartsAfterAQuarterSecondAndEndsAtRest) {
    Away().WaitForMerge(Home());
    EXPECT_EQ(Away().State(), UnitState::Merge);
    // The punch waits 15 frames, so the scale is still exactly 1 here; at frame 18 it differs, and
    // at frame 38 it must be back.
    Frames(15);
    EXPECT_EQ(Away().Object().LocalScale(), glm::vec3(1.0f));
    Frames(3);
    EXPECT_NE(Away().Object().LocalScale(), glm::vec3(1.0f));
    Frames(20);
    EXPECT_NEAR(glm::distance(Away().Object().LocalScale(), glm::vec3(1.0f)), 0.0f, 1e-5f);
}

TEST_F(MutantUnitTest, AStoppedGameClockFreezesTheTimeline) {
    Home().PlayAttack(Away());
    Away().PlayDead();
    time.SetTimeScale(0.0f);
    // 200 frames would be over 3 s, far beyond both timelines. Once the clock runs again, the
    // attack still needs its full 15 frames and the death its full 30.
    Frames(200);
    EXPECT_EQ(Home().State(), UnitState::Attack);
    EXPECT_EQ(Away().State(), UnitState::Dying);
    time.SetTimeScale(1.0f);
    Frames(15);
    EXPECT_EQ(Home().State(), UnitState::Defend);
    Frames(15);
    EXPECT_EQ(Away().State(), UnitState::Dead);
}

TEST_F(MutantUnitTest, DanceFacesTheCameraSideExceptForTheDyingAndTheDead) {
    int dances = 0;
    auto danced = Home().DanceStarted().Subscribe([&](Unit) { ++dances; });
    Home().PlayDance();
    EXPECT_EQ(Home().State(), UnitState::Dance);
    EXPECT_EQ(dances, 1);
    const glm::vec3 forward = Home().Object().Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.z, -1.0f, 1e-5f);

    Away().PlayDead();
    Away().PlayDance();
    EXPECT_EQ(Away().State(), UnitState::Dying);
    // Lets the death finish, as the refusal to dance is checked in both states, Dying and Dead.
    Frames(30);
    Away().PlayDance();
    EXPECT_EQ(Away().State(), UnitState::Dead);
}

TEST_F(MutantUnitTest, NothingOfADestroyedStackRunsAgain) {
    int ended = 0;
    Home().PlayAttack(Away(), [&] { ++ended; });
    // Starts a second effect beside the attack, so the count of active tweens below covers more
    // than one kind.
    Home().Shake();
    Home().Object().Destroy();
    // Far past the quarter second after which the attack's callback would have come.
    Frames(60);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// A view that records what the stack tells it.
class RecordingView final : public Component, public IMutantView {
public:
    // Static because the stack gets a clone of the template's view, an instance the test has no
    // hold of.
    static inline int Inits = 0;
    static inline TeamID InitTeam = TeamID::None;

    // Reads the owner at the moment of the call, so a team assigned after Init would be recorded
    // wrongly and fail the test.
    void Init(const CellsColorsScheme*, MutantUnit& unit) override {
        ++Inits;
        InitTeam = unit.Owner();
    }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RecordingView>(); }
};

TEST(MutantUnitView, TheFactoryHandsEveryNewStackToItsViewOnceItsTeamIsKnown) {
    testing::BattleWorld world;
    SceneObject& withView = world.templates.CreateObject("Enemy stack with view");
    withView.AddComponent<MutantUnit>();
    withView.AddComponent<RecordingView>();
    // The template must be in place before the build, which creates the stacks from it.
    world.mutants.SetTemplate(TeamID::Enemy_1, &withView);
    // Static counters outlive a test, so a repeated run in the same process would otherwise go on
    // from the old value.
    RecordingView::Inits = 0;
    world.Build(testing::Arena(0.0f, {{"home", "Player", 5, 0, 0}, {"away", "Enemy_1", 5, 6, 0}}), false);
    // One and not two: the player's stack comes from another template, which has no such view.
    EXPECT_EQ(RecordingView::Inits, 1);
    EXPECT_EQ(RecordingView::InitTeam, TeamID::Enemy_1);
}

}  // namespace
}  // namespace cf
