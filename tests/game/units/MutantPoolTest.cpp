#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "game/fixtures/BattleFixture.h"
#include "game/map/Level.h"
#include "game/units/MutantFactory.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"

namespace cf {
namespace {

using testing::Arena;
using testing::BattleTest;

struct MutantPoolTest : BattleTest {
    // A player's stack of 2 sent into an enemy's 5 beside it: it dies at the fight.
    MutantUnit& SendToDie() {
        Build(Arena(0.0f, {{"origin", "Player", 2, -20, 0}, {"target", "Enemy_1", 5, 0, 0}, {"spare", "Player", 3, 0, 20}}));
        MutantUnit& attacker = UnitOn("origin");
        Attack("origin", "target");
        attacker.Object().SetPosition({1.0f, 0.0f, 0.0f});
        return attacker;
    }
    const SceneObject* PlayerTemplate() const { return mutants.GetTemplate(TeamID::Player); }
    MutantFactory& Factory() { return CurrentLevel().MutantFactory(); }
};

TEST_F(MutantPoolTest, AStackRemovedDeadIsTheNextStackOfItsTemplateAndStartsAsANewOne) {
    MutantUnit& attacker = SendToDie();
    const Handle<MutantUnit> earlier(&attacker, attacker.Object().GetLifetime());
    Frames(16 + 30 + 1);
    EXPECT_EQ(earlier.Get(), nullptr) << "nothing of its earlier use reaches it";
    EXPECT_FALSE(attacker.Object().IsDestroyed());
    EXPECT_FALSE(attacker.Object().ActiveSelf());
    EXPECT_EQ(Factory().IdleCount(PlayerTemplate()), 1u);

    // The spare cell sends its stack: the cell's new stack is the one back from the pool.
    Attack("spare", "target");
    MutantUnit& fresh = UnitOn("spare");
    EXPECT_EQ(&fresh, &attacker);
    EXPECT_EQ(Factory().IdleCount(PlayerTemplate()), 0u);
    EXPECT_TRUE(fresh.Object().ActiveSelf());
    EXPECT_EQ(fresh.Owner(), TeamID::Player);
    EXPECT_EQ(fresh.Power.Value(), 0);
    EXPECT_EQ(fresh.State(), UnitState::Defend);
    EXPECT_EQ(fresh.OwnCell(), &Cell("spare"));
    EXPECT_EQ(fresh.AttackTargetCell(), nullptr);
    EXPECT_EQ(fresh.Object().LocalScale(), PlayerTemplate()->LocalScale());
    EXPECT_EQ(std::count(Dispatcher().Mutants().begin(), Dispatcher().Mutants().end(), &fresh), 1);
}

// What a stack had under way when it went back never reaches its next use.
TEST_F(MutantPoolTest, TimersOfTheEarlierUseEndWhenTheStackGoesBack) {
    Build(Arena(0.0f, {{"home", "Player", 5, 0, 0}, {"camp", "Enemy_1", 5, 10, 0}}));
    MutantUnit& unit = UnitOn("home");
    ASSERT_TRUE(unit.IsPooled());
    bool attacked = false;
    unit.PlayAttack(UnitOn("camp"), [&] { attacked = true; });
    unit.PutBack();
    unit.PutBack();  // once per pull: the second does nothing
    EXPECT_EQ(Factory().IdleCount(PlayerTemplate()), 1u);
    RunFor(1.0);
    EXPECT_FALSE(attacked);
    EXPECT_EQ(unit.State(), UnitState::Defend);
    EXPECT_EQ(unit.Owner(), TeamID::None);
}

// Another team's stacks, and the stacks of another skin, come from pools of their own.
TEST_F(MutantPoolTest, StacksOfAnotherTemplateNeverComeFromThePool) {
    Build(Arena(0.0f, {{"home", "Player", 5, 0, 0}, {"camp", "Enemy_1", 5, 10, 0}}));
    MutantUnit& enemy = UnitOn("camp");
    enemy.PutBack();
    MutantUnit& made = Factory().CreateMutant(TeamID::Player);
    EXPECT_NE(&made, &enemy);
    EXPECT_EQ(Factory().IdleCount(mutants.GetTemplate(TeamID::Enemy_1)), 1u);
    EXPECT_EQ(&Factory().CreateMutant(TeamID::Enemy_1), &enemy);
}

}  // namespace
}  // namespace cf
