#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BannersOverBattle.h"
#include "BonusUiFixture.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/bonuses/ui/BonusBanner.h"
#include "game/fixtures/CanvasPicture.h"
#include "game/fixtures/views_world.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/map/MapCellReads.h"

namespace cf {
namespace {

using testing::CanvasPicture;

// A point on the middle of a ring inscribed in `rect`, `degrees` counter-clockwise from the
// right, as a point of the rectangle.
glm::vec2 OnRing(const UiRect& rect, float thickness, float degrees) {
    const float radius = 0.5f - thickness * 0.5f / rect.Size().x;
    const float a = glm::radians(degrees);
    return {0.5f + radius * std::cos(a), 0.5f + radius * std::sin(a)};
}

struct BonusWindowPicture : testing::WindowPictureTest<testing::BonusUiWorld> {};

// A quarter of the offer gone: the rim's time left runs from the top round the left, the
// bottom and the right; the quarter from the right up to the top has emptied.
TEST_P(BonusWindowPicture, TheRimShowsTheTimeLeft) {
    window.ShowBonus(bomb, 4.0f);
    RunFor(1.0);
    const Image drawn = picture.Draw(std::string("cf_bonus_window_rim_") + (GetParam() == Language::English ? "en" : "zh"));
    const UiRect& circle = Parts().TraitButtonCircle;
    const float thickness = settings.BonusWindow.RimThickness;
    const Color gold = settings.BonusWindow.RimFill;
    for (const float left : {100.0f, 180.0f, 270.0f, 350.0f}) {
        SCOPED_TRACE(left);
        EXPECT_TRUE(CanvasPicture::Near(CanvasPicture::At(drawn, circle, OnRing(circle, thickness, left)), gold, 30));
    }
    for (const float gone : {10.0f, 45.0f, 80.0f}) {
        SCOPED_TRACE(gone);
        const Color c = CanvasPicture::At(drawn, circle, OnRing(circle, thickness, gone));
        EXPECT_FALSE(CanvasPicture::Near(c, gold, 60));
        EXPECT_FALSE(CanvasPicture::Near(c, CanvasPicture::GROUND, 20)) << "the emptied rim still shows its track";
    }
    // The bomb on the white face: its dark body in the middle.
    const Color bombBody = CanvasPicture::At(drawn, *Parts().TraitButtonIcon.Owner().GetComponent<UiRect>(), {0.45f, 0.4f});
    EXPECT_LT(bombBody.R + bombBody.G + bombBody.B, 3 * 110);
}

// A trait's panel: the kind's picture on the blue panel and its name, in the language's text,
// on the orange banner.
TEST_P(BonusWindowPicture, TheTraitPanelShowsTheKindAndItsName) {
    window.ShowTrait(freeze, 10.0f);
    RunFor(1.0);
    const Image drawn = picture.Draw(std::string("cf_bonus_window_trait_") + (GetParam() == Language::English ? "en" : "zh"));
    EXPECT_EQ(Parts().BannerText.Text(), GetParam() == Language::English ? "Freeze" : "冰冻");
    EXPECT_TRUE(CanvasPicture::Near(CanvasPicture::At(drawn, Parts().Main, {0.08f, 0.5f}), settings.BonusWindow.PanelFace, 30));
    EXPECT_TRUE(CanvasPicture::Near(CanvasPicture::At(drawn, Parts().Banner, {0.04f, 0.5f}), settings.BonusWindow.Banner, 30));
    const Color flake = CanvasPicture::At(drawn, *Parts().TraitMainIcon.Owner().GetComponent<UiRect>(), {0.5f, 0.5f});
    EXPECT_GT(flake.B, 200) << "the snowflake's pale heart";
}

INSTANTIATE_TEST_SUITE_P(Languages, BonusWindowPicture, ::testing::Values(Language::English, Language::ChineseSimplified),
                         [](const auto& language) { return std::string(LanguageName(language.param)); });

// The bomb's banner over an enemy cell of a drawn battle, as the bomb view carries it.
using BombBannerPicture = testing::BannersOverBattle;

TEST_F(BombBannerPicture, ReadsMinusAHundredPercentOverTheCell) {
    MapCell& tower = Cell("tower");
    const glm::vec3 lift{0.0f, 3.0f, 0.0f};  // clear of the stack's count
    BonusBanner& banner = banners.Create(MapCellReads::Object(tower), lift);
    banner.SetText("-100%");
    Frame();
    const Image drawn = DrawAll("cf_bomb_banner");
    const UiRect& face = *banner.Button().Owner().GetComponent<UiRect>();
    EXPECT_TRUE(CanvasPicture::Near(CanvasPicture::At(drawn, face, {0.06f, 0.5f}), look.Face, 30)) << "the red pill";
    EXPECT_GT(WhiteOn(drawn, banner), 80) << "the white text";
    // The pointer's tip is where the point over the cell is seen, above the cell's centre.
    const glm::ivec2 over = ScreenOf(MapCellReads::Position(tower) + lift);
    const glm::vec2 tip = banner.Owner().GetComponent<UiRect>()->ScreenPoint({0.5f, 0.0f});
    EXPECT_NEAR(tip.x, static_cast<float>(over.x), 1.0f);
    EXPECT_NEAR(tip.y, static_cast<float>(over.y), 1.0f);
    EXPECT_LT(tip.y, static_cast<float>(ScreenOf(MapCellReads::Position(tower)).y) - 60.0f);
    EXPECT_TRUE(CanvasPicture::Near(drawn.At(static_cast<int>(tip.x), static_cast<int>(tip.y) - 4), look.Edge, 40))
        << "the pointer";
}

}  // namespace
}  // namespace cf
