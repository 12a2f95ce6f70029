/*
 * Checks banners that float over scene objects: where they stand on the screen, when they hide or
 * go, and what a press raises. The tests share one cell and advance the world through Frame,
 * RunFor and Tap, so a change to the cell is followed by a frame before the banner is read again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BonusUiFixture.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/bonuses/ui/BonusBanner.h"

namespace cf {
namespace {

using testing::BonusUiWorld;

struct BonusBannersTest : ::testing::Test, BonusUiWorld {
    SceneObject& cell = scene.CreateObject("Cell");
    const glm::vec3 lift{0.0f, 0.8f, 0.0f};

    glm::vec2 Projected(const glm::vec3& world) const { return glm::vec2(camera.WorldToScreenPoint(world)); }
};

// The banner's bottom centre sits where the object (raised by the offset) is seen, and keeps
// following it.
TEST_F(BonusBannersTest, ABannerFollowsItsObjectOnTheScreen) {
    cell.SetPosition({1.0f, 0.0f, 2.0f});
    BonusBanner& banner = banners.Create(cell, lift);
    const UiRect& rect = *banner.Owner().GetComponent<UiRect>();
    const glm::vec2 at = Projected(cell.Position() + lift);
    // No frame has run since Create, so the banner has to be in place from its creation and not
    // from the next update.
    EXPECT_NEAR(rect.ScreenPosition().x, at.x, 0.5f);
    EXPECT_NEAR(rect.ScreenPosition().y, at.y, 0.5f);
    EXPECT_NEAR(rect.ScreenPoint({0.5f, 0.0f}).y, at.y, 0.5f) << "the pivot is the bottom centre";

    cell.SetPosition({-1.5f, 0.0f, 0.5f});
    Frame();
    const glm::vec2 moved = Projected(cell.Position() + lift);
    EXPECT_NEAR(rect.ScreenPosition().x, moved.x, 0.5f);
    EXPECT_NEAR(rect.ScreenPosition().y, moved.y, 0.5f);

    cell.SetActive(false);
    Frame();
    EXPECT_FALSE(banner.Owner().ActiveSelf()) << "hidden with its object";
    // Coming back needs the follower to keep watching the cell while the banner's own object is
    // inactive.
    cell.SetActive(true);
    Frame();
    EXPECT_TRUE(banner.Owner().ActiveSelf());
}

TEST_F(BonusBannersTest, ABannerGoesWithTheObjectItFollows) {
    BonusBanner& first = banners.Create(cell, lift);
    SceneObject& other = scene.CreateObject("Other cell");
    banners.Create(other, lift);
    // The handle carries the object's lifetime, so it can be tested after the destruction, when
    // the reference `first` may no longer be used.
    const Handle<SceneObject> banner(&first.Owner(), first.Owner().GetLifetime());
    EXPECT_EQ(banners.Count(), 2u);
    cell.Destroy();
    Frame();
    EXPECT_FALSE(banner) << "destroyed with its cell";
    EXPECT_EQ(banners.Count(), 1u);
    // A banner destroyed first leaves its object alone.
    banners.Owner().Destroy();
    Frame();
    EXPECT_FALSE(other.IsDestroyed());
    // Nothing is checked after this: the point is that destroying a followed object runs through a
    // frame with the layer already gone.
    other.Destroy();
    Frame();
}

TEST_F(BonusBannersTest, EveryPressRaisesClickedUntilPushed) {
    cell.SetPosition({0.0f, 0.0f, 1.0f});
    BonusBanner& banner = banners.Create(cell, lift);
    banner.SetText("-100%");
    EXPECT_EQ(banner.Text().Text(), "-100%");
    int clicked = 0;
    banner.Clicked().Subscribe([&](const Unit&) { ++clicked; }).AddTo(banner.Owner().GetLifetime());
    const UiRect& face = *banner.Button().Owner().GetComponent<UiRect>();
    Tap(face);
    Tap(face);
    EXPECT_EQ(clicked, 2);

    // Push: a punch of the banner's size for 0.5 s, then it shrinks to nothing in 0.5 s.
    const SceneObject& main = banner.Main().Owner();
    banner.Push();
    float largest = 0.0f;
    // The punch ends back at 1, so its peak is only seen by sampling every frame. The 1e-9 keeps
    // rounding in the summed `t` from adding a frame.
    for (double t = 0.0; t < BonusBanner::PUSH_PUNCH_SECONDS - 1e-9; t += STEP) {
        Frame();
        largest = std::max(largest, main.LocalScale().x);
    }
    EXPECT_GT(largest, 1.1f);
    EXPECT_NEAR(main.LocalScale().x, 1.0f, 1e-3f) << "the punch ends at rest";
    RunFor(BonusBanner::PUSH_SHRINK_SECONDS / 2.0);
    // A linear shrink would stand at 0.5 halfway.
    EXPECT_GT(main.LocalScale().x, 0.8f) << "easing in: slow at first";
    RunFor(BonusBanner::PUSH_SHRINK_SECONDS / 2.0);
    EXPECT_FLOAT_EQ(main.LocalScale().x, 0.0f);
    Tap(face);
    EXPECT_EQ(clicked, 2) << "a taken bonus's banner takes no presses";
}

}  // namespace
}  // namespace cf
