/*
 * Sends taps on cells, on the bonus window and on map bonuses through one path, BonusTapHandler,
 * which asks for a rewarded advert and takes the bonus only on success. LevelBonusesChanged
 * connects each new level's bonus set to the window, which shows its offers and closes when one
 * goes off offer.
 */
#include "game/bonuses/BonusExecutor.h"

#include "game/analytics/LevelAnalytic.h"
#include "game/bonuses/BaseBonusConfig.h"
#include "game/bonuses/BaseBonusView.h"
#include "game/bonuses/IBonusWindow.h"
#include "game/bonuses/LevelBonuses.h"
#include "game/control/CellsSelector.h"
#include "game/map/MapCellReads.h"

namespace cf {

BonusExecutor::BonusExecutor(CellsSelector& selector, LevelAnalytic& analytic) : _selector(selector), _analytic(analytic) {
    _selector.CellTap()
        .Subscribe([this](MapCell* const& cell) {
            if (cell) BonusTapHandler(MapCellReads::CurrentBonus(*cell));
        })
        .AddTo(_lifetime);
}

void BonusExecutor::SetWindow(IBonusWindow& window) {
    _windowUI = &window;
    // These subscriptions are tied to the executor, not to a level, and look up the current set
    // when they fire, so one call serves later levels too. A repeated call with the same window
    // would handle its events twice.
    window.Clicked()
        .Subscribe([this](const Unit&) {
            if (LevelBonuses* bonuses = CurrentBonuses()) BonusTapHandler(bonuses->CurrentBonus());
        })
        .AddTo(_lifetime);
    window.TimerOver()
        .Subscribe([this](const Unit&) {
            if (LevelBonuses* bonuses = CurrentBonuses()) {
                if (BaseBonusView* current = bonuses->CurrentBonus()) current->Deactivate();
            }
            if (_windowUI) _windowUI->Close();
        })
        .AddTo(_lifetime);
}

void BonusExecutor::LevelBonusesChanged(ILevelBonuses* levelBonuses) {
    auto* bonuses = dynamic_cast<LevelBonuses*>(levelBonuses);
    // Null or another kind of set empties the handle, so window taps find no bonus until the next
    // set comes.
    _currentBonuses = bonuses ? Handle<LevelBonuses>(bonuses, bonuses->OwnerLifetime()) : Handle<LevelBonuses>();
    if (!bonuses) return;
    // The subscriptions end with the level, which keeps the captured bonuses pointer valid. They
    // also capture this, so the token covers an executor that goes before the level.
    Lifetime& levelLifetime = bonuses->OwnerLifetime();
    const LifetimeToken alive = _lifetime.Token();
    bonuses->BonusSpawned()
        .Subscribe([this, alive, bonuses](const SpawnedBonus& spawned) {
            if (!alive.IsAlive()) return;
            if (!spawned.Config->DontShowOnUI() && _windowUI) _windowUI->ShowBonus(*spawned.Config, bonuses->BonusDuration());
        })
        .AddTo(levelLifetime);
    bonuses->TraitSpawned()
        .Subscribe([this, alive, bonuses](const SpawnedBonus& spawned) {
            if (alive.IsAlive() && _windowUI) _windowUI->ShowTrait(*spawned.Config, bonuses->TraitDuration());
        })
        .AddTo(levelLifetime);
    bonuses->BonusClicked()
        .Subscribe([this, alive](BaseBonusView* const& view) {
            if (alive.IsAlive()) BonusTapHandler(view);
        })
        .AddTo(levelLifetime);
    bonuses->BonusDeactivated()
        .Subscribe([this, alive](BaseBonusView* const&) {
            if (alive.IsAlive() && _windowUI) _windowUI->Close();
        })
        .AddTo(levelLifetime);
}

void BonusExecutor::BonusTapHandler(BaseBonusView* bonus) {
    if (!bonus || !bonus->IsActive().Value()) return;
    const std::string_view placement = bonus->Type() == BonusType::Multiply ? GROWTH_PLACEMENT : BONUS_PLACEMENT;
    Handle<BaseBonusView> tapped(bonus, bonus->OwnerLifetime());
    const LifetimeToken alive = _lifetime.Token();
    ZLAdsManager::showRewarded(placement, [this, alive, tapped](bool success) {
        BaseBonusView* view = tapped.Get();
        // The offer may expire or its level end while the advert runs, so the checks are repeated;
        // a late success then takes and counts nothing.
        if (!success || !alive.IsAlive() || !view || !view->IsActive().Value()) return;
        if (_windowUI) _windowUI->Close();
        // Read before Take, since the view destroys itself once its effect is over.
        const BonusType type = view->Type();
        view->Take();
        _analytic.TrackBonus(type);
    });
}

}  // namespace cf
