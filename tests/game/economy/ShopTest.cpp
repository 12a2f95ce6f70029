#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/economy/ShopFixture.h"
#include "game/flow/GameStorage.h"
#include "game/units/MutantUnit.h"

namespace cf {
namespace {

using testing::ShopWorld;

struct ShopTest : ::testing::Test, ShopWorld {
    void Tap(const UiButton& button) { ShopWorld::Tap(UiRect::On(button.Owner())); }
    void Click(int id) { Tap(CellOf(id).Button()); }
};

// The default skin first, the level-locked ones by the level that unlocks them (ties keep their
// authored order), the ones with a default lock last; the current skin is selected at once.
TEST_F(ShopTest, CellsComeInUnlockOrderWithTheCurrentSkinSelected) {
    storage.Skins.Add(5);
    storage.SkinIndex.SetValue(5);
    Open(3);
    EXPECT_EQ(CellIds(), (std::vector<int>{0, 1, 2, 4, 5, 3, 6}));
    EXPECT_EQ(SelectedId(), 5);
    EXPECT_TRUE(CellOf(5).SelectorShown());
    EXPECT_FALSE(CellOf(0).SelectorShown());
}

// A level-locked skin opens once the stored level index is past its unlock level: at the index
// itself it is still locked (its cell shows why, and a click on it is ignored).
TEST_F(ShopTest, ASkinUnlockingAtLevelTenIsLockedUpToStoredIndexTen) {
    struct Case {
        int levelIndex;
        bool locked;
        std::string status;
    };
    for (const Case& c : {Case{9, true, "Unlocks at level 12"}, Case{10, true, "Unlocks at level 12"},
                          Case{11, false, "Not owned"}}) {
        SCOPED_TRACE(c.levelIndex);
        Open(c.levelIndex);
        const ShopCellUI& cyclops = CellOf(4);
        EXPECT_EQ(cyclops.Data()->Locked(), c.locked);
        EXPECT_EQ(cyclops.Descriptor().Text(), c.status);
        Click(4);
        EXPECT_EQ(SelectedId() == 4, !c.locked);
        Tap(shopWindow.BackButton());
    }
}

// Choosing shows the skin on the stage; a skin not owned offers the video, and the video gets it
// without putting it on. Leaving wears the selected skin only when it is owned.
TEST_F(ShopTest, AVideoGetsTheSelectedSkinAndLeavingWearsItOnlyWhenOwned) {
    Open(3);
    Click(1);
    RunFor(1.0);
    ASSERT_NE(shop.SkinUnit()->Unit(), nullptr);
    EXPECT_TRUE(shopWindow.EquipButton().Interactable());
    Tap(shopWindow.EquipButton());
    ASSERT_TRUE(adverts.HasOpenAd());
    adverts.Finish(Zl::ADResult::Success);
    EXPECT_TRUE(storage.Skins.Contain(1));
    EXPECT_EQ(CellOf(1).Descriptor().Text(), "Owned");
    EXPECT_FALSE(shopWindow.EquipButton().Interactable());
    EXPECT_EQ(storage.SkinIndex.Value(), 0) << "got, not yet worn";

    Click(6);  // open to have, not owned
    Tap(shopWindow.BackButton());
    EXPECT_EQ(storage.SkinIndex.Value(), 0) << "a skin not owned is not worn";
    EXPECT_FALSE(shop.IsActive());

    Open(3);
    Click(1);
    Tap(shopWindow.BackButton());
    EXPECT_EQ(storage.SkinIndex.Value(), 1);
}

// Without a ready video the button never comes; a video that fails gives nothing.
TEST_F(ShopTest, NoVideoOrAFailedOneGetsNothing) {
    adverts.RewardedReady = false;
    Open(3);
    Click(1);
    RunFor(1.0);
    EXPECT_FALSE(shopWindow.EquipButton().Interactable());
    adverts.RewardedReady = true;
    Click(0);
    Click(1);
    RunFor(1.0);
    Tap(shopWindow.EquipButton());
    adverts.Finish(Zl::ADResult::Failed);
    EXPECT_FALSE(storage.Skins.Contain(1));
}

// The preview shows every growth look in turn, each from the lowest power of its band, a new
// one every change duration, with the change effect at each.
TEST_F(ShopTest, ThePreviewCyclesThroughEveryGrowthLook) {
    int effects = 0;
    const Disposable watch = shop.SkinUnit()->LookChanged().Subscribe([&](Unit) { ++effects; });
    Open(3);
    std::vector<int> powers;
    for (std::size_t i = 0; i <= looks.size(); ++i) {
        powers.push_back(shop.SkinUnit()->Unit()->Power.Value());
        RunFor(PREVIEW_SECONDS);
    }
    std::vector<int> expected;
    for (const MutantViewData& look : looks) expected.push_back(look.PowerRange.x);
    expected.push_back(looks.front().PowerRange.x);
    EXPECT_EQ(powers, expected);
    EXPECT_EQ(effects, static_cast<int>(looks.size()) + 2) << "the first look and every change";
}

}  // namespace
}  // namespace cf
