/*
 * Tests the camera from projection up to scripted moves. A rig object carries a child object with
 * the camera: the first tests tilt the child and check that screen points and ground rays agree,
 * then the width-keeping component is resized to other screens and its field of view compared. The
 * last tests drive CameraOperator, which moves the same rig through tweens and reaches them
 * through the installed engine services, so time has to be advanced by hand.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraConstantWidth.h"

namespace cf {
namespace {

// The camera starts at the rig's origin, so placing the rig places the camera, while tilting turns
// only the child.
struct CameraFixture : ::testing::Test {
    Scene scene;
    SceneObject& rig = scene.CreateObject("rig");
    SceneObject& cameraObject = scene.CreateObject("camera", &rig);
    Camera& camera = cameraObject.AddComponent<Camera>();

    void TiltDown(float degrees) { cameraObject.SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0))); }
};

TEST_F(CameraFixture, TiltedCameraSeesTheGroundAheadAndRaysComeBackToTheSamePoint) {
    rig.SetPosition({0, 10, -6});
    TiltDown(60.0f);
    camera.SetScreenSize({540, 960});

    // The centre of the screen looks 60 degrees down from the rig.
    auto centre = camera.ScreenPointToRay({270, 480}).HitGround();
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 0.0f, 1e-4f);
    // From a height of 10, a view 60 degrees down meets the ground 10 / tan(60°), about 5.77,
    // ahead of the rig, near z = -0.23.
    EXPECT_NEAR(centre->z, -6.0f + 10.0f / std::tan(glm::radians(60.0f)), 1e-3f);

    for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(2, 0, 1), glm::vec3(-1.5f, 0, -2)}) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        // A positive z means the point is in front of the camera; without that, the ray back
        // through its pixel would prove nothing.
        EXPECT_GT(screen.z, 0.0f);
        auto back = camera.ScreenPointToRay(glm::vec2(screen)).HitGround();
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x, world.x, 1e-3f);
        EXPECT_NEAR(back->z, world.z, 1e-3f);
    }
    // +X is to the right of the picture, farther ground is higher on the screen.
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 0}).x, camera.WorldToScreenPoint({0, 0, 0}).x);
    // Screen y grows downwards, so higher on the screen means a smaller y.
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, 3}).y, camera.WorldToScreenPoint({0, 0, 0}).y);
}

TEST(CameraConstantWidthMath, VerticalFovFromHorizontalAndBack) {
    const float vertical = 60.0f;
    const float aspect = 720.0f / 1280.0f;
    // The same conversion serves both ways: given the vertical angle and the inverted aspect it
    // yields the horizontal one, about 36 degrees for 60 at 9:16.
    const float horizontal = CameraConstantWidth::CalcVerticalFov(vertical, 1.0f / aspect);
    EXPECT_NEAR(CameraConstantWidth::CalcVerticalFov(horizontal, aspect), vertical, 1e-3f);
    EXPECT_LT(horizontal, vertical);  // a portrait screen is narrower than tall
}

struct FitCase {
    glm::ivec2 screen;
    // 0 keeps the horizontal extent of the reference screen and 1 keeps the vertical one.
    float widthOrHeight;
    int expectSign;  // of the change of the vertical field of view
};

class ConstantWidthFit : public CameraFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ConstantWidthFit, KeepsTheReferenceWidthOnOtherScreens) {
    const FitCase c = GetParam();
    camera.FieldOfView = 50.0f;
    camera.SetScreenSize({720, 1280});
    auto& fit = cameraObject.AddComponent<CameraConstantWidth>();
    fit.WidthOrHeight = c.widthOrHeight;
    fit.Recalculate();
    EXPECT_NEAR(camera.FieldOfView, 50.0f, 1e-3f);  // the reference screen keeps the authored view

    // Only the component is told of the new size. The width check below reads the camera's aspect,
    // so it holds only if this call has passed the size on to the camera.
    fit.OnScreenResized(c.screen);
    const float change = camera.FieldOfView - 50.0f;
    if (c.expectSign == 0) {
        EXPECT_NEAR(change, 0.0f, 1e-3f);
    } else {
        // Multiplying by the sign lets one check serve both directions; the threshold keeps
        // rounding noise from counting as a change.
        EXPECT_GT(change * static_cast<float>(c.expectSign), 0.01f);
    }
    if (c.widthOrHeight == 0.0f) {
        // The horizontal extent is what stays.
        const float h0 = CameraConstantWidth::CalcVerticalFov(50.0f, 1.0f / (720.0f / 1280.0f));
        const float h1 = CameraConstantWidth::CalcVerticalFov(camera.FieldOfView, 1.0f / camera.Aspect());
        EXPECT_NEAR(h0, h1, 1e-3f);
    }
}

// With the width kept, 50 degrees at 9:16 becomes about 38.5 on the 3:4 screen and about 60.5 on
// the 540 x 1200 one. The 0.7 case shows that the blend does not matter on the reference screen.
INSTANTIATE_TEST_SUITE_P(Screens, ConstantWidthFit,
                         ::testing::Values(FitCase{{720, 1280}, 0.0f, 0},   // the reference
                                           FitCase{{720, 1280}, 0.7f, 0},
                                           FitCase{{900, 1200}, 0.0f, -1},  // 3:4 is wider: smaller vertical view
                                           FitCase{{540, 1200}, 0.0f, +1},  // narrower: larger
                                           FitCase{{900, 1200}, 1.0f, 0}));  // keeps the authored height

// A map below a camera tilted as the game's: on a wide screen every point of it shows between
// the margins kept for the interface (and a ray through it comes back to it, lens shift and
// all); on a portrait screen the points change nothing.
TEST_F(CameraFixture, AWideScreenIsFittedToThePointsBetweenTheMargins) {
    rig.SetPosition({0, 12, -7});
    TiltDown(60.0f);
    camera.FieldOfView = 52.0f;
    camera.SetScreenSize({720, 1280});
    auto& fit = cameraObject.AddComponent<CameraConstantWidth>();
    fit.Recalculate();
    // One point is raised to y = 2.4 above the far end, so the fit has to allow for height as well
    // as for the ground.
    const std::vector<glm::vec3> map = {{-4, 0, -3}, {4, 0, -3}, {0, 0, 6}, {0, 2.4f, 6}, {0, 0, -5}};
    fit.FitInView(map);
    fit.SetScreenMargins(150.0f, 10.0f);

    fit.OnScreenResized({540, 1200});
    const float portraitFov = camera.FieldOfView;
    EXPECT_EQ(camera.LensShift, glm::vec2(0.0f));
    // Clearing the points and resizing to the same screen gives the plain constant width view to
    // compare with. The points are put back afterwards for the wide screens.
    fit.FitInView({});
    fit.OnScreenResized({540, 1200});
    EXPECT_NEAR(camera.FieldOfView, portraitFov, 1e-4f) << "portrait screens keep the constant width";
    fit.FitInView(map);

    // Wide here means wider than the 720 x 1280 reference: 760 x 960 is taller than it is wide,
    // yet it is fitted too.
    for (const glm::ivec2 screen : {glm::ivec2(900, 600), glm::ivec2(760, 960), glm::ivec2(1280, 720)}) {
        SCOPED_TRACE(screen.x);
        fit.OnScreenResized(screen);
        for (const glm::vec3& point : map) {
            const glm::vec3 shown = camera.WorldToScreenPoint(point);
            EXPECT_GE(shown.y, 150.0f - 0.01f);  // the highest point touches the margin
            // The first margin is at the top and the second at the bottom, so on the 900 x 600
            // screen the points must lie between y = 150 and y = 590.
            EXPECT_LE(shown.y, static_cast<float>(screen.y) - 10.0f + 0.01f);
            EXPECT_GE(shown.x, 0.0f);
            EXPECT_LE(shown.x, static_cast<float>(screen.x));
            // A ground hit lies at height 0, so the ray through the raised point would come back
            // somewhere else.
            if (point.y != 0.0f) continue;
            auto back = camera.ScreenPointToRay(glm::vec2(shown)).HitGround();
            ASSERT_TRUE(back);
            EXPECT_NEAR(back->x, point.x, 1e-3f);
            EXPECT_NEAR(back->z, point.z, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace cf

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/runtime/EngineServices.h"
#include "engine/tween/TweenRunner.h"
#include "framework/camera/CameraOperator.h"

namespace cf {
namespace {

// The services hold pointers to the members above them, so they are declared last and destroyed
// first. CameraOperator keeps its state outside the fixture, hence the reset on both sides of a
// test; the one in the destructor runs while the services are still installed.
struct OperatorFixture : CameraFixture {
    Time time;
    Random random{3};
    TweenRunner tweens{random, time};
    ScopedEngineServices services{EngineServices{.time = &time, .tweens = &tweens, .scene = &scene}};

    OperatorFixture() { CameraOperator::Reset(); }
    ~OperatorFixture() override { CameraOperator::Reset(); }

    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame instead of cutting down: 0.6 seconds is 36
        // frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            time.BeginFrame(Time::FixedStep);
            tweens.Advance(time);
        }
    }
};

TEST_F(OperatorFixture, MovesPlaceTheRigAndTurnTheCameraButKeepItsOffset) {
    cameraObject.SetLocalPosition({0, -4, -9});
    const glm::quat tilt = glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0));
    // The position goes to the rig and the rotation to the camera object, whose local offset must
    // survive the move.
    CameraOperator::MoveTo({1, 12, -3}, tilt);
    EXPECT_EQ(rig.Position(), glm::vec3(1, 12, -3));
    EXPECT_EQ(cameraObject.LocalPosition(), glm::vec3(0, -4, -9));
    EXPECT_NEAR(glm::dot(cameraObject.Rotation(), tilt), 1.0f, 1e-5f);

    CameraOperator::MoveToAnimated(glm::vec3(5, 10, 0), glm::quat(1, 0, 0, 0), 1.0f, Ease::OutCubic);
    Run(0.5f);
    EXPECT_GT(rig.Position().x, 1.0f);
    EXPECT_LT(rig.Position().x, 5.0f);
    // Together with the first half second this runs 1.1 seconds, a little past the tween's one
    // second, so the end values are reached.
    Run(0.6f);
    EXPECT_NEAR(rig.Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(cameraObject.Rotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-5f);
}

TEST_F(OperatorFixture, SecondShakeIsIgnoredUntilTheFirstEnds) {
    const glm::vec3 rest = cameraObject.LocalPosition();
    EXPECT_TRUE(CameraOperator::Shake(0.5f, 1.0f).IsActive());
    EXPECT_TRUE(CameraOperator::IsShaking());
    // A refused shake returns a handle that is not active, which is how a caller can tell.
    EXPECT_FALSE(CameraOperator::Shake(0.5f, 1.0f).IsActive());
    Run(0.6f);
    EXPECT_FALSE(CameraOperator::IsShaking());
    // The comparison is exact: the shake has to put the stored position back, not merely fade out
    // close to it.
    EXPECT_EQ(cameraObject.LocalPosition(), rest);
    EXPECT_TRUE(CameraOperator::Shake(0.5f, 1.0f).IsActive());
}

}  // namespace
}  // namespace cf
