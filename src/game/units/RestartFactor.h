#pragma once

namespace cf {

class GameStorage;
class RestartGrowFactorConfig;

// Counts the player's restarts in the saved RestartGrowFactor and turns the count into the
// factor a paid restart grants. The config and the storage must outlive it.
class RestartFactor {
public:
    RestartFactor(const RestartGrowFactorConfig& config, GameStorage& gameStorage)
        : _config(config), _gameStorage(gameStorage) {}

    float GetCurrentGrowFactor() const;
    // One more restart, up to the table's MaxCount (saved at once).
    void Count();

private:
    const RestartGrowFactorConfig& _config;
    GameStorage& _gameStorage;
};

}  // namespace cf
