/*
 * Turns one frame's battle state into orders. The constructor sums the marching stacks into a
 * per-target traffic table, which the const queries then read together with the live cells. Rescue
 * and conquest both draw on own stacks standing idle, nearest first, adding them until their power
 * covers a forecast of what the target needs; regrouping sends a single full stack forward. Times
 * are seconds, taken as straight-line distance over move speed. Nothing is issued here: the caller
 * picks among the answers and drags the one it wants.
 */
#include "app/battle/BoardLook.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "app/battle/BotBoard.h"
#include "engine/scene/SceneObject.h"
#include "game/control/UnitsPathRaycaster.h"
#include "game/economy/loot/LevelLoot.h"
#include "game/map/Level.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"

namespace cf {

namespace {

// Seconds a fight or a merge adds to a march before the cell changes hands.
constexpr double ARRIVAL_SECONDS = 0.3;
// What taking a cell is worth: an enemy cell also stops the enemy's growth there.
constexpr double ENEMY_CELL_VALUE = 3.0;
constexpr double NEUTRAL_CELL_VALUE = 2.0;
// Loot still lying on a cell: coins, which a person goes for.
constexpr double LOOT_VALUE = 1.5;

// Looks only at the cell object's direct children; loot already taken does not count.
bool HasLootToFind(const MapCell& cell) {
    const SceneObject& object = MapCellReads::Object(cell);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (const auto* loot = object.GetChild(i).GetComponent<LevelLoot>(); loot && !loot->IsLooted()) return true;
    }
    return false;
}

}  // namespace

// The speed has a floor because every travel time divides by it, and it must be set before the
// marches are added, since their arrival times use it too.
BoardLook::BoardLook(const BotBoard& board)
    : _board(board),
      _cells(board.Battle.CellContainer().Cells()),
      _speed(std::max(board.Battle.UnitsContainer().MoveSpeed(), 0.01f)) {
    for (const MutantUnit* unit : board.Battle.UnitsContainer().Mutants()) AddMarch(*unit);
}

std::optional<BotOrder> BoardLook::Rescue() const {
    for (const MapCell* cell : _cells) {
        if (!MapCellReads::IsPlayerCell(*cell)) continue;
        const Traffic& traffic = TrafficTo(*cell);
        if (traffic.Hostile == 0) continue;
        // Strength when the first enemy lands, plus all own stacks on the way. A tie counts as
        // lost: held 10 against 10 asks for 1 more, held 9 against 12 asks for 4.
        const int held = PowerAfter(*cell, traffic.FirstHostile) + traffic.Own;
        if (held > traffic.Hostile) continue;
        const double deadline = traffic.FirstHostile + 1.0;
        // If no group can bring enough in time, the search goes on to the next threatened cell.
        if (auto order = Gather(*cell, traffic.Hostile - held + 1, deadline)) return order;
    }
    return std::nullopt;
}

std::vector<BotOrder> BoardLook::Conquests() const {
    struct Scored {
        BotOrder Order;
        double Score;
    };
    std::vector<Scored> found;
    for (const MapCell* target : _cells) {
        if (MapCellReads::IsPlayerCell(*target)) continue;
        std::vector<const MapCell*> chosen;
        int sum = 0;
        int need = 0;
        double slowest = 0.0;
        // No deadline here: distance lowers the score instead of ruling a sender out.
        for (const MapCell* sender : SendersTo(*target, std::numeric_limits<double>::infinity())) {
            chosen.push_back(sender);
            sum += Power(*sender);
            slowest = std::max(slowest, Travel(*sender, *target));
            // Recomputed for each added sender, because the attack is as late as its slowest stack
            // and the target may grow meanwhile.
            need = Need(*target, slowest);
            if (sum >= need) break;
        }
        // A need of zero or less means own stacks already marching there are enough, so the cell
        // is not attacked twice.
        if (chosen.empty() || need <= 0 || sum < need) continue;
        const bool neutral = MapCellReads::Owner(*target).Value() == TeamID::None;
        const double value = (neutral ? NEUTRAL_CELL_VALUE : ENEMY_CELL_VALUE) +
                             (HasLootToFind(*target) ? LOOT_VALUE : 0.0);
        // With defence 10 and 3 seconds of travel, a neutral cell needs 11 and scores 2 / (11 + 6
        // + 2) = 0.11; an enemy cell needs 13 and scores 3 / (13 + 6 + 2) = 0.14, so it goes
        // first.
        found.push_back({BotOrder{std::move(chosen), target}, value / (need + 2.0 * slowest + 2.0)});
    }
    // Stable: of two equal scores the cell first in map order comes first, as a walk finds it.
    std::stable_sort(found.begin(), found.end(), [](const Scored& a, const Scored& b) { return a.Score > b.Score; });
    std::vector<BotOrder> orders;
    orders.reserve(found.size());
    for (Scored& scored : found) orders.push_back(std::move(scored.Order));
    return orders;
}

std::optional<BotOrder> BoardLook::Regroup() const {
    const MapCell* front = FrontCell();
    if (!front) return std::nullopt;
    for (const MapCell* cell : Senders()) {
        // Only a stack at its cap moves, as one below it would give up growth by leaving.
        if (cell == front || Power(*cell) < MapCellReads::CurrentRules(*cell).MaxPower || !IsFree(*cell, *front))
            continue;
        return BotOrder{{cell}, front};
    }
    return std::nullopt;
}

