/*
 * Works out what an order would leave on its target. Of reads the selection and the map, turning
 * each attacker that can march into a power and a travel time and the target into a
 * PreviewDefence. Predict then plays the arrivals through in time order on those plain numbers,
 * without touching the map, and Text formats the result.
 */
#include "game/control/OutcomePreview.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/control/SelectionData.h"
#include "game/map/MapCellReads.h"
#include "game/map/TroopCount.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"
#include "game/units/UnitState.h"

namespace cf {

namespace {

// Converting a float too large for the integer type is undefined, so TicksWithin clamps to this
// first.
constexpr float MAX_TICKS = 1.0e6f;  // far more than any cap needs; keeps the conversion defined

std::int32_t TicksWithin(float seconds, float period) {
    // Written as negated comparisons so that NaN also gives 0. Otherwise 5 seconds with a period
    // of 2 give 2 ticks.
    if (!(period > 0.0f) || !(seconds > 0.0f)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::floor(seconds / period), 0.0f, MAX_TICKS));
}

std::int32_t Grown(std::int32_t power, std::int32_t ticks, const PreviewDefence& defence) {
    // A stack already at or above the cap is returned as it is; the min below would cut it down to
    // MaxPower.
    if (ticks <= 0 || power >= defence.MaxPower) return power;
    // Computed in 64 bits, since a large tick count times GrowthPower can exceed 32 bits before
    // the cap is applied.
    const std::int64_t grown = static_cast<std::int64_t>(power) +
                               static_cast<std::int64_t>(ticks) * static_cast<std::int64_t>(defence.GrowthPower);
    return static_cast<std::int32_t>(std::min<std::int64_t>(grown, defence.MaxPower));
}

glm::vec3 StackPosition(const MapCell& cell) {
    const MutantUnit* unit = MapCellReads::CurrentUnit(cell).Value();
    return unit ? unit->OwnerPosition() : MapCellReads::Position(cell);
}

}  // namespace

PreviewOutcome OutcomePreview::Predict(const PreviewDefence& defence, std::span<PreviewMarch> marches) {
    // Reorders the caller's span in place; marches that arrive together keep the order they were
    // given in.
    std::stable_sort(marches.begin(), marches.end(),
                     [](const PreviewMarch& a, const PreviewMarch& b) { return a.Seconds < b.Seconds; });
    bool players = defence.Friendly;
    bool growing = true;
    std::int32_t power = defence.Power;
    std::int32_t ticksCounted = 0;
    for (const PreviewMarch& march : marches) {
        if (growing) {
            // Ticks are counted from the release, so only those since the previous arrival are
            // added. Power 10 growing by 1 every 2 seconds, attacked by 5 at 3 s and 8 at 5 s: 10
            // + 1 - 5 = 6, then 6 + 1 = 7, and 8 beats 7, leaving the player 1.
            const std::int32_t ticks = TicksWithin(march.Seconds, defence.GrowthPeriod);
            power = Grown(power, ticks - ticksCounted, defence);
            ticksCounted = std::max(ticks, ticksCounted);
        }
        if (players) {
            power = AddTroops(power, march.Power);
        } else if (march.Power > power) {
            // Only the attackers' surplus stays. The comparison above is strict, so equal powers
            // go to the last branch and leave the defender 0.
            power = AddTroops(march.Power, -power);
            players = true;
            // The taken cell's timer starts again with the player's period, not known here.
            growing = false;
        } else {
            power = AddTroops(power, -march.Power);
        }
    }
    return {players, power};
}

std::optional<PreviewOutcome> OutcomePreview::Of(const SelectionData& data, float moveSpeed,
                                                 std::vector<PreviewMarch>& marches) {
    marches.clear();
    const MapCell* target = data.Target.Value();
    if (!target) return std::nullopt;
    const glm::vec3 destination = StackPosition(*target);
    for (const MapCellPathData& path : data.GetCellPathes()) {
        const MapCell* cell = path.Cell;
        // Leaves out the target itself, blocked paths and cells that are no longer the player's.
        if (!path.IsValid || !cell || cell == target || !MapCellReads::IsPlayerCell(*cell)) continue;
        const MutantUnit* unit = MapCellReads::CurrentUnit(*cell).Value();
        if (!unit || unit->State() != UnitState::Defend || unit->Power.Value() <= 0) continue;
        // A march ends ARRIVAL_RADIUS short of the destination, so that stretch takes no time; a
        // stack already within it arrives at 0 seconds rather than at a negative time.
        const float distance = std::max(0.0f, glm::distance(unit->OwnerPosition(), destination) -
                                                  UnitDispatcher::ARRIVAL_RADIUS);
        marches.push_back({unit->Power.Value(), moveSpeed > 0.0f ? distance / moveSpeed : 0.0f});
    }
    if (marches.empty()) return std::nullopt;
    const MutantUnit* defender = MapCellReads::CurrentUnit(*target).Value();
    const CellRulesData& rules = MapCellReads::CurrentRules(*target);
    // An interval of 0 makes TicksWithin return 0, which keeps a cell that is not counting at its
    // present power.
    const float interval = MapCellReads::IsCounting(*target) ? MapCellReads::GrowthInterval(*target) : 0.0f;
    const PreviewDefence defence{MapCellReads::IsPlayerCell(*target), defender ? defender->Power.Value() : 0,
                                 rules.GrowthPower, rules.MaxPower, interval};
    return Predict(defence, marches);
}

std::string OutcomePreview::Text(const PreviewOutcome& outcome) {
    if (outcome.Captured) return "+" + std::to_string(outcome.Left);
    if (outcome.Left == 0) return "0";
    return "\xE2\x88\x92" + std::to_string(outcome.Left);  // the minus sign, as wide as the plus
}

}  // namespace cf
