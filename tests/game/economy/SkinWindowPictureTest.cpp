/*
 * Draws the reward skin window in two languages and checks a few points of each picture. One test
 * shows the stored skins one after another, and the other checks that the classic figure takes the
 * player's team colour. Both run the clock for five seconds first, so that the opening animation
 * is over before the picture is taken.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/economy/SkinWindowFixture.h"
#include "game/fixtures/CanvasPicture.h"

namespace cf {
namespace {

using testing::CanvasPicture;

// The window once its buttons are in, in each language.
struct SkinWindowPicture : testing::WindowPictureTest<testing::SkinWindowWorld> {
    Image Draw(const std::string& name) {
        return picture.Draw("cf_skin_window_" + name + (GetParam() == Language::English ? "_en" : "_zh"));
    }
};

TEST_P(SkinWindowPicture, EverySkinOnOffer) {
    for (const PlayerSkinData& skin : skins.Mutants()) {
        // The callback does nothing, so no skin is granted or worn between pictures.
        window.Show(skin, [](const PlayerSkinData*) {});
        RunFor(5.0);
        const Image drawn = Draw(std::to_string(skin.ID()));
        // The reward button is the green of the OK buttons, and the sky behind is dark.
        EXPECT_TRUE(CanvasPicture::Near(CanvasPicture::At(drawn, RectOf(window.RewardButton()), {0.93f, 0.4f}),
                                        settings.Palette.Confirm))
            << "skin " << skin.ID();
        // Close to the window's corner, where the green channel must be under half that of the
        // picture's ground.
        EXPECT_LT(CanvasPicture::At(drawn, UiRect::On(window.Owner()), {0.03f, 0.03f}).G, CanvasPicture::GROUND.G / 2)
            << "skin " << skin.ID();
        // Closes the window, as an offer made while another is open is refused.
        window.DefaultButton().Click();
    }
}

TEST_P(SkinWindowPicture, TheFigureWearsThePlayersColour) {
    window.Show(Skin(0), [](const PlayerSkinData*) {});
    RunFor(5.0);
    const Image drawn = Draw("classic");
    const UiRect& figure = UiRect::On(*window.Owner().GetScene().Find("SkinIcon"));
    // Beside the left eye: the plain body.
    const Color body = colors.GetData(TeamID::Player).UnitMaterial;
    // The tolerance of 24 leaves room for small differences from the pure material colour.
    EXPECT_TRUE(CanvasPicture::Near(CanvasPicture::At(drawn, figure, {0.235f, 0.62f}), body, 24));
}

INSTANTIATE_TEST_SUITE_P(Languages, SkinWindowPicture, ::testing::Values(Language::English, Language::ChineseSimplified),
                         [](const auto& language) { return std::string(LanguageName(language.param)); });

}  // namespace
}  // namespace cf
