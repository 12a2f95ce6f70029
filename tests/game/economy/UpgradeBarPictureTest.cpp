#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/UpgradeBarBuilder.h"
#include "game/economy/UpgradeBarUI.h"
#include "game/economy/UpgradeCardUI.h"
#include "game/fixtures/CanvasPicture.h"
#include "game/flow/GameStorage.h"
#include "game/units/UpgradeStatLevelsConfig.h"

namespace cf {
namespace {

using testing::CanvasPicture;

// The bar with a card in each price state: start power at its last level, troop growth that the
// coins pay for, and perk frequency that they don't (offered for a video when one is ready).
struct UpgradeBarWorld : testing::EconomyWorld {
    explicit UpgradeBarWorld(Language language) : EconomyWorld(language) {
        storage.UpgradeLevels.SetValue(UpgradeType::PowerStart, 1);
        storage.Coins.SetValue(50);
    }

    UpgradeStatLevelsConfig power{{{0.0f, 10}, {2.0f, 0}}};
    UpgradeStatLevelsConfig growth{{{0.0f, 40}, {0.1f, 0}}};
    UpgradeStatLevelsConfig perks{{{0.0f, 90}, {1.0f, 0}}};
    UpgradeBarUI& bar = UpgradeBarBuilder::Build(
        canvasObject, HudDependencies{services, settings, storage, colors, core, ads, nullptr}, analytic,
        UpgradeBarContent{UpgradeCardLook::Shipped(), [this](UpgradeType type) -> const UpgradeStatLevelsConfig* {
                              switch (type) {
                                  case UpgradeType::PowerStart: return &power;
                                  case UpgradeType::TroopsGrowth: return &growth;
                                  case UpgradeType::PerksFreq: return &perks;
                              }
                              return nullptr;
                          }});
};

struct UpgradeBarPicture : testing::WindowPictureTest<UpgradeBarWorld> {
    Image Show(bool videoReady, const std::string& name) {
        adManager.RewardedReady = videoReady;
        bar.Show(3);
        bar.OffTutor();
        RunFor(1.0);
        return picture.Draw("cf_upgrade_bar_" + name + (GetParam() == Language::English ? "_en" : "_zh"));
    }
    const UpgradeCardUI& Card(std::size_t i) const { return *bar.Cards().at(i); }
    static Color IconColour(const Image& drawn, const UpgradeCardUI& card) {
        return CanvasPicture::At(drawn, card.CostIcon().Rect(), {0.5f, 0.3f});
    }
    // Whether some pixel of a grid over the card's price icon passes `test`.
    template <class Test>
    static bool AnyIconPixel(const Image& drawn, const UpgradeCardUI& card, Test test) {
        for (int i = 1; i < 8; ++i)
            for (int j = 1; j < 8; ++j)
                if (test(CanvasPicture::At(drawn, card.CostIcon().Rect(), {i / 8.0f, j / 8.0f}))) return true;
        return false;
    }
};

// The last level shows no icon on the white price pill; a price the coins pay shows the gold
// coin on a bright card; a free step shows the green video mark; a price the coins can't pay
// shows the coin on a dimmed card.
TEST_P(UpgradeBarPicture, EachPriceStateLooksItsOwn) {
    const Color gold = settings.Palette.Gold;
    for (const bool videoReady : {true, false}) {
        SCOPED_TRACE(videoReady ? "a video ready" : "no video");
        const Image drawn = Show(videoReady, videoReady ? "video" : "no_video");
        const Color pill = IconColour(drawn, Card(0));
        EXPECT_GT(pill.R + pill.G + pill.B, 3 * 220) << "no icon on the finished card";
        EXPECT_TRUE(CanvasPicture::Near(IconColour(drawn, Card(1)), gold, 40));
        const Color face = CanvasPicture::At(drawn, Card(1).Background().Rect(), {0.1f, 0.5f});
        const Color last = CanvasPicture::At(drawn, Card(2).Background().Rect(), {0.1f, 0.5f});
        if (videoReady) {
            EXPECT_TRUE(AnyIconPixel(drawn, Card(2), [](Color c) { return c.G > c.R + 100; })) << "the green video mark";
            EXPECT_FALSE(AnyIconPixel(drawn, Card(2), [&](Color c) { return CanvasPicture::Near(c, gold, 30); }));
            EXPECT_GT(last.R + last.G + last.B, face.R + face.G + face.B - 120) << "not dimmed";
        } else {
            EXPECT_TRUE(AnyIconPixel(drawn, Card(2), [](Color c) { return c.R > c.B + 20 && c.R > c.G + 10; }))
                << "the coin, dimmed";
            EXPECT_FALSE(AnyIconPixel(drawn, Card(2), [](Color c) { return c.G > c.R + 100; }));
            const Color lilac = UpgradeCardLook::Shipped()[2].Background;
            EXPECT_LT(last.R + last.G + last.B, lilac.R + lilac.G + lilac.B - 90) << "the card is dimmed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, UpgradeBarPicture, ::testing::Values(Language::English, Language::ChineseSimplified),
                         [](const auto& language) { return std::string(LanguageName(language.param)); });

}  // namespace
}  // namespace cf
