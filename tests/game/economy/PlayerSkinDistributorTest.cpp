#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "engine/scene/SceneObject.h"
#include "game/economy/PlayerMutantsStorage.h"
#include "game/economy/PlayerSkinDistributor.h"
#include "game/economy/SkinLookComponent.h"
#include "game/fixtures/BattleFixture.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/localization/LocalizationContent.h"
#include "game/frontend/localization/LocalizationService.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/units/MutantUnit.h"

namespace cf {
namespace {

using testing::ScopedValue;

std::filesystem::path ContentDir() {
    return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "content";
}

SkinLook LookWith(SkinBody body, SkinAccessory accessory) {
    SkinLook look;
    look.Body = body;
    look.Accessory = accessory;
    return look;
}

std::unique_ptr<BaseSkinLocker> AtLevel(int defaultLevel) {
    return std::make_unique<LevelSkinLocker>(defaultLevel, LocalizationString("skin_unlock_on_level"));
}

// Skins in an order that matters: the default skin, level-locked skins whose authored levels
// differ from the shipped sequence (so a fallback shows), one the shop alone sells, and a
// level-locked skin with a negative id that must never be offered.
std::vector<PlayerSkinData> TestSkins() {
    std::vector<PlayerSkinData> skins;
    skins.emplace_back(0, LocalizationString("skin_name_classic"), SkinLook{}, std::make_unique<DefaultSkinLocker>());
    skins.emplace_back(1, LocalizationString("skin_name_jelly_bean"), LookWith(SkinBody::Bean, SkinAccessory::Bow),
                       AtLevel(3));
    skins.emplace_back(2, LocalizationString("skin_name_cool_cube"), LookWith(SkinBody::Square, SkinAccessory::Hat),
                       AtLevel(7));
    skins.emplace_back(3, LocalizationString("skin_name_night_cap"), LookWith(SkinBody::Star, SkinAccessory::Hat),
                       std::make_unique<DefaultSkinLocker>());
    skins.emplace_back(-3, LocalizationString("skin_name_angel"), LookWith(SkinBody::Round, SkinAccessory::Halo),
                       AtLevel(20));
    skins.emplace_back(4, LocalizationString("skin_name_cyclops"), LookWith(SkinBody::Round, SkinAccessory::Horns),
                       AtLevel(20));
    return skins;
}

struct SkinsWorld {
    PrefsStore prefs = PrefsStore::InMemory();
    GameStorage storage;
    PlayerMutantsStorage skins{TestSkins()};
    PlayerSkinDistributor distributor{skins, storage};

    explicit SkinsWorld(const std::string& sequence = "1:2,2:6,4:10,5:14,3:24") {
        storage.Load(prefs);
        ScopedValue<std::string> remote(DVR::SKINS_SEQUENCE, sequence);
        distributor.Init();
    }

