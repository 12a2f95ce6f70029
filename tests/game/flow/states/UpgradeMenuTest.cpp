#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "framework/camera/CameraConstantWidth.h"
#include "game/ads/ZLAdsManager.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/economy/UpgradeBarUI.h"
#include "game/economy/UpgradeCardUI.h"
#include "game/fixtures/FlowFixture.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "game/flow/states/MenuCameraFraming.h"
#include "game/frontend/hud/AdOverlayUI.h"
#include "game/frontend/hud/TapToStartUI.h"
#include "game/units/presentation/UnitsBalanceBarUI.h"

namespace cf::testing {
namespace {

// The main menu of the third level on: the menu shows at once.
struct MenuWorld : FlowWorld {
    explicit MenuWorld(FlowOptions menuOptions = {}) : FlowWorld(WithMenu(std::move(menuOptions))) {
        statisticsSent = game->AdsManager().StatisticsSent().Subscribe([this](const StatisticsEvent& e) {
            if (e.EventId != "ad_video_ready") return;
            for (const auto& [key, value] : e.Attributes)
                if (key == "ad_pos") readyQueries.push_back(value);
        });
        analyticsSent = game->Analytic().Sent().Subscribe([this](const AnalyticsEvent& e) { analytics.push_back(e.Name); });
    }

    static FlowOptions WithMenu(FlowOptions menuOptions) {
        menuOptions.StoredLevelIndex = std::max(menuOptions.StoredLevelIndex, 3);
        return menuOptions;
    }

    UpgradeBarUI& Bar() { return *Screens().UpgradeBar; }
    UpgradeCardUI& Card(UpgradeType type) {
        for (UpgradeCardUI* card : Bar().Cards())
            if (card->Config().Type == type) return *card;
        ADD_FAILURE() << "no card for " << UpgradeTypeName(type);
        return *Bar().Cards().front();
    }
    int Level(UpgradeType type) const {
        int level = 0;
        game->Storage().UpgradeLevels.TryGetValue(type, level);
        return level;
    }
    int Coins() const { return game->Storage().Coins.Value(); }
    int PlayerPower() { return Cell("home").CurrentUnit().Value()->Power.Value(); }

    // Taps the map somewhere no interface covers, beside the player's cell.
    void TapMap() { Tap(ScreenPoint(Cell("home")) + glm::vec2(150.0f, 0.0f)); }

