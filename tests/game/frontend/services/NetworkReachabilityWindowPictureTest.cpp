/*
 * Draws the no-network window offscreen in two languages and checks a few pixels: the two buttons
 * must have their palette colours, and the ground beside the window must be darker than where
 * nothing covers it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiButton.h"
#include "game/fixtures/CanvasPicture.h"
#include "game/frontend/services/NetworkWindowFixture.h"

namespace cf {
namespace {

using testing::CanvasPicture;

// The window while it holds play up, in each language.
struct NetworkWindowPicture : testing::WindowPictureTest<testing::NetworkWindowWorld> {
    testing::InternetBlock block{true};
};

TEST_P(NetworkWindowPicture, WhileThereIsNoNetwork) {
    network.SetOffline(true);
    Show();
    RunFor(1.0);
    // The language is part of the file name, so the second run does not overwrite the picture of
    // the first.
    const Image drawn =
        picture.Draw(std::string("cf_network_window_") + (GetParam() == Language::English ? "en" : "zh"));
    const HudPalette& p = settings.Palette;
    // Near allows each colour channel to be off by up to 10, so the comparison does not demand an
    // exact match with the palette.
    EXPECT_TRUE(CanvasPicture::Near(CanvasPicture::At(drawn, RectOf(window.TryAgainButton()), {0.06f, 0.4f}), p.Confirm));
    EXPECT_TRUE(CanvasPicture::Near(CanvasPicture::At(drawn, RectOf(window.NoAdsButton()), {0.06f, 0.4f}), p.Gold));
    // The backdrop dims the map around the window.
    EXPECT_LT(drawn.At(10, 640).G, CanvasPicture::GROUND.G * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(Languages, NetworkWindowPicture, ::testing::Values(Language::English, Language::ChineseSimplified),
                         [](const auto& language) { return std::string(LanguageName(language.param)); });

}  // namespace
}  // namespace cf
