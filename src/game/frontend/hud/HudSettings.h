#pragma once

#include <vector>

#include "game/frontend/hud/BonusUiSettings.h"
#include "game/frontend/hud/HudPalette.h"
#include "game/frontend/hud/LoadingCurve.h"
#include "game/map/TeamID.h"

namespace cf {

// The authored values of the menus and the heads-up display (content/hud.json). The defaults
// are the shipped values, used for anything the file leaves out or gets wrong.

struct LoaderSettings {
    float LoadingTimeout = 5.0f;  // real seconds the loading screen waits for the publisher at most
    LoadingCurve Curve;           // elapsed fraction of the timeout -> bar fill
};

// Each image loops from 0 to its end rotation over its duration, for ever. The shines run a
// flash ease, which ends a pass at about 0.298 of the way; with their twelve-fold pattern an
// end rotation of 100.53 degrees makes that a 30-degree step, so the restart can't be seen.
struct GodraysSettings {
    float RaysDuration = 24.0f;        // real seconds per turn of the rays
    float RaysEndRotation = 360.0f;    // degrees
    float ShinesDuration = 3.0f;       // real seconds per pass of the shines
    float ShinesEndRotation = 100.53f; // degrees
};

struct CoinsLabelSettings {
    float PunchScale = 0.25f;    // how far the number swells on a change (fraction of its size)
    float PunchDuration = 0.4f;  // seconds
};

struct BalanceBarSettings {
    double UpdateInterval = 0.2;  // seconds of game time between recounts
    std::vector<TeamID> Teams{TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3};  // left to right
};

struct AdvertSettings {
    float CloseDelay = 5.0f;  // real seconds before the advert can be closed
    // Seconds of growth per unit of the mid-level interstitial's compensation (10 units).
    float InterGrowthFactor = 1.0f;
    // The interstitial countdown counts real time (true) or game time (false).
    bool InterTimerUnscaled = false;
};

struct ConfettiSettings {
    int Pieces = 160;             // paper pieces per Show
    float Lifetime = 4.0f;        // real seconds a piece lives; it fades over the last quarter
    float LaunchSpeed = 2000.0f;  // canvas units per second out of the two cannons
    float Gravity = 540.0f;       // canvas units per second squared
};

struct HudSettings {
    LoaderSettings Loader;
    GodraysSettings Godrays;
    CoinsLabelSettings CoinsLabel;
    BalanceBarSettings BalanceBar;
    AdvertSettings Advert;
    ConfettiSettings Confetti;
    BonusWindowSettings BonusWindow;
    BonusBannerSettings BonusBanner;
    HudPalette Palette;
};

}  // namespace cf
