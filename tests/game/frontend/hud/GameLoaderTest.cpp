/*
 * Tests how the loading screen decides to move on: when the publisher reports that it is
 * initialised or when the time-out passes, whichever comes first, and just once. The fixture
 * counts the calls to the next-scene callback and records the ad calls. Each test builds the
 * screen itself, because the time scale or the publisher's state may have to be set beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/UiImage.h"
#include "game/fixtures/HudFixture.h"
#include "game/frontend/hud/GameLoaderUI.h"
#include "game/frontend/hud/LoadingScreenBuilder.h"
#include "publisher/PublisherServices.h"

namespace cf {
namespace {

constexpr float TIMEOUT = 2.0f;

// A loading screen in front of the publisher services of this build, which report that they
// are initialised at their first update; the test decides when that comes.
struct GameLoaderTest : testing::HudTest {
    PublisherServices publisher{PublisherSettings{.Ads = AdsMode::None, .ContentDir = testing::ContentDir().string()},
                                PlatformHooks{}};
    LoaderSettings loader{TIMEOUT, LoadingCurve({{0.0f, 0.0f}, {0.5f, 0.8f}, {1.0f, 1.0f}})};
    int nextScenes = 0;
    GameLoaderUI* screen = nullptr;

    void Build() {
        // With a publisher that is already initialised the callback runs inside this call, before
        // screen is assigned, so it may only touch the counter.
        screen = &LoadingScreenBuilder::Build(
            canvasObject, {tweens, loader, settings.Palette, publisher.Hub(), ads, [this] { ++nextScenes; }});
    }
    float Fill() const { return screen->LoaderBar().FillAmount(); }
};

TEST_F(GameLoaderTest, WithoutThePublisherItMovesOnAtItsTimeOutAlongTheCurve) {
    Build();
    RunFor(TIMEOUT * 0.25);
    // A quarter of the time-out lies halfway to the key at 0.5, giving half of 0.8. Three quarters
    // gives 0.8 + 0.5 * 0.2 = 0.9.
    EXPECT_NEAR(Fill(), 0.4f, 1e-4f);
    RunFor(TIMEOUT * 0.5);
    EXPECT_NEAR(Fill(), 0.9f, 1e-4f);
    // This stops at frame 127 of the 128 that make up two seconds, so the next frame alone must
    // close the screen.
    RunFor(TIMEOUT * 0.25 - STEP);
    EXPECT_FALSE(screen->IsClosed());
    EXPECT_EQ(nextScenes, 0);
    Frame();
    EXPECT_TRUE(screen->IsClosed());
    EXPECT_EQ(nextScenes, 1);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_EQ(ads.Calls, std::vector<std::string>{"OnLoading"});
}

TEST_F(GameLoaderTest, TheTimeOutRunsOnRealTime) {
    time.SetTimeScale(0.0f);
    Build();
    RunFor(TIMEOUT);
    EXPECT_EQ(nextScenes, 1);
}

TEST_F(GameLoaderTest, ItMovesOnOnceWhenThePublisherReportsInitialisedAndNotAgainAtTheTimeOut) {
    LogCapture log;
    Build();
    RunFor(0.5);
    EXPECT_EQ(nextScenes, 0);
    // No frame follows, so the screen has to close within the publisher's update.
    publisher.Update(STEP);
    EXPECT_TRUE(screen->IsClosed());
    EXPECT_EQ(nextScenes, 1);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    RunFor(TIMEOUT * 2);
    EXPECT_EQ(nextScenes, 1);
    EXPECT_EQ(ads.Calls, std::vector<std::string>{"OnLoading"});
    EXPECT_TRUE(log.Contains("NextScene"));
}

TEST_F(GameLoaderTest, APublisherAlreadyInitialisedMovesOnAtOnce) {
    publisher.Update(STEP);
    ASSERT_TRUE(publisher.Hub().IsInitialized());
    Build();
    EXPECT_EQ(nextScenes, 1);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    RunFor(TIMEOUT * 2);
    EXPECT_EQ(nextScenes, 1);
}

TEST_F(GameLoaderTest, WithNothingAfterItItStillReportsTheLoading) {
    screen = &LoadingScreenBuilder::Build(canvasObject, {tweens, loader, settings.Palette, publisher.Hub(), ads, {}});
    RunFor(TIMEOUT);
    EXPECT_TRUE(screen->IsClosed());
    EXPECT_EQ(ads.Calls, std::vector<std::string>{"OnLoading"});
}

}  // namespace
}  // namespace cf
