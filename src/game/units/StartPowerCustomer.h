#pragma once

namespace cf {

class GameStorage;
class Level;
class UpgradeStatLevelsConfig;

// The start-power upgrade: extra troops on every player cell at level start. The storage and
// the table must outlive it.
class StartPowerCustomer {
public:
    StartPowerCustomer(const GameStorage& gameStorage, const UpgradeStatLevelsConfig& startPowerConfig);

    // The troops the current upgrade level adds (its value truncated toward zero).
    int Bonus() const;
    // Adds Bonus() to the stack of every player cell of `level`.
    void Apply(Level& level) const;
    // Shows the upgrade on every player cell: the cell's bonus effect and its stack's punch.
    void PlayUpgradeVFX(Level& level) const;

private:
    const GameStorage& _gameStorage;
    const UpgradeStatLevelsConfig& _startPowerConfig;
};

}  // namespace cf
