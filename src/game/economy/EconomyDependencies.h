#pragma once

#include "game/economy/EconomySettings.h"
#include "game/economy/OfflineEarningCalculator.h"
#include "game/frontend/hud/HudServices.h"
#include "game/frontend/hud/HudSettings.h"

namespace cf {

class CellsColorsScheme;
class GameStorage;
class IHudAdsBridge;
class LevelAnalytic;
class RestartFactor;
class Time;
class UiRect;

// What the level-end screens are built from; every reference must outlive the screens.
struct EconomyDependencies {
    HudServices Services;
    Time& Clocks;            // the restart menu holds the game still
    const HudSettings& Hud;  // the palette and the god rays
    const EconomySettings& Settings;
    const CellsColorsScheme& Colors;  // the player's colour on the progress map
    GameStorage& Storage;
    RestartFactor& Restart;
    LevelAnalytic& Analytic;
    IHudAdsBridge& Ads;         // the native ad frame
    const UiRect& CoinCounter;  // where the flying coins land
    OfflineEarningCalculator::Clock UtcNow = [] { return std::chrono::system_clock::now(); };
};

}  // namespace cf
