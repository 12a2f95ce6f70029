/*
 * Lays out the balance bar by adding up the power of each team's units. Counts are kept on the
 * segments themselves: CalculateBalances zeroes and refills them and sums the total, then
 * DrawShares turns them into positions, so the two must run in that order. UpdateBars runs the
 * pair, called at once by SetupFor and then periodically by the routine that Init starts. Colours
 * follow a separate path and do not depend on the counts.
 */
#include "game/units/presentation/UnitsBalanceBarUI.h"

#include "engine/core/Log.h"
#include "engine/loop/Scheduler.h"
#include "game/map/Level.h"
#include "game/map/presentation/CellsColorsScheme.h"
#include "game/map/presentation/TeamMarkPainter.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"

namespace cf {

UnitsBalanceBarUI::UnitsBalanceBarUI(const CellsColorsScheme& colorsScheme, TeamBalanceDictionary parts,
                                     double updateInterval, Scheduler& scheduler)
    : _colorsScheme(colorsScheme), _parts(std::move(parts)), _updateInterval(updateInterval), _scheduler(scheduler) {}

void UnitsBalanceBarUI::Init() {
    if (_initialised) {
        Log::Warning("UnitsBalanceBarUI: Init was called again; the bar keeps its one recount routine");
        return;
    }
    _initialised = true;
    UpdateColors();
    _scheduler.Start(OwnerLifetime(), UpdateRoutine());
}

void UnitsBalanceBarUI::SetupFor(Level& level) {
    UnitDispatcher& dispatcher = level.UnitsContainer();
    _unitsContainer = Handle<UnitDispatcher>(&dispatcher, dispatcher.OwnerLifetime());
    UpdateBars();
}

void UnitsBalanceBarUI::SetTeamMarkers(bool shown) {
    _markers = shown;
    UpdateColors();
}

void UnitsBalanceBarUI::UpdateColors() {
    const TeamPalette palette = _markers ? TeamPalette::Accessible : TeamPalette::Normal;
    for (const auto& [team, part] : _parts.Entries()) {
        BalanceBarPartUI* segment = part.Get();
        if (!segment) continue;
        const Color color = _colorsScheme.GetData(team, palette).UIBarColor;
        segment->SetColor(color);
        segment->ShowMark(_markers, TeamMarkPainter::On(color));
    }
}

Routine UnitsBalanceBarUI::UpdateRoutine() {
    for (;;) {
        co_await WaitSeconds(_updateInterval);
        if (_unitsContainer.Get()) UpdateBars();
    }
}

void UnitsBalanceBarUI::UpdateBars() {
    const UnitDispatcher* dispatcher = _unitsContainer.Get();
    if (!dispatcher) return;
    CalculateBalances(*dispatcher);
    DrawShares();
}

void UnitsBalanceBarUI::CalculateBalances(const UnitDispatcher& dispatcher) {
    for (const auto& [team, part] : _parts.Entries())
        if (BalanceBarPartUI* segment = part.Get()) segment->Count = 0;
    for (const MutantUnit* unit : dispatcher.Mutants()) {
        Handle<BalanceBarPartUI> part;
        // A unit whose team has no segment is left out here and so also from the total, which
        // keeps the drawn shares adding up to the full bar.
        if (!_parts.TryGetValue(unit->Owner(), part)) continue;
        if (BalanceBarPartUI* segment = part.Get()) segment->Count += unit->Power.Value();
    }
    _totalPower = 0;
    for (const auto& [team, part] : _parts.Entries())
        if (const BalanceBarPartUI* segment = part.Get()) _totalPower += segment->Count;
}

void UnitsBalanceBarUI::DrawShares() {
    // Also guards the division below against a total of zero.
    if (_totalPower < 1) {
        // Nothing to share: the player's segment fills the bar, the others stay where they were.
        Handle<BalanceBarPartUI> player;
        if (_parts.TryGetValue(TeamID::Player, player))
            if (BalanceBarPartUI* segment = player.Get()) segment->SetFactor(0.0f, 1.0f);
        return;
    }
    float start = 0.0f;
    // Segments are placed end to end in entry order. Counts of 30, 10, 0 and 0 give the starts 0,
    // 0.75, 1 and 1 with the shares 0.75, 0.25, 0 and 0. A destroyed segment leaves no gap, as its
    // count never entered the total.
    for (const auto& [team, part] : _parts.Entries()) {
        BalanceBarPartUI* segment = part.Get();
        if (!segment) continue;
        const float share = static_cast<float>(segment->Count) / static_cast<float>(_totalPower);
        segment->SetFactor(start, share);
        start += share;
    }
}

}  // namespace cf