    std::optional<int> RewardAt(int levelIndex) {
        storage.LevelIndex.SetValue(levelIndex);
        const PlayerSkinData* skin = distributor.CurrentLevelRewardSkin();
        return skin ? std::optional<int>(skin->ID()) : std::nullopt;
    }
};

struct RewardCase {
    std::string Sequence;
    int LevelIndex;
    std::vector<int> Owned;
    std::optional<int> Expected;
};

class RewardSkinDue : public ::testing::TestWithParam<RewardCase> {};

TEST_P(RewardSkinDue, AfterWinningTheLevel) {
    const RewardCase& c = GetParam();
    SkinsWorld world(c.Sequence);
    for (int id : c.Owned) world.storage.Skins.Add(id);
    EXPECT_EQ(world.RewardAt(c.LevelIndex), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, RewardSkinDue,
    ::testing::Values(
        // The shipped sequence: skin 1 at 2, skin 2 at 6, skin 4 at 10.
        RewardCase{"1:2,2:6,4:10,5:14,3:24", 2, {0}, 1}, RewardCase{"1:2,2:6,4:10,5:14,3:24", 2, {0, 1}, std::nullopt},
        RewardCase{"1:2,2:6,4:10,5:14,3:24", 3, {0}, std::nullopt}, RewardCase{"1:2,2:6,4:10,5:14,3:24", 6, {0}, 2},
        RewardCase{"1:2,2:6,4:10,5:14,3:24", 10, {0}, 4},
        // Skin 3 is named, but it is sold in the shop only: never a reward.
        RewardCase{"1:2,2:6,4:10,5:14,3:24", 24, {0}, std::nullopt},
        // A level of -1, or a skin the sequence leaves out, falls back to the authored level.
        RewardCase{"1:-1,2:6", 3, {0}, 1}, RewardCase{"1:-1,2:6", 2, {0}, std::nullopt},
        RewardCase{"1:2", 7, {0}, 2},
        // A repeated id or a word empties the whole map: every skin at its authored level.
        RewardCase{"1:2,1:5", 3, {0}, 1}, RewardCase{"1:2,1:5", 2, {0}, std::nullopt},
        RewardCase{"1:2,two:6", 7, {0}, 2}, RewardCase{"", 3, {0}, 1},
        // A lone number or three numbers are skipped; the other entries count.
        RewardCase{"7,1:4,2:1:9", 4, {0}, 1}, RewardCase{"7,1:4,2:1:9", 7, {0}, 2},
        // The first match in authored order decides: a negative id there means no reward at all,
        // even with skin 4 due at the same level.
        RewardCase{"4:20", 20, {0}, std::nullopt}));

TEST(PlayerSkinDistributor, GrantingASkinOwnsAndWearsItAndIsSaved) {
    SkinsWorld world;
    world.distributor.BuyAndActivateSkin(*world.skins.GetData(2));
    world.distributor.BuyAndActivateSkin(*world.skins.GetData(2));
    EXPECT_EQ(world.distributor.CurrentSkin().ID(), 2);

    GameStorage reloaded;
    reloaded.Load(world.prefs);
    EXPECT_EQ(reloaded.SkinIndex.Value(), 2);
    EXPECT_EQ(reloaded.Skins.List(), (std::vector<int>{0, 2}));
    EXPECT_EQ(world.prefs.GetString("SKINS", ""), R"({"_list":[0,2]})");
}

TEST(PlayerSkinDistributor, AStoredSkinThatDoesNotExistWearsTheDefaultSkin) {
    SkinsWorld world;
    world.storage.SkinIndex.SetValue(42);
    EXPECT_EQ(world.distributor.CurrentSkin().ID(), 0);
    EXPECT_EQ(world.distributor.PlayerMutantTemplate(), world.skins.GetDefault()->Unit());
}

TEST(PlayerSkinDistributor, SkinsWithoutADefaultGetTheClassicOneFirst) {
    std::vector<PlayerSkinData> list;
    list.emplace_back(5, LocalizationString("skin_name_angel"), SkinLook{}, AtLevel(4));
    PlayerMutantsStorage skins(std::move(list));
    ASSERT_EQ(skins.Mutants().size(), 2u);
    EXPECT_EQ(skins.Mutants()[0].ID(), 0);
    EXPECT_EQ(skins.Mutants()[0].SkinLocker().Type(), SkinLockerType::Default);
}

TEST(SkinLockers, ALevelLockHoldsUpToItsLevelAndNamesTheLevelAfterIt) {
    SkinsWorld world;
    const auto& locker = static_cast<const LevelSkinLocker&>(world.skins.GetData(4)->SkinLocker());
    ASSERT_EQ(locker.OpenFromLevel(), 10);
    world.storage.LevelIndex.SetValue(10);
    EXPECT_TRUE(locker.IsLocked(world.storage));
    world.storage.LevelIndex.SetValue(11);
    EXPECT_FALSE(locker.IsLocked(world.storage));
    EXPECT_FALSE(world.skins.GetData(3)->SkinLocker().IsLocked(world.storage));

    Scene scene;
    scene.CreateObject("Localization")
        .AddComponent<LocalizationService>(LocalizationContent::Load(ContentDir()).Config, Language::English);
    EXPECT_EQ(locker.LockReason(), "Unlocks at level 12");
    EXPECT_EQ(world.skins.GetData(3)->SkinLocker().LockReason(), "");
}

// The player's stacks come from the worn skin's template, so they carry its look; the other
// teams' stacks carry none.
struct SkinnedBattle : testing::BattleTest {
    SkinsWorld skins;

    Level& Rebuild() {
        builder->SetPlayerSkin(&skins.distributor);
        storage.LevelIndex.SetValue(0);
        Level* level = builder->BuildLevel();
        level->Init(customer.GrowthSpeedCustomer());
        return *level;
    }

    const SkinLookComponent* LookOn(std::string_view cell) { return UnitOn(cell).Object().GetComponent<SkinLookComponent>(); }
};

TEST_F(SkinnedBattle, PlayerStacksWearTheActiveSkinsLookFromTheNextLevelOn) {
    Build(testing::Arena(0.0f, {{"home", "Player", 5, 0, 0}, {"away", "Enemy_1", 5, 6, 0}}), false);
    skins.distributor.BuyAndActivateSkin(*skins.skins.GetData(1));
    Rebuild();
    ASSERT_NE(LookOn("home"), nullptr);
    EXPECT_EQ(LookOn("home")->Look(), skins.skins.GetData(1)->Look());
    EXPECT_EQ(LookOn("away"), nullptr);

    skins.distributor.BuyAndActivateSkin(*skins.skins.GetData(2));
    Rebuild();
    EXPECT_EQ(LookOn("home")->Look().Body, SkinBody::Square);
}

}  // namespace
}  // namespace cf
