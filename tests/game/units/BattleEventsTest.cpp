/*
 * Writes each battle event as a line of text and compares the whole list with what a small battle
 * should announce. The fixture subscribes to the five event streams in its constructor, before a
 * test builds its level, so nothing announced from then on escapes the list. The parameterized
 * test builds an arena, gives its orders together and lets the battle run out. As complete lists
 * are compared, a repeated, absent or misplaced event fails the case just as a wrong number does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/CompositeDisposable.h"
#include "game/fixtures/BattleFixture.h"
#include "game/map/MapCell.h"
#include "game/map/TeamIDExtensions.h"
#include "game/units/BattleEvents.h"
#include "game/units/MutantUnit.h"

namespace cf {
namespace {

using testing::Arena;
using testing::ArenaCell;
using testing::BattleTest;

// A fight on the way happens at no cell and carries null here, which prints as "-".
std::string Name(const MapCell* cell) { return cell ? cell->Name() : "-"; }
std::string Team(TeamID team) { return TeamIDExtensions::Name(team); }

// Every battle event as one line, in the order they came.
struct EventsTest : BattleTest {
    EventsTest() {
        events.Captured()
            .Subscribe([this](const CellCaptured& e) {
                Lines.push_back(fmt::format("captured {} {}>{} {}", Name(e.Cell), Team(e.OldOwner), Team(e.NewOwner), e.Power));
            })
            .AddTo(_subscriptions);
        events.Merged()
            .Subscribe([this](const StacksMerged& e) {
                Lines.push_back(fmt::format("merged {} {} +{} ={}", Name(e.Cell), Team(e.Team), e.Arrived, e.Power));
            })
            .AddTo(_subscriptions);
        events.Fought()
            .Subscribe([this](const StacksFought& e) {
                // The line gives attacker and defender with their powers from before the fight,
                // then the winner and what it has left.
                Lines.push_back(fmt::format("fought {} {} {} {} {} -> {} {}", Name(e.Cell), Team(e.Attacker),
                                            e.AttackerPower, Team(e.Defender), e.DefenderPower, Team(e.Winner), e.Left));
            })
            .AddTo(_subscriptions);
        events.Sent()
            .Subscribe([this](const StackSent& e) {
                Lines.push_back(fmt::format("sent {}>{} {} {}", Name(e.From), Name(e.To), Team(e.Team), e.Power));
            })
            .AddTo(_subscriptions);
        events.Grown()
            .Subscribe([this](const CellGrown& e) {
                Lines.push_back(fmt::format("grown {} {} +{} ={}", Name(e.Cell), Team(e.Team), e.Added, e.Power));
            })
            .AddTo(_subscriptions);
    }

    // Declared before `_subscriptions` and therefore destroyed after it, as the callbacks write
    // here through `this`.
    std::vector<std::string> Lines;

private:
    CompositeDisposable _subscriptions;
};

struct Order {
    std::string From;
    std::string To;
};

struct EventsCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    std::vector<ArenaCell> Cells;
    std::vector<Order> Orders;  // given together at the start
    std::vector<std::string> Expected;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second Test base
// beside the one from the fixture.
class BattleEventOrder : public EventsTest, public ::testing::WithParamInterface<EventsCase> {};

TEST_P(BattleEventOrder, EachOutcomeIsAnnouncedOnceWithItsTeamsAndPowers) {
    const EventsCase& c = GetParam();
    Build(Arena(6.0f, c.Cells));
    // No frame runs between the orders, so opposing stacks set out together.
    for (const Order& order : c.Orders) Cell(order.From).Attack(Cell(order.To));
    // At 6 units per second the longest way, 12 units, takes 2 s; the rest leaves time for the
    // fights and shows that nothing more is announced.
    RunFor(5.0);
    EXPECT_EQ(Lines, c.Expected);
}

// In MeetingOnTheWay 9 against 4 leaves 5, which walks on, beats the stack of 0 left at "camp" and
// captures it with 5. Equal stacks on the way both die, with None as winner, while at a cell 10
// against 10 leaves the defender there with 0. A stack of 0 is not sent, so that case expects no
// line.
INSTANTIATE_TEST_SUITE_P(
    Battles, BattleEventOrder,
    ::testing::Values(
        EventsCase{"Capture",
                   {{"home", "Player", 11, 0.0f}, {"camp", "None", 10, 6.0f}},
                   {{"home", "camp"}},
                   {"sent home>camp Player 11", "fought camp Player 11 None 10 -> Player 1",
                    "captured camp None>Player 1"}},
        EventsCase{"DefenderHolds",
                   {{"home", "Player", 10, 0.0f}, {"camp", "Enemy_1", 10, 6.0f}},
                   {{"home", "camp"}},
                   {"sent home>camp Player 10", "fought camp Player 10 Enemy_1 10 -> Enemy_1 0"}},
        EventsCase{"Merge",
                   {{"home", "Player", 5, 0.0f}, {"camp", "Player", 3, 6.0f}},
                   {{"home", "camp"}},
                   {"sent home>camp Player 5", "merged camp Player +5 =8"}},
        EventsCase{"MeetingOnTheWay",
                   {{"home", "Player", 9, 0.0f}, {"camp", "Enemy_1", 4, 12.0f}},
                   {{"home", "camp"}, {"camp", "home"}},
                   {"sent home>camp Player 9", "sent camp>home Enemy_1 4", "fought - Enemy_1 4 Player 9 -> Player 5",
                    "fought camp Player 5 Enemy_1 0 -> Player 5", "captured camp Enemy_1>Player 5"}},
        EventsCase{"EqualMeetingKillsBoth",
                   {{"home", "Player", 7, 0.0f}, {"camp", "Enemy_1", 7, 12.0f}},
                   {{"home", "camp"}, {"camp", "home"}},
                   {"sent home>camp Player 7", "sent camp>home Enemy_1 7", "fought - Enemy_1 7 Player 7 -> None 0"}},
        EventsCase{"NothingToSend", {{"home", "Player", 0, 0.0f}, {"camp", "None", 1, 6.0f}}, {{"home", "camp"}}, {}}),
    [](const ::testing::TestParamInfo<EventsCase>& param) { return std::string(param.param.Name); });

TEST_F(EventsTest, GrowthIsAnnouncedTickByTickUpToTheCapAndNotBeyond) {
    // One troop per 0.5 s up to a cap of 3: from 1 the stack reaches 2 and then 3 within the first
    // second, and the other two seconds must stay silent.
    Build(Arena(0.0f, {{"home", "Player", 1, 0.0f}}, CellRulesData{0.5f, 1, 3}));
    RunFor(3.0);
    EXPECT_EQ(Lines, (std::vector<std::string>{"grown home Player +1 =2", "grown home Player +1 =3"}));
    Lines.clear();
    UnitOn("home").Power.SetValue(0);
    // A lump of 1.0 is worth two intervals of 0.5, so 2 troops arrive in one event instead of two
    // events of 1.
    Cell("home").GrowthBy(1.0f);
    EXPECT_EQ(Lines, std::vector<std::string>{"grown home Player +2 =2"}) << "the lump growth is one event";
}

}  // namespace
}  // namespace cf
