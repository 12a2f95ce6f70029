#include <cmath>
#include <cstdlib>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OffscreenCanvas.h"
#include "game/frontend/hud/UiGradient.h"

namespace cf {
namespace {

constexpr Color BACKDROP = Color::FromHex(0x202840);
constexpr Color SKY_TOP = Color::FromHex(0x5A8CFF);
constexpr Color SKY_BOTTOM = Color::FromHex(0xB07CFF);

enum class Turn { None, Flipped, HalfTurn };

struct GradientCase {
    std::string Name;
    Color Top;
    Color Bottom;
    float GroupAlpha;
    Turn Turned;  // flipped and half-turned gradients show their bottom colour on top
};

// A gradient over the whole canvas, drawn by the software renderer into a 360 x 640 image.
struct GradientCanvas : test::OffscreenCanvas {
    GradientCanvas() : OffscreenCanvas(BACKDROP) {}
};

struct GradientPicture : GradientCanvas, ::testing::WithParamInterface<GradientCase> {};

// The colour of a gradient `t` of the way down, laid over the backdrop with its alpha.
Color Expected(Color top, Color bottom, float t, float alpha) {
    const glm::vec4 blend = top.ToVec4() + (bottom.ToVec4() - top.ToVec4()) * t;
    const glm::vec3 over = glm::vec3(BACKDROP.ToVec4()) + (glm::vec3(blend) - glm::vec3(BACKDROP.ToVec4())) * blend.a * alpha;
    return Color::FromVec4(glm::vec4(over, 1.0f));
}

bool Near(Color a, Color b, int tolerance = 3) {
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance && std::abs(a.B - b.B) <= tolerance;
}

std::string Describe(Color c) { return std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B); }

TEST_P(GradientPicture, RunsFromTopToBottomAcrossTheWholeRectangle) {
    const GradientCase& c = GetParam();
    SceneObject& screen = Element("screen");
    UiRect::On(screen).StretchToParent();
    screen.AddComponent<CanvasGroup>().SetAlpha(c.GroupAlpha);
    SceneObject& sky = Element("sky", &screen);
    UiRect::On(sky).StretchToParent();
    if (c.Turned == Turn::Flipped) sky.SetLocalScale({1.0f, -1.0f, 1.0f});
    if (c.Turned == Turn::HalfTurn) sky.SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f)));
    sky.AddComponent<UiGradient>(c.Top, c.Bottom);

    const Image picture = Draw();
    const Color top = c.Turned == Turn::None ? c.Top : c.Bottom;
    const Color bottom = c.Turned == Turn::None ? c.Bottom : c.Top;
    for (int row : {1, 160, 320, 480, 638}) {
        const float t = (static_cast<float>(row) + 0.5f) / static_cast<float>(picture.Height);
        const Color expected = Expected(top, bottom, t, c.GroupAlpha);
        for (int column : {1, 180, 358}) {
            const Color drawn = picture.At(column, row);
            EXPECT_TRUE(Near(drawn, expected)) << "at " << column << "," << row << ": " << Describe(drawn)
                                               << " instead of " << Describe(expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gradients, GradientPicture,
    ::testing::Values(GradientCase{"Opaque", SKY_TOP, SKY_BOTTOM, 1.0f, Turn::None},
                      GradientCase{"FadingWithItsScreen", SKY_TOP, SKY_BOTTOM, 0.5f, Turn::None},
                      GradientCase{"SeeThroughColours", SKY_TOP.Faded(0.5f), SKY_BOTTOM.Faded(0.25f), 1.0f, Turn::None},
                      GradientCase{"Flipped", SKY_TOP, SKY_BOTTOM, 1.0f, Turn::Flipped},
                      GradientCase{"TurnedHalfWayRound", SKY_TOP, SKY_BOTTOM, 1.0f, Turn::HalfTurn}),
    test::CaseName());

// A plain gradient is painted once as a column of its colours and then only copied, frame
// after frame and through a fade; a screen-sized fan of blended triangles each frame costs
// the software renderer several milliseconds.
TEST_F(GradientCanvas, APlainOneIsPaintedOnceAndCopiedAfterwards) {
    SceneObject& screen = Element("screen");
    UiRect::On(screen).StretchToParent();
    CanvasGroup& group = screen.AddComponent<CanvasGroup>();
    SceneObject& sky = Element("sky", &screen);
    UiRect::On(sky).StretchToParent();
    sky.AddComponent<UiGradient>(SKY_TOP, SKY_BOTTOM);

    Draw();
    Draw();
    EXPECT_EQ(renderer->Sprites().Painted(), 1u);
    group.SetAlpha(0.6f);
    Draw();
    group.SetAlpha(0.3f);
    const Image faded = Draw();
    // The fade needs a copy that blends, painted once for all its steps.
    EXPECT_EQ(renderer->Sprites().Painted(), 2u);
    EXPECT_TRUE(Near(faded.At(180, 1), Expected(SKY_TOP, SKY_BOTTOM, 1.5f / 640.0f, 0.3f)));
}

}  // namespace
}  // namespace cf