// Own stacks are tested first, so Own holds both reinforcements and attacks. Enemy stacks heading
// for a neutral cell or another enemy team's cell are left out.
void BoardLook::AddMarch(const MutantUnit& unit) {
    const MapCell* target = unit.AttackTargetCell();
    if (!target || (unit.State() != UnitState::Move && unit.State() != UnitState::Wait)) return;
    Traffic& traffic = _traffic[target];
    const int power = unit.Power.Value();
    const TeamID owner = MapCellReads::Owner(*target).Value();
    if (unit.Owner() == TeamID::Player) {
        traffic.Own += power;
    } else if (unit.Owner() == owner) {
        traffic.Friendly += power;
    } else if (owner == TeamID::Player) {
        traffic.Hostile += power;
        const double arrival = glm::distance(unit.Object().Position(), MapCellReads::Position(*target)) / _speed;
        traffic.FirstHostile = std::min(traffic.FirstHostile, arrival);
    }
}

const BoardLook::Traffic& BoardLook::TrafficTo(const MapCell& cell) const {
    // One shared empty entry stands for cells without traffic, so a lookup never inserts; its
    // first hostile arrival is infinity.
    static const Traffic NONE;
    const auto found = _traffic.find(&cell);
    return found == _traffic.end() ? NONE : found->second;
}

// The cell must hold a unit, as the pointer is used unchecked.
int BoardLook::Power(const MapCell& cell) { return MapCellReads::CurrentUnit(cell).Value()->Power.Value(); }

double BoardLook::Travel(const MapCell& from, const MapCell& to) const {
    return glm::distance(MapCellReads::Position(from), MapCellReads::Position(to)) / _speed + ARRIVAL_SECONDS;
}

bool BoardLook::IsFree(const MapCell& from, const MapCell& to) const { return _board.Paths.IsPathFree(from, to); }

// The cell's stack after `seconds` more of its owner's growth (a busy stack does not grow).
int BoardLook::PowerAfter(const MapCell& cell, double seconds) const {
    const MutantUnit& unit = *MapCellReads::CurrentUnit(cell).Value();
    const int power = unit.Power.Value();
    const CellRulesData& rules = MapCellReads::CurrentRules(cell);
    // A stack already above the cap is returned as it is; the minimum below would cut it down.
    if (unit.State() != UnitState::Defend || power >= rules.MaxPower || rules.GrowthPower <= 0) return power;
    // Only whole ticks count: power 8 growing by 1 every 0.5 seconds gives 3 ticks in 1.7 seconds,
    // so 11, unless the cap is lower. The floor on the interval prevents division by zero.
    const double ticks = std::floor(seconds / std::max(MapCellReads::GrowthInterval(cell), 0.05f));
    return static_cast<int>(std::min<double>(power + ticks * rules.GrowthPower, rules.MaxPower));
}

// What the attack on `target` must bring when its slowest stack needs `seconds`.
int BoardLook::Need(const MapCell& target, double seconds) const {
    const Traffic& traffic = TrafficTo(target);
    const int defence = PowerAfter(target, seconds) + traffic.Friendly - traffic.Own;
    const bool enemy = MapCellReads::Owner(target).Value() != TeamID::None;
    // One more than the defence takes a neutral cell. An enemy cell gets a margin that grows with
    // its size, in whole numbers: defence 20 needs 20 + 2 + 2 = 24.
    return defence + (enemy ? 2 + defence / 8 : 1);
}

// Own stacks free to leave: standing home, not empty, not about to be attacked.
std::vector<const MapCell*> BoardLook::Senders() const {
    std::vector<const MapCell*> senders;
    for (const MapCell* cell : _cells) {
        if (!MapCellReads::IsPlayerCell(*cell) || TrafficTo(*cell).Hostile > 0) continue;
        const MutantUnit& unit = *MapCellReads::CurrentUnit(*cell).Value();
        if (unit.State() == UnitState::Defend && unit.Power.Value() > 0) senders.push_back(cell);
    }
    return senders;
}

// Senders with a free path to `target` that get there within `deadline` seconds, nearest first.
std::vector<const MapCell*> BoardLook::SendersTo(const MapCell& target, double deadline) const {
    std::vector<const MapCell*> senders;
    for (const MapCell* cell : Senders())
        if (cell != &target && Travel(*cell, target) <= deadline && IsFree(*cell, target)) senders.push_back(cell);
    // Stable, so equally distant senders stay in map order and the same board gives the same
    // order.
    std::stable_sort(senders.begin(), senders.end(), [&](const MapCell* a, const MapCell* b) {
        return Travel(*a, target) < Travel(*b, target);
    });
    return senders;
}

// The nearest senders that bring `power` to `target` in time; none when they can't.
std::optional<BotOrder> BoardLook::Gather(const MapCell& target, int power, double deadline) const {
    BotOrder order{{}, &target};
    int sum = 0;
    for (const MapCell* sender : SendersTo(target, deadline)) {
        order.Attackers.push_back(sender);
        sum += Power(*sender);
        if (sum >= power) return order;
    }
    // All senders together fall short, so none are sent rather than wasting a partial group.
    return std::nullopt;
}

// The own cell nearest to a cell the player does not own.
const MapCell* BoardLook::FrontCell() const {
    // Stays null when the player owns no cell or every cell, and Regroup() then gives nothing. The
    // strict comparison below keeps the first of equal distances in map order.
    const MapCell* front = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (const MapCell* own : _cells) {
        if (!MapCellReads::IsPlayerCell(*own)) continue;
        for (const MapCell* other : _cells) {
            if (MapCellReads::IsPlayerCell(*other)) continue;
            const float distance = glm::distance(MapCellReads::Position(*own), MapCellReads::Position(*other));
            if (distance < nearest) {
                nearest = distance;
                front = own;
            }
        }
    }
    return front;
}

}  // namespace cf
