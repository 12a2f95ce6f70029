#pragma once

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"

namespace cf {

class GameStorage;
class MapCell;
class UpgradeStatLevelsConfig;

// The growth period of a cell: the owner's interval, shortened for the player by the troop
// growth upgrade and scaled by the boost trait, then by the remote growth factor for everyone.
// One for the game (inside LevelCustomer); the storage and the table must outlive it.
class GrowthSpeedCustomer {
public:
    static constexpr float MINIMUM_INTERVAL = 0.05f;  // seconds; no period is shorter

    GrowthSpeedCustomer(const GameStorage& gameStorage, const UpgradeStatLevelsConfig& growthSpeedConfig);
    GrowthSpeedCustomer(const GrowthSpeedCustomer&) = delete;
    GrowthSpeedCustomer& operator=(const GrowthSpeedCustomer&) = delete;

    // Seconds between two growth ticks of `cell` now.
    float GetGrowthSpeed(const MapCell& cell) const;

    float GrowthTraitFactor() const { return _growthTraitFactor; }
    // Sets the factor on the player's periods and announces Changed, also for an unchanged value.
    void SetGrowthTraitFactor(float factor);
    void ResetGrowthTraitFactor() { SetGrowthTraitFactor(1.0f); }

    // Every running growth timer restarts on it.
    Observable<const GrowthSpeedCustomer*> Changed() const { return _changed.AsObservable(); }

private:
    const GameStorage& _gameStorage;
    const UpgradeStatLevelsConfig& _growthSpeedConfig;
    float _growthTraitFactor = 1.0f;
    Subject<const GrowthSpeedCustomer*> _changed;
};

}  // namespace cf
