#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/bonuses/BaseBonusView.h"
#include "game/bonuses/BonusKinds.h"
#include "game/bonuses/GlobalBonusViews.h"
#include "game/bonuses/ui/BannersOverBattle.h"
#include "game/fixtures/CanvasPicture.h"
#include "game/map/MapCellReads.h"
#include "game/map/TeamIDExtensions.h"
#include "game/map/presentation/BonusFigure.h"

namespace cf {
namespace {

using testing::CanvasPicture;

// The bonus kinds as the schedule spawns them, on the drawn views level: their figures drawn by
// the battle's renderer among the cells and stacks, their banners on a canvas over the battle.
struct BonusMapPicture : testing::BannersOverBattle {
    BonusServices Services() { return {time, scheduler, tweens, updates, random, customer, feedback, events, &banners}; }

    // Pixels in the screen box `width` world units wide and `height` high standing on `foot`
    // (upright, as the figures are drawn) that pass `test`.
    int CountAround(const Image& picture, glm::vec3 foot, float width, float height,
                    const std::function<bool(Color)>& test) const {
        const glm::ivec2 base = ScreenOf(foot);
        const float unit = static_cast<float>(ScreenOf(foot + glm::vec3(1.0f, 0.0f, 0.0f)).x - base.x);
        int count = 0;
        for (int y = base.y - static_cast<int>(height * unit); y <= base.y; ++y)
            for (int x = base.x - static_cast<int>(width * unit * 0.5f); x <= base.x + static_cast<int>(width * unit * 0.5f); ++x)
                count += x >= 0 && y >= 0 && x < SCREEN.x && y < SCREEN.y && test(picture.At(x, y)) ? 1 : 0;
        return count;
    }
};

// Only the camp's stack (45) is big enough: the bomb lies beside it, dark and whole beside the
// stack, under the red "-100%" banner that points at the camp.
TEST_F(BonusMapPicture, ABombLiesOnItsEnemyCellUnderItsBanner) {
    BombBonusConfig bomb(Services(), true, LocalizationString("bonus_bomb"), 40, BonusLook{0.5f});
    BaseBonusView* spawned = bomb.Spawn(CurrentLevel());
    ASSERT_NE(spawned, nullptr);
    MapCell& camp = Cell("camp");
    ASSERT_EQ(spawned->Cell(), &camp);
    RunFor(1.5);  // grown in and punched
    const Image drawn = DrawAll("cf_bomb_on_map");

    const BonusFigure* figure = spawned->Owner().GetComponentInChildren<BonusFigure>();
    ASSERT_NE(figure, nullptr);
    const Color body = view.Palette().BonusBomb;
    EXPECT_GT(CountAround(drawn, figure->Owner().Position(), 0.6f, 1.0f, [&](Color c) { return CanvasPicture::Near(c, body, 20); }),
              150)
        << "the bomb's dark body is seen beside the stack";

    const BonusBanner* banner = canvasObject.GetComponentInChildren<BonusBanner>();
    ASSERT_NE(banner, nullptr);
    const UiRect& face = *banner->Button().Owner().GetComponent<UiRect>();
    EXPECT_TRUE(CanvasPicture::Near(CanvasPicture::At(drawn, face, {0.06f, 0.5f}), look.Face, 30)) << "the red pill";
    EXPECT_GT(WhiteOn(drawn, *banner), 80) << "the white text";
    const glm::vec2 tip = banner->Owner().GetComponent<UiRect>()->ScreenPoint({0.5f, 0.0f});
    const glm::ivec2 centre = ScreenOf(MapCellReads::Position(camp));
    const glm::vec3 rim = MapCellReads::Position(camp) + glm::vec3(MapCellReads::HitRadius(camp), 0.0f, 0.0f);
    const float radius = static_cast<float>(ScreenOf(rim).x - centre.x);
    EXPECT_NEAR(tip.x, static_cast<float>(centre.x), radius) << "it stands over the camp";
    EXPECT_LT(tip.y, static_cast<float>(ScreenOf(MapCellReads::Position(camp)).y));
}

// A taken freeze: ice stands on every enemy cell (the tower's and the camp's), none on the
// player's or on the neutral field.
TEST_F(BonusMapPicture, IceStandsOnTheFrozenEnemyCellsOnly) {
    const Image before = DrawAll("cf_freeze_before");
    FreezeBonusConfig freeze(Services(), LocalizationString("bonus_freeze"), 0.0f, 10.0f);
    BaseBonusView* spawned = freeze.Spawn(CurrentLevel());
    ASSERT_NE(spawned, nullptr);
    spawned->Activate();
    RunFor(1.0);  // the ice has grown
    const Image drawn = DrawAll("cf_freeze_on_map");
    const Color ice = view.Palette().BonusIce;
    const auto icy = [&](Color c) { return c.B > 200 && c.B > c.R + 40 && CanvasPicture::Near(c, ice, 50); };
    for (const char* name : {"tower", "camp", "home", "field"}) {
        SCOPED_TRACE(name);
        const MapCell& cell = Cell(name);
        const bool frozen = TeamIDExtensions::IsEnemy(MapCellReads::Owner(cell).Value());
        const int now = CountAround(drawn, MapCellReads::Position(cell), 2.0f, 1.4f, icy);
        const int earlier = CountAround(before, MapCellReads::Position(cell), 2.0f, 1.4f, icy);
        if (frozen) {
            EXPECT_GT(now, earlier + 400) << "the ice block";
        } else {
            EXPECT_LT(now, earlier + 20) << "no ice";
        }
    }
}

}  // namespace
}  // namespace cf