    ScopedValue<double> upgradeStart{DVR::UPGRADE_START, 3.0};
    std::vector<std::string> readyQueries;  // the places asked about with a yes, in order
    std::vector<std::string> analytics;     // names of the analytics events sent
    Disposable statisticsSent;
    Disposable analyticsSent;
};

const std::string STORED_POWER_2 = R"({"keyData":[0],"valueData":[2]})";
const std::vector<UpgradeStatLevelData> FOUR_STEPS{{0.0f, 10}, {2.0f, 20}, {4.0f, 30}, {6.0f, 40}, {8.0f, 0}};

// A card's price in each of its four states, with the coins, the adverts and the tables of each
// case. A readiness question is asked once per refresh at most, for the first card coins can't
// pay; the later ones follow its answer.
TEST(UpgradeMenuTest, EachCardShowsThePriceOfItsNextStep) {
    struct Expected {
        std::string text;
        bool mask;
        bool icon;
        bool video;
    };
    struct Case {
        std::string name;
        FlowOptions options;
        int coins;
        std::vector<Expected> cards;              // in bar order: power, growth, perks
        std::vector<std::string> readyQueries;    // asked in one refresh, answered yes
    };
    const Expected coins10{"10", false, true, false};
    const Expected free{"Free", false, true, true};
    const std::vector<Case> cases{
        {"enough for all", {}, 15, {coins10, coins10, {"15", false, true, false}}, {}},
        {"coins equal to the cost buy with coins", {.Adverts = true}, 10, {coins10, coins10, free}, {"out_rwdx"}},
        {"none, a video ready", {.Adverts = true}, 0, {free, free, free}, {"upgrade_dj_rwdx"}},
        {"none, no video", {}, 0, {{"10", true, true, false}, {"10", true, true, false}, {"15", true, true, false}}, {}},
        {"the last level", {.StoredUpgrades = R"({"keyData":[0,1],"valueData":[1,7]})"}, 0,
         {{"Max level", false, false, false}, {"Max level", false, false, false}, {"15", true, true, false}}, {}},
        {"a table of one entry is at its last level from level 0",
         {.Lang = Language::ChineseSimplified, .PowerStart = {{3.0f, 10}}}, 100,
         {{"已满级", false, false, false}, {"10", false, true, false}, {"15", false, true, false}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWorld world(c.options);
        world.Start();
        ASSERT_TRUE(world.Bar().IsShown());
        world.game->Storage().Coins.SetValue(c.coins);
        world.readyQueries.clear();
        world.Bar().UpdateCards();
        EXPECT_EQ(world.readyQueries, c.readyQueries);
        for (std::size_t i = 0; i < c.cards.size(); ++i) {
            const UpgradeCardUI& card = *world.Bar().Cards().at(i);
            SCOPED_TRACE(UpgradeTypeName(card.Config().Type));
            EXPECT_EQ(card.CostText().Text(), c.cards[i].text);
            EXPECT_EQ(card.MaskShown(), c.cards[i].mask);
            EXPECT_EQ(card.CostIconShown(), c.cards[i].icon);
            if (c.cards[i].icon) {
                EXPECT_EQ(card.ShowsAdIcon(), c.cards[i].video);
            }
            EXPECT_EQ(card.Button().Interactable(), c.cards[i].icon) << "only the last level can't be clicked";
        }
    }
}

// Coins exactly the price buy the step: the coins go, the level is stored and reported, the card
// counts from 1, and the player's cells on the menu's level get the new start power at once.
TEST(UpgradeMenuTest, ACardBoughtWithCoinsStoresTheNextLevel) {
    MenuWorld world({.StoredCoins = 30, .StoredUpgrades = STORED_POWER_2, .PowerStart = FOUR_STEPS});
    std::vector<UpgradeBought> bought;
    const Disposable watch = world.Bar().Bought().Subscribe([&](const UpgradeBought& b) { bought.push_back(b); });
    world.Start();
    UpgradeCardUI& card = world.Card(UpgradeType::PowerStart);
    EXPECT_EQ(card.LevelText().Text(), "Lv. 3");
    EXPECT_FALSE(world.Bar().TutorRunning()) << "an upgrade was bought before";
    const int before = world.PlayerPower();

    world.Tap(card.Button());
    EXPECT_EQ(world.Coins(), 0);
    EXPECT_EQ(world.Level(UpgradeType::PowerStart), 3);
    EXPECT_EQ(card.LevelText().Text(), "Lv. 4");
    EXPECT_EQ(card.CostText().Text(), "40");
    EXPECT_TRUE(card.MaskShown());
    EXPECT_EQ(world.PlayerPower(), before - 4 + 6);
    EXPECT_NE(std::find(world.analytics.begin(), world.analytics.end(), "Upgrade:PowerStart:3"), world.analytics.end());
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].Level, 3);
    EXPECT_FALSE(bought[0].AdWatched);
    EXPECT_EQ(world.State(), "MainMenuState") << "a press on a card does not start the level";
}

// Without the coins the step comes with a rewarded video: asked for on the card's placement and
// given once it was watched; no coins are taken. Without a video ready, a click does nothing.
TEST(UpgradeMenuTest, AStepThePlayerCantPayForComesWithAVideo) {
    for (const bool adverts : {true, false}) {
        SCOPED_TRACE(adverts ? "a video ready" : "no video");
        MenuWorld world({.StoredCoins = 5, .StoredUpgrades = STORED_POWER_2, .Adverts = adverts,
                         .PowerStart = FOUR_STEPS});
        world.Start();
        UpgradeCardUI& card = world.Card(UpgradeType::TroopsGrowth);
        world.Tap(card.Button());
        if (adverts) world.WatchAdvert();
        world.RunFor(1.0);
        EXPECT_EQ(world.Coins(), 5);
        EXPECT_EQ(world.Level(UpgradeType::TroopsGrowth), adverts ? 1 : 0);
        const bool reported = std::find(world.analytics.begin(), world.analytics.end(),
                                        "Reward:Upgrade:TroopsGrowth:1") != world.analytics.end();
        EXPECT_EQ(reported, adverts);
        EXPECT_EQ(world.State(), "MainMenuState");
    }
}

// The hint runs while no upgrade was ever bought, each time the bar shows: the first press lands
// on its blocker (neither the card under it nor the map takes it) and lifting the finger ends it.
TEST(UpgradeMenuTest, TheFirstVisitHintEndsAtTheFirstTouch) {
    MenuWorld world({.StoredCoins = 100});
    world.Start();
    UpgradeBarUI& bar = world.Bar();
    ASSERT_TRUE(bar.TutorRunning());
    EXPECT_TRUE(bar.Blocker().ActiveInHierarchy());

    world.Tap(world.Card(UpgradeType::PowerStart).Button());
    EXPECT_FALSE(bar.TutorRunning());
    EXPECT_FALSE(bar.Blocker().ActiveInHierarchy());
    EXPECT_EQ(world.Coins(), 100) << "the press only ended the hint";
    EXPECT_EQ(world.Level(UpgradeType::PowerStart), 0);

    bar.Show(3);
    EXPECT_TRUE(bar.TutorRunning()) << "still nothing bought: the hint comes again";
    world.TapMap();
    world.RunFor(2.0);
    EXPECT_EQ(world.State(), "MainMenuState") << "the press on the blocker did not start the level";
    world.Tap(world.Card(UpgradeType::PerksFreq).Button());
    EXPECT_EQ(world.Level(UpgradeType::PerksFreq), 1);
    bar.Show(3);
    EXPECT_FALSE(bar.TutorRunning());
    EXPECT_FALSE(bar.Blocker().ActiveInHierarchy());
}

// The perk-frequency upgrade is stored and shown, and no rule of play reads it: the same seed
// plays the same battle with it and without it.
TEST(UpgradeMenuTest, PerkFrequencyChangesNothingInPlay) {
    std::vector<std::vector<int>> powers;
    for (const bool bought : {false, true}) {
        MenuWorld world({.StoredCoins = 15});
        world.Start();
        world.TapMap();  // ends the hint
        if (bought) {
            world.Tap(world.Card(UpgradeType::PerksFreq).Button());
            ASSERT_EQ(world.Level(UpgradeType::PerksFreq), 1);
        } else {
            world.Frames(2);  // as long as the tap on the card, so both battles start on the same frame
        }
        world.TapMap();
        world.RunFor(12.0);
        ASSERT_EQ(world.State(), "GameState");
        std::vector<int> power;
        for (const MapCell* cell : world.CurrentLevel().CellContainer().Cells())
            power.push_back(cell->CurrentUnit().Value()->Power.Value());
        powers.push_back(power);
    }
    EXPECT_EQ(powers[0], powers[1]);
}

// The menu shows the whole level, every cell with what stands on it, between the heads-up
// display and the prompt over the cards, on portrait screens of every common shape; the cards
// lie whole on the screen under the prompt.
TEST(UpgradeMenuTest, TheMenuFramesTheWholeLevelAboveTheBar) {
    for (const glm::ivec2 size : {glm::ivec2{720, 1280}, {540, 960}, {540, 1170}, {600, 800}, {1080, 2400}, {640, 960}}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        MenuWorld world;
        world.game->GameCanvas().SetScreenSize(size);
        world.game->MainCamera().Owner().GetComponent<CameraConstantWidth>()->OnScreenResized(size);
        world.Start();
        ASSERT_EQ(world.State(), "MainMenuState");
        const SDL_FRect hud = UiRect::On(world.Screens().BalanceBar->Owner()).ScreenBounds();
        const SDL_FRect prompt = UiRect::On(world.Screens().TapToStart->Owner()).ScreenBounds();
        const Camera& camera = world.game->MainCamera();
        for (const glm::vec3& point : MenuCameraFraming::Extent(world.CurrentLevel())) {
            const glm::vec3 screen = camera.WorldToScreenPoint(point);
            EXPECT_GE(screen.y, hud.y + hud.h);
            EXPECT_LE(screen.y, prompt.y);
            EXPECT_GE(screen.x, 0.0f);
            EXPECT_LE(screen.x, static_cast<float>(size.x));
        }
        for (const UpgradeCardUI* card : world.Bar().Cards()) {
            const SDL_FRect bounds = UiRect::On(card->Owner()).ScreenBounds();
            EXPECT_GE(bounds.y, prompt.y + prompt.h - 1.0f);
            EXPECT_LE(bounds.y + bounds.h, static_cast<float>(size.y));
            EXPECT_GE(bounds.x, 0.0f);
            EXPECT_LE(bounds.x + bounds.w, static_cast<float>(size.x));
        }
    }
}

}  // namespace
}  // namespace cf::testing
