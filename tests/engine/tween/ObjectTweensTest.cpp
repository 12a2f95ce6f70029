/*
 * Tests tweens that act on scene objects: moves, punches, shakes, jumps and turns, and what
 * becomes of them when the object is destroyed or disabled. The runner is stepped by hand, and
 * poses are compared at chosen times. Exact comparison is used where a tween must land without any
 * remainder, a tolerance where rounding is expected. Offset paths are also tested on their own,
 * without a scene or a runner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TransformExpectations.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/OffsetPath.h"
#include "engine/tween/TweenFixture.h"

namespace cf {
namespace {

constexpr float EPS = testing::TRANSFORM_EPS;
using testing::AboutY;
using testing::ExpectNear;
using testing::ExpectSameRotation;

struct ObjectTweenFixture : testing::TweenFixture {
    Scene scene;
    // Must stay declared after scene, because members are initialised in declaration order. The
    // runner sits in the base class, so it is still there while the scene is torn down.
    SceneObject& object = scene.CreateObject("object");

    // The frame loop's order: tweens, then destroyed objects.
    void FrameWithFlush(double seconds) {
        Frame(seconds);
        scene.FlushDestroyed();
    }
};

TEST_F(ObjectTweenFixture, AWorldMoveUnderATurnedScaledParentArrivesInTheWorld) {
    SceneObject& parent = scene.CreateObject("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(AboutY(90));
    parent.SetLocalScale(glm::vec3(2));
    object.SetParent(&parent, false);
    // Read after parenting, so the expected midpoint holds whatever pose SetParent leaves.
    const glm::vec3 start = object.Position();

    TweenMove(runner, object, {3, 4, 5}, 1.0f).SetEase(Ease::Linear);
    RunFor(0.5);
    // Linear easing at half the time gives the mean of start and target. Writing the target as a
    // local position would miss it, since the parent is moved, turned and doubled in size.
    ExpectNear(object.Position(), (start + glm::vec3(3, 4, 5)) * 0.5f);
    RunFor(0.5);
    ExpectNear(object.Position(), {3, 4, 5});
}

struct RestCase {
    const char* name;
    std::function<TweenHandle(TweenRunner&, SceneObject&)> make;
};

const std::vector<RestCase> REST_CASES = {
    {"PunchPosition", [](TweenRunner& r, SceneObject& o) { return PunchPosition(r, o, {0, 1, 0}, 0.5f); }},
    {"PunchScale", [](TweenRunner& r, SceneObject& o) { return PunchScale(r, o, glm::vec3(0.2f), 0.5f, 3); }},
    {"PunchRotation", [](TweenRunner& r, SceneObject& o) { return PunchRotation(r, o, {0, 45, 0}, 0.5f); }},
    {"ShakePosition", [](TweenRunner& r, SceneObject& o) { return ShakePosition(r, o, 0.5f, 2.0f); }},
    {"ShakePosition per axis", [](TweenRunner& r, SceneObject& o) { return ShakePosition(r, o, 0.5f, glm::vec3(1, 0, 3)); }},
    {"ShakeRotation", [](TweenRunner& r, SceneObject& o) { return ShakeRotation(r, o, 0.5f, glm::vec3(10, 20, 30)); }},
    {"ShakeScale without fading", [](TweenRunner& r, SceneObject& o) { return ShakeScale(r, o, 0.5f, 0.5f, 10, 90, false); }},
};

TEST(ObjectTweenRest, PunchesAndShakesMoveAwayAndEndExactlyAtRest) {
    for (const RestCase& c : REST_CASES) {
        // A fresh driver and scene per case keep one case's random draws and pose out of the next.
        testing::TweenDriver driver;
        Scene scene;
        SceneObject& object = scene.CreateObject("object");
        const glm::vec3 position(1, 2, 3), scale(2, 2, 2);
        const glm::quat rotation = AboutY(30);
        object.SetLocalPosition(position);
        object.SetLocalScale(scale);
        object.SetLocalRotation(rotation);

        TweenHandle tween = c.make(driver.runner, object);
        // Two steps of 0.0625, a quarter of the way. Together with the six steps below they add up
        // to exactly 0.5.
        driver.RunFor(0.125);
        // A case animates one of the three properties, so a change in any of them counts as
        // movement.
        const bool moved = object.LocalPosition() != position || object.LocalScale() != scale ||
                           object.LocalRotation() != rotation;
        EXPECT_TRUE(moved) << c.name;
        driver.RunFor(0.375);
        EXPECT_FALSE(tween.IsActive()) << c.name;
        // Compared exactly: a small leftover would add up over repeated punches.
        EXPECT_EQ(object.LocalPosition(), position) << c.name;
        EXPECT_EQ(object.LocalScale(), scale) << c.name;
        EXPECT_EQ(object.LocalRotation(), rotation) << c.name;
    }
}

TEST(OffsetPaths, APunchGoesOutComesBackPastRestAndStopsInLengtheningSteps) {
    const OffsetPath path = MakePunchPath({0, 1, 0}, 1.0, 3, 1.0f);
    ASSERT_EQ(path.points.size(), 3u);
    EXPECT_EQ(path.points[0], glm::vec3(0, 1, 0));
    EXPECT_LT(path.points[1].y, 0.0f);
    EXPECT_GT(path.points[1].y, -1.0f);  // weaker than the first swing
    EXPECT_EQ(path.points[2], glm::vec3(0.0f));
    ASSERT_EQ(path.ends.size(), 3u);
    // The three steps last 1/6, 2/6 and 3/6 of the second, so they end at 1/6, 3/6 and 1.
    EXPECT_NEAR(path.ends[0], 1.0 / 6, 1e-9);
    EXPECT_NEAR(path.ends[1], 3.0 / 6, 1e-9);
    EXPECT_EQ(path.ends[2], 1.0);

    // With 0 as the last argument the swing back stops at rest instead of passing it.
    const OffsetPath stiff = MakePunchPath({0, 1, 0}, 1.0, 3, 0.0f);
    EXPECT_EQ(stiff.points[1], glm::vec3(0.0f));
}

TEST(OffsetPaths, ShakesRepeatForTheSameSeedAndKeepToTheirAxes) {
    // Equal seeds must give equal paths and a different seed a different one. Each path draws from
    // its own generator, as sharing one would advance its state between calls.
    Random first(5), second(5), other(6);
    const OffsetPath a = MakeShakePath(1.0, glm::vec3(0, 0, 2), true, 10, 90, true, first);
    const OffsetPath b = MakeShakePath(1.0, glm::vec3(0, 0, 2), true, 10, 90, true, second);
    const OffsetPath c = MakeShakePath(1.0, glm::vec3(0, 0, 2), true, 10, 90, true, other);
    EXPECT_EQ(a.points, b.points);
    EXPECT_NE(a.points, c.points);
    ASSERT_EQ(a.points.size(), 10u);
    // The first swing has the full strength of 2. It may go either way along z, hence the absolute
    // value.
    EXPECT_NEAR(std::abs(a.points[0].z), 2.0f, EPS);
    for (const glm::vec3& point : a.points) {
        EXPECT_EQ(point.x, 0.0f);
        EXPECT_EQ(point.y, 0.0f);
        EXPECT_LE(std::abs(point.z), 2.0f + EPS);
    }
    EXPECT_EQ(a.points.back(), glm::vec3(0.0f));
}

TEST_F(ObjectTweenFixture, JumpsHopOnTheWayAndLandExactly) {
    object.SetLocalPosition({0, 0, 0});
    // Two hops in one second take 0.5 each, so at 0.25 the object is at the top of the first, at
    // height 2 and x = 4 * 0.25 = 1.
    TweenHandle jump = Jump(runner, object, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    RunFor(0.25);
    ExpectNear(object.Position(), {1, 2, 0});  // top of the first hop
    RunFor(0.25);
    ExpectNear(object.Position(), {2, 0, 0});  // touching down between hops
    RunFor(0.5);
    EXPECT_EQ(object.Position(), glm::vec3(4, 0, 0));
    EXPECT_FALSE(jump.IsActive());
}

TEST_F(ObjectTweenFixture, EulerTurnsMayGoBeyondOneRevolution) {
    // 720 degrees is the same orientation as none at all, so blending between start and end
    // rotations would not turn the object. At 0.375 the angles themselves give 0.375 * 720 = 270.
    TweenLocalEulerAngles(runner, object, {0, 720, 0}, 1.0f).SetEase(Ease::Linear);
    RunFor(0.375);
    ExpectSameRotation(object.LocalRotation(), AboutY(270));
    RunFor(0.625);
    ExpectSameRotation(object.LocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(ObjectTweenFixture, ADestroyedObjectsTweensStopAtTheFlushAndNeverTouchItAgain) {
    TweenHandle move = TweenMove(runner, object, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    TweenHandle punch = PunchScale(runner, object, glm::vec3(1), 1.0f);
    float other = 0.0f;
    Sequence sequence = runner.CreateSequence();
    // Joins a tween of the object with one of a plain float, to show that losing the first leaves
    // the second running.
    sequence.Append(TweenScale(runner, object, 3.0f, 1.0f))
        .Join(runner.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f));

    FrameWithFlush(0.0625);
    object.Destroy();
    FrameWithFlush(0.0625);  // still moves until the flush
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(punch.IsActive());
    EXPECT_TRUE(sequence.IsActive());

    RunFor(1.0);  // would touch freed memory if any of them ran on
    // The float tween has now had 1.125 seconds in all, enough to finish, so the runner must be
    // empty.
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(ObjectTweenFixture, KillOnDisableStopsTheTweenOnceTheObjectIsInactive) {
    SceneObject& parent = scene.CreateObject("parent");
    object.SetParent(&parent);
    TweenHandle tween = TweenLocalMove(runner, object, {1, 0, 0}, 1.0f).SetLink(object, LinkBehaviour::KillOnDisable);
    TweenHandle plain = TweenScale(runner, object, 2.0f, 1.0f);
    RunFor(0.25);
    // The object is disabled through its parent, not directly; the link has to notice that as
    // well.
    parent.SetActive(false);
    // Taken after the parent is disabled, so a single further write by the tween would show.
    const glm::vec3 where = object.LocalPosition();
    RunFor(0.25);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(object.LocalPosition(), where);
    // Has no KillOnDisable link, so an inactive object does not stop it.
    EXPECT_TRUE(plain.IsActive());
}

}  // namespace
}  // namespace cf
