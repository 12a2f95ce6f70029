/*
 * Plays one short battle for each kind of enemy decision and checks what the controller announces.
 * The fixture's constructor switches on the chance for the tested rule before Play builds the
 * level; the test then subscribes, releases the player's order if there is one, and lets time
 * pass. The handler notes the sender's power and the number of log lines at that moment, which
 * proves the sequence: the stack leaves, the line is logged, the decision is announced.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "AiBattleFixture.h"
#include "game/flow/DVR.h"
#include "game/map/MapCellReads.h"
#include "game/units/MutantUnit.h"

namespace cf {
namespace {

// A player's order released before the enemy answers; no attacker: none.
struct ReleasedOrder {
    std::string Attacker;
    std::string Target;
};

// Name serves twice: as the suffix of the test name and as the text ToString must give for the
// kind.
struct DecisionCase {
    const char* Name;
    std::vector<AiCell> Cells;
    bool OwnTurns;  // Enemy_1 takes a turn every second; otherwise its turns never come
    ReleasedOrder Order;
    double Seconds;
    EnemyDecisionKind Kind;
    std::string From;
    std::string To;
    std::string LogWord;  // the kind as the decision line writes it
};

// Each rule of the controller with only its own chance at 1: reactions after fixed delays,
// suicides every 10 s.
class EnemyDecisionsTest : public AiBattleTest, public ::testing::WithParamInterface<DecisionCase> {
protected:
    EnemyDecisionsTest() {
        FixReactionDelays();
        DVR::STOP_ATTACK = "0";
        // A Turn case matches none of the comparisons below, so the reactions and suicides are off
        // and its stack can leave only on the team's own turn.
        const EnemyDecisionKind kind = GetParam().Kind;
        DVR::COUNTER_ATTACK = kind == EnemyDecisionKind::CounterAttack ? "1" : "0";
        DVR::DODGE_PROBABILITY = kind == EnemyDecisionKind::Dodge ? "1" : "0";
        DVR::DEFEND_PROBABILITY = kind == EnemyDecisionKind::Defend ? "1" : "0";
        DVR::SUICIDE_INTERVAL = kind == EnemyDecisionKind::Suicide ? 10.0 : 0.0;
    }

    // Values copied inside the handler, since power and log can change before the test compares
    // them.
    struct Heard {
        EnemyDecisionKind Kind;
        std::string From;
        std::string To;
        int PowerLeftAtHome;      // on the sending cell when the decision is heard
        std::size_t LinesLogged;  // decision lines written by then
    };
};

TEST_P(EnemyDecisionsTest, EverySentStackIsAnnouncedWithItsRuleAndCellsAfterItLeftAndWasLogged) {
    const DecisionCase& c = GetParam();
    const nlohmann::json enemies = {{"Enemy_1", c.OwnTurns ? AiEnemy(1.0f, 1.0f) : AiEnemy(1000, 1000)}};
    Play(AiLevel(c.Cells, enemies));
    std::vector<Heard> heard;
    // Declared after heard, so the subscription is destroyed before the vector its handler writes
    // to.
    auto watch = AI().Decisions().Subscribe([&](const EnemyDecision& decision) {
        heard.push_back(Heard{decision.Kind, MapCellReads::Name(*decision.From), MapCellReads::Name(*decision.To),
                              MapCellReads::CurrentUnit(*decision.From).Value()->Power.Value(), EnemyLines().size()});
    });
    if (!c.Order.Attacker.empty()) Release(c.Order.Attacker, c.Order.Target);
    Advance(c.Seconds);

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Kind, c.Kind);
    EXPECT_STREQ(ToString(heard[0].Kind), std::string(c.Name).c_str());
    EXPECT_EQ(heard[0].From, c.From);
    EXPECT_EQ(heard[0].To, c.To);
    // Zero means the whole stack had already left home when the decision was heard.
    EXPECT_EQ(heard[0].PowerLeftAtHome, 0);
    EXPECT_EQ(heard[0].LinesLogged, 1u);
    EXPECT_EQ(EnemyLines(), std::vector<std::string>{Line(c.LogWord, c.From, c.To)});
}

// Powers are chosen so that the rule just applies. The counter-attacker has 10 against 9; the
// dodger's 8 faces an attack of 10; the defender's 9 and the supporter's 3 together equal the
// attack of 12; the suicide throws 2 at 20. Times end shortly after the fixed delay, such as 1.1 s
// for a wait of 1 s, so a second decision has no time to follow.
INSTANTIATE_TEST_SUITE_P(
    Rules, EnemyDecisionsTest,
    ::testing::Values(
        DecisionCase{"turn", {{"e1", 0, 0, TeamID::Enemy_1, 10}, {"p1", 2, 0, TeamID::Player, 3}}, true, {}, 1.0,
                     EnemyDecisionKind::Turn, "e1", "p1", "TURN"},
        DecisionCase{"counterattack",
                     {{"e1", 0, 0, TeamID::Enemy_1, 10}, {"p1", 2, 0, TeamID::Player, 9}, {"n1", 2, 5, TeamID::None, 1}},
                     false, {"p1", "n1"}, 1.1, EnemyDecisionKind::CounterAttack, "e1", "p1", "COUNTERATTACK"},
        DecisionCase{"dodge",
                     {{"p1", 0, 0, TeamID::Player, 10}, {"e1", 3, 0, TeamID::Enemy_1, 8}, {"e2", 6, 0, TeamID::Enemy_1, 1}},
                     false, {"p1", "e1"}, 0.6, EnemyDecisionKind::Dodge, "e1", "e2", "DODGE"},
        DecisionCase{"defend",
                     {{"p1", 0, 0, TeamID::Player, 12}, {"e1", 3, 0, TeamID::Enemy_1, 9}, {"e2", 6, 0, TeamID::Enemy_1, 3}},
                     false, {"p1", "e1"}, 0.6, EnemyDecisionKind::Defend, "e2", "e1", "DEFEND"},
        DecisionCase{"suicide", {{"e1", 0, 0, TeamID::Enemy_1, 2}, {"p1", 2, 0, TeamID::Player, 20}}, false, {}, 10.1,
                     EnemyDecisionKind::Suicide, "e1", "p1", "SUICIDE"}),
    [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace cf
