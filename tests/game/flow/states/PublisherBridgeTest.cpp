/*
 * Checks that what the game asks of the adverts bridge reaches the publisher. A test shows or
 * hides an item through the bridge or by playing, lets frames run, and then reads which display
 * adverts hold a rectangle. MenuWorld supplies the starting point, a main menu with the video item
 * already up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/UiRect.h"
#include "game/ads/OriginAdsRect.h"
#include "game/ads/ui/NativeAdPlaceholdersUI.h"
#include "game/ads/ZLPushItem.h"
#include "game/ads/ui/ZLAdsBridge.h"
#include "game/fixtures/FlowFixture.h"

namespace cf::testing {
namespace {

// The main menu of the fourth level (index 3) with simulated adverts: the tap-to-start prompt
// shows the publisher's video item beside it.
struct MenuWorld : FlowWorld {
    MenuWorld() : FlowWorld({.StoredLevelIndex = 3, .Adverts = true}) {
        Start();
        EXPECT_EQ(State(), "MainMenuState");
        Frames(3);
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // An advert counts as shown while it has a rectangle; one without is skipped even though
        // it is still listed.
        for (const DisplayAd& display : publisher.DisplayAds())
            if (display.Rect) names.push_back(display.Name);
        return names;
    }
    bool VideoItemShown() const {
        const std::vector<std::string> names = Shown();
        return std::find(names.begin(), names.end(), ZLPushItem::AD_NAME) != names.end();
    }
};

TEST(PublisherBridgeTest, TheVideoItemShowsInItsRectangleWithAPlaceholder) {
    MenuWorld world;
    ZLPushItem& item = *world.game->AdsBridge().zLPushItem();
    ASSERT_TRUE(world.VideoItemShown());
    EXPECT_TRUE(item.isShowing());
    // A copy, so the checks below use the rectangle as it was before the next frame.
    const DisplayAd display = world.publisher.DisplayAds().front();
    const SDL_FRect bounds = item.Content().ScreenBounds();
    // Guards the dereferences that follow.
    ASSERT_TRUE(display.Rect);
    EXPECT_FLOAT_EQ(display.Rect->X, bounds.x);
    EXPECT_FLOAT_EQ(display.Rect->Width, bounds.w);
    // The placeholder card is looked for one frame later; its position and width must match the
    // item's within 0.5, and its height is not compared.
    world.Frame();
    const std::vector<SceneObject*> cards = world.game->NativeAdPlaceholders()->ShownCards();
    ASSERT_EQ(cards.size(), 1u);
    const SDL_FRect card = UiRect::On(*cards.front()).ScreenBounds();
    EXPECT_NEAR(card.x, bounds.x, 0.5f);
    EXPECT_NEAR(card.y, bounds.y, 0.5f);
    EXPECT_NEAR(card.w, bounds.w, 0.5f);
}

// Two pop-ups over the item (the settings window and the exit confirmation) closed in either
// order: the item comes back only after the second close.
TEST(PublisherBridgeTest, NestedPopUpsKeepTheVideoItemHiddenUntilTheLastCloses) {
    MenuWorld world;
    ZLAdsBridge& bridge = world.game->AdsBridge();
    ASSERT_TRUE(world.VideoItemShown());
    // Hides are counted, not just switched: after two hides the first show leaves one outstanding
    // and the item stays away, and the second brings popWindowsNum back to 0.
    bridge.HideCurrentZLPushItem();
    bridge.HideCurrentZLPushItem();
    world.Frame();
    EXPECT_FALSE(world.VideoItemShown());
    bridge.ShowCurrentZLPushItem();
    world.Frame();
    EXPECT_FALSE(world.VideoItemShown()) << "one pop-up still covers it";
    bridge.ShowCurrentZLPushItem();
    world.Frame();
    EXPECT_TRUE(world.VideoItemShown());
    EXPECT_EQ(bridge.PushItemSlot().popWindowsNum, 0);
}

TEST(PublisherBridgeTest, TheNativeFrameShowsASquareAdvertWhileAWindowIsOpen) {
    MenuWorld world;
    ZLAdsBridge& bridge = world.game->AdsBridge();
    bridge.showOriginAds(false);
    world.Frame();
    std::vector<std::string> shown = world.Shown();
    ASSERT_NE(std::find(shown.begin(), shown.end(), OriginAdsRect::AD_NAME), shown.end());
    const glm::vec2 size = bridge.originAds()->RealTrans().Size();
    EXPECT_EQ(size.x, size.y);
    // The square's side is the shorter side of the owner's rectangle: an owner of 400 by 300 would
    // give an advert of 300 by 300.
    EXPECT_EQ(size.x, std::min(UiRect::On(bridge.originAds()->Owner()).Size().x,
                               UiRect::On(bridge.originAds()->Owner()).Size().y));
    bridge.hideOriginAds();
    world.Frame();
    // Shown() returns a snapshot, so the list has to be read again after the frame.
    shown = world.Shown();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), OriginAdsRect::AD_NAME), shown.end());
}

TEST(PublisherBridgeTest, StartingTheLevelClosesTheVideoItem) {
    MenuWorld world;
    ASSERT_TRUE(world.VideoItemShown());
    const glm::vec2 map = world.ScreenPoint(*world.CurrentLevel().CellContainer().Cells().front());
    world.Tap(map);  // ends the upgrade bar's first-visit hint, which takes that touch
    // This second tap is the one that starts the level.
    world.Tap(map);
    world.Frames(3);
    EXPECT_FALSE(world.VideoItemShown());
    // Being off the screen is not enough, as an item hidden by a pop-up is too; the slot must also
    // let go of it, so that a later show call has no old item to bring back.
    EXPECT_EQ(world.game->AdsBridge().PushItemSlot().currentZLPushItem, nullptr);
}

}  // namespace
}  // namespace cf::testing
