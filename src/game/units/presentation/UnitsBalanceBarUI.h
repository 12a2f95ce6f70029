#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "game/units/presentation/TeamBalanceDictionary.h"

namespace cf {

class CellsColorsScheme;
class Level;
class Scheduler;
class UnitDispatcher;

// The horizontal bar that shows how the level's troops are shared among the teams: one segment
// per shown team, side by side, each as wide as its team's share of every live stack, marching
// or defending. With the team markers on, each segment wears its team's accessible colour and
// carries its team's mark.
//
// Lifetime: on the bar's object, with its segments below it; built once by the interface and
// kept for the whole run. The recount routine runs on game time for as long as the object
// lives; the level it counts is held by a handle, so a discarded level is simply no longer
// counted. The colour scheme and the scheduler must outlive the bar.
class UnitsBalanceBarUI : public Component {
public:
    // `updateInterval`: seconds of game time between recounts (above 0).
    UnitsBalanceBarUI(const CellsColorsScheme& colorsScheme, TeamBalanceDictionary parts, double updateInterval,
                      Scheduler& scheduler);

    // Once, at start-up: colours the segments and starts the periodic recount.
    void Init();
    // For every built level: counts its stacks from now on, starting at once.
    void SetupFor(Level& level);

    // Recounts the current level's stacks and lays the segments out by their shares.
    void UpdateBars();
    // The team markers: the accessible palette and every segment's team mark; off at first.
    void SetTeamMarkers(bool shown);
    bool TeamMarkers() const { return _markers; }

    const TeamBalanceDictionary& Parts() const { return _parts; }
    std::int32_t TotalPower() const { return _totalPower; }

    // Built by code with its segments; not copied with templates.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void UpdateColors();
    Routine UpdateRoutine();
    void CalculateBalances(const UnitDispatcher& dispatcher);
    void DrawShares();

    const CellsColorsScheme& _colorsScheme;
    TeamBalanceDictionary _parts;
    double _updateInterval;  // seconds of game time
    Handle<UnitDispatcher> _unitsContainer;
    std::int32_t _totalPower = 0;
    Scheduler& _scheduler;
    bool _initialised = false;
    bool _markers = false;
};

}  // namespace cf
