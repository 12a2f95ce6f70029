/*
 * Checks how the enemies' chances for a level come about: first the parsing of one comma-separated
 * list, then the customer that combines remote lists, authored defaults, the win streak and
 * replays. Tests set the static DVR values and the stored streak, then call StartLevel, which
 * stores the level index before reading the four chances. One customer lives through a whole test,
 * so it can remember the last level started. The storage sits on in-memory prefs, while DVR is
 * shared by all tests and is refilled after each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PrefsStore.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "game/ai/CustomEnemyProperty.h"
#include "game/ai/LevelEnemyCustomer.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "publisher/local/RemoteConfig.h"

namespace cf {
namespace {

struct ListCase {
    std::string List;
    int LevelIndex;
    float Expected;
};

class CustomEnemyPropertyTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(CustomEnemyPropertyTest, PicksTheLevelsElementOrFallsBack) {
    CustomEnemyProperty leaf(0.25f);
    const std::string list = GetParam().List;
    leaf.SetDynamicVarGetter([list] { return list; });
    EXPECT_FLOAT_EQ(leaf.CalculatePercentForLevel(GetParam().LevelIndex).Value(), GetParam().Expected);
}

// The fallback 0.25 equals no list element, so a fallback cannot be mistaken for a parsed value.
// An index outside the list takes the nearest end: -2 gives 0.4. One bad element rejects the whole
// list, so "0.2,word" gives 0.25 at index 0 and not 0.2.
INSTANTIATE_TEST_SUITE_P(
    Lists, CustomEnemyPropertyTest,
    ::testing::Values(ListCase{"1,1,1,1,1,1,1,0", 3, 1.0f},
                      ListCase{"1,1,1,1,1,1,1,0", 7, 0.0f},
                      ListCase{"1,1,1,1,1,1,1,0", 40, 0.0f},  // past the end: the last element
                      ListCase{"0.5", 9, 0.5f},
                      ListCase{" 0.3 , 0.6 ", 1, 0.6f},
                      ListCase{"0.4,0.6", -2, 0.4f},
                      ListCase{"-0.5", 0, 0.0f},  // clamped
                      ListCase{"1.5", 0, 1.0f},
                      ListCase{"0.2,word", 0, 0.25f},  // a bad list: the default on every level
                      ListCase{"0.2,,0.4", 2, 0.25f},
                      ListCase{"", 0, 0.25f},
                      ListCase{"0;5", 0, 0.25f}));

TEST(CustomEnemyPropertyTest, UsesItsTestValuesWithoutAGetter) {
    CustomEnemyProperty leaf(0.25f, "0.1,0.9");
    EXPECT_FLOAT_EQ(leaf.CalculatePercentForLevel(1).Value(), 0.9f);
}

// The customer on a storage in memory, with remote variables set by the test.
class LevelEnemyCustomerTest : public ::testing::Test {
protected:
    LevelEnemyCustomerTest() {
        storage.Load(prefs);
        // Four different defaults, none equal to another, so a chance that picked up its
        // neighbour's default would show.
        tuning.CounterAttack.Chance.DefaultValue = 0.05f;
        tuning.Dodge.Chance.DefaultValue = 0.15f;
        tuning.Defend.Chance.DefaultValue = 0.35f;
        tuning.StopAttack.DefaultValue = 0.45f;
        // Levels with index 0 and 1 do not count towards the win streak; index 2 is the first that
        // does.
        tuning.SkipLevelsForDifficulty = 2;
    }
    // DVR is static, so the overrides of one test would otherwise reach the next.
    ~LevelEnemyCustomerTest() override { DVR::Fill(RemoteConfig()); }

    // Made on first use, which lets a test set DVR and the storage before Init runs. Later calls
    // return the same object, as the replay tests need.
    LevelEnemyCustomer& Customer() {
        if (!customer) {
            customer = std::make_unique<LevelEnemyCustomer>(storage, showing.AsObservable(), tuning);
            customer->Init();
        }
        return *customer;
    }

    // The four chances for the stored level `index`, computed as a level start does.
    struct Chances {
        float CounterAttack, Dodge, Defend, StopAttack;
    };
    // The index is stored first because the chances belong to the stored level. The braces
    // evaluate from left to right, so the reads happen in the order of the fields. Calling this
    // twice with one index stands for a replay.
    Chances StartLevel(int index) {
        storage.LevelIndex.SetValue(index);
        return {Customer().CounterAttack().GetPercentage().Value(), Customer().Dodges().GetPercentage().Value(),
                Customer().Defend().GetPercentage().Value(), Customer().StopAttackPercentage().Value()};
    }

    static void SkilledPlayersOn() {
        DVR::DIFFICULTY_ADAPTIVE_ACTIVATED = true;
        DVR::WINS_TO_GET_HIGH_SKILL = 3;
    }

    PrefsStore prefs = PrefsStore::InMemory();
    GameStorage storage;
    EnemyTuning tuning;
    Subject<Unit> showing;
    std::unique_ptr<LevelEnemyCustomer> customer;
};

TEST_F(LevelEnemyCustomerTest, OrdinaryPlayersGetTheRemoteListsAsTheyAre) {
    DVR::COUNTER_ATTACK = "0.1,0.2,0.3";
    DVR::DODGE_PROBABILITY = "0.4";
    DVR::DEFEND_PROBABILITY = "0.6,0.7";
    storage.WinStreak.SetValue(10);  // adaptive difficulty is off by default: the streak does not matter

    const Chances chances = StartLevel(1);
    EXPECT_FLOAT_EQ(chances.CounterAttack, 0.2f);
    EXPECT_FLOAT_EQ(chances.Dodge, 0.4f);
    EXPECT_FLOAT_EQ(chances.Defend, 0.7f);
    EXPECT_FLOAT_EQ(chances.StopAttack, 1.0f);  // the default "1,1,1,1,1,1,1,0"
    EXPECT_FLOAT_EQ(StartLevel(7).StopAttack, 0.0f);
    EXPECT_FALSE(Customer().DifficultyService().InHighSkillCategory());
}

// Each result is that chance's own authored default. Even a valid first element is given up:
// "0.2,x" at index 0 yields 0.05.
TEST_F(LevelEnemyCustomerTest, BadRemoteListsFallBackToTheAuthoredDefaults) {
    DVR::COUNTER_ATTACK = "0.2,x";
    DVR::DODGE_PROBABILITY = "";
    DVR::DEFEND_PROBABILITY = "0.1,,0.3";
    DVR::STOP_ATTACK = "yes";
    const Chances chances = StartLevel(0);
    EXPECT_FLOAT_EQ(chances.CounterAttack, 0.05f);
    EXPECT_FLOAT_EQ(chances.Dodge, 0.15f);
    EXPECT_FLOAT_EQ(chances.Defend, 0.35f);
    EXPECT_FLOAT_EQ(chances.StopAttack, 0.45f);
}

TEST_F(LevelEnemyCustomerTest, SkilledPlayersGetTheirStopListAndTheIncreases) {
    SkilledPlayersOn();
    DVR::DODGE_PROBABILITY = "0.95";
    // One win short of the threshold of 3, so the lists apply unchanged.
    storage.WinStreak.SetValue(2);
    Chances chances = StartLevel(4);
    EXPECT_FLOAT_EQ(chances.CounterAttack, 0.0f);
    EXPECT_FLOAT_EQ(chances.StopAttack, 1.0f);

    storage.WinStreak.SetValue(3);  // the threshold itself counts
    // A new index on purpose: starting level 4 again would be a replay and give the counter-attack
    // its default 0.05 instead of 0 + 0.1.
    chances = StartLevel(5);
    EXPECT_FLOAT_EQ(chances.CounterAttack, 0.1f);  // the default "0" plus 0.1
    EXPECT_FLOAT_EQ(chances.Dodge, 1.05f);         // not clamped after the increase
    EXPECT_FLOAT_EQ(chances.Defend, 0.1f);
    EXPECT_FLOAT_EQ(chances.StopAttack, 0.5f);  // "0.5" for skilled players
}

TEST_F(LevelEnemyCustomerTest, AReplayGetsTheDefaultCounterAttackWithoutListOrIncrease) {
    SkilledPlayersOn();
    storage.WinStreak.SetValue(5);
    DVR::COUNTER_ATTACK = "0.3";
    // The first start of level 5 gives the list value plus the increase: 0.3 + 0.1 = 0.4.
    EXPECT_FLOAT_EQ(StartLevel(5).CounterAttack, 0.4f);
    EXPECT_FLOAT_EQ(StartLevel(5).CounterAttack, 0.05f);  // lost and played again
    EXPECT_FLOAT_EQ(StartLevel(5).CounterAttack, 0.05f);
    EXPECT_FLOAT_EQ(StartLevel(6).CounterAttack, 0.4f);
    // Level 6 was started one line above, so this is a replay too, yet the dodge chance keeps its
    // increase and does not fall to the authored 0.15.
    EXPECT_FLOAT_EQ(StartLevel(6).Dodge, 0.1f);  // only the counter-attack is softened
}

TEST_F(LevelEnemyCustomerTest, AnInterstitialSoftensTheCounterAttackOnlyWhenSwitchedOn) {
    DVR::COUNTER_ATTACK = "0.8";
    // Held by reference across both showings, so the customer must change the value in place and
    // not hand out a new property.
    const IReadOnlyReactiveProperty<float>& chance = Customer().CounterAttack().GetPercentage();
    showing.OnNext(Unit{});
    EXPECT_FLOAT_EQ(chance.Value(), 0.8f);

    // Set after the customer was made, so the switch has to be read at each showing; a copy taken
    // in Init would still be off.
    DVR::COUNTER_ATTACK_INT_OFF = true;
    showing.OnNext(Unit{});
    EXPECT_FLOAT_EQ(chance.Value(), 0.05f);  // the same observable the controller holds
}

TEST_F(LevelEnemyCustomerTest, OnlyCountedLevelsChangeTheSavedWinStreak) {
    struct Step {
        int LevelIndex;
        bool Won;
        int Streak;
    };
    storage.WinStreak.SetValue(1);
    const Step steps[] = {
        {1, false, 1},  // below the skipped levels: a loss clears nothing
        {1, true, 1},   // and a win adds nothing
        {2, true, 2}, {3, true, 3}, {4, false, 0}, {4, true, 1},
    };
    // The steps share one customer and one storage, so each expected streak builds on the step
    // before.
    for (const Step& step : steps) {
        storage.LevelIndex.SetValue(step.LevelIndex);
        Customer().LevelFinished(step.Won);
        EXPECT_EQ(storage.WinStreak.Value(), step.Streak) << "level " << step.LevelIndex;
        // Reads the prefs directly to show that the streak is saved at once; -1 would mean that
        // the key was never written.
        EXPECT_EQ(prefs.GetInt("WINSTREAK", -1), step.Streak);
    }
}

TEST_F(LevelEnemyCustomerTest, ThreeCountedWinsMakeTheNextLevelSkilledAndALossUndoesIt) {
    SkilledPlayersOn();
    DVR::DEFEND_PROBABILITY = "0.2";
    // Levels 2, 3 and 4 start with 0, 1 and 2 wins, all below the threshold, and so keep the plain
    // 0.2. After the third win level 5 gets 0.2 + 0.1.
    for (int level = 2; level < 5; ++level) {
        EXPECT_FLOAT_EQ(StartLevel(level).Defend, 0.2f);
        Customer().LevelFinished(true);
    }
    EXPECT_FLOAT_EQ(StartLevel(5).Defend, 0.3f);
    Customer().LevelFinished(false);
    // The loss set the streak to 0. Replaying level 5 does not blur this, because a replay alters
    // only the counter-attack.
    EXPECT_FLOAT_EQ(StartLevel(5).Defend, 0.2f);
}

}  // namespace
}  // namespace cf
