#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/Renderer.h"
#include "engine/platform/TextRenderer.h"
#include "engine/platform/SdlTestSupport.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/economy/SkinWindowFixture.h"

namespace cf {
namespace {

const Color GROUND = Color::FromHex(0x9FD6C0);

// The window drawn by the software renderer at the reference resolution over a plain ground,
// once the buttons are in, in each language. Pictures are saved to /tmp to be looked at.
struct SkinWindowPicture : test::SdlTest, ::testing::WithParamInterface<Language>, testing::SkinWindowWorld {
    SkinWindowPicture() : SkinWindowWorld(GetParam()) {}

    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<TextRenderer> text;

    void SetUp() override {
        test::SdlTest::SetUp();
        renderer = Renderer::Offscreen({720, 1280});
        ASSERT_NE(renderer, nullptr);
        text = TextRenderer::Create(*renderer);
        canvas.SetTextRenderer(text.get());
        canvas.SetScreenSize(renderer->OutputSize());
    }
    void TearDown() override {
        canvas.SetTextRenderer(nullptr);
        text.reset();
        renderer.reset();
        test::SdlTest::TearDown();
    }

    Image Draw(const std::string& name) {
        renderer->Clear(GROUND);
        canvas.Draw(*renderer);
        Image picture = renderer->ReadPixels();
        picture.SavePng("/tmp/cf_skin_window_" + name + (GetParam() == Language::English ? "_en" : "_zh") + ".png");
        return picture;
    }

    static Color At(const Image& picture, const UiRect& rect, glm::vec2 point) {
        const glm::vec2 pixel = rect.ScreenPoint(point);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

bool Near(Color a, Color b, int tolerance = 10) {
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance && std::abs(a.B - b.B) <= tolerance;
}

TEST_P(SkinWindowPicture, EverySkinOnOffer) {
    for (const PlayerSkinData& skin : skins.Mutants()) {
        window.Show(skin, [](const PlayerSkinData*) {});
        RunFor(5.0);
        const Image picture = Draw(std::to_string(skin.ID()));
        // The reward button is the green of the OK buttons, and the "no thanks" link lies on a
        // darkened backdrop.
        EXPECT_TRUE(Near(At(picture, RectOf(window.RewardButton()), {0.93f, 0.4f}), settings.Palette.Confirm))
            << "skin " << skin.ID();
        EXPECT_LT(At(picture, UiRect::On(window.Owner()), {0.03f, 0.03f}).G, GROUND.G / 2) << "skin " << skin.ID();
        window.DefaultButton().Click();
    }
}

TEST_P(SkinWindowPicture, TheFigureWearsThePlayersColour) {
    window.Show(Skin(0), [](const PlayerSkinData*) {});
    RunFor(5.0);
    const Image picture = Draw("classic");
    const UiRect& figure = UiRect::On(window.Owner().GetScene().Find("SkinIcon")->GetComponent<UiImage>()->Owner());
    // Beside the left eye: the plain body.
    const Color body = colors.GetData(TeamID::Player).UnitMaterial;
    EXPECT_TRUE(Near(At(picture, figure, {0.235f, 0.62f}), body, 24));
}

INSTANTIATE_TEST_SUITE_P(Languages, SkinWindowPicture, ::testing::Values(Language::English, Language::ChineseSimplified),
                         [](const auto& language) { return std::string(LanguageName(language.param)); });

}  // namespace
}  // namespace cf
