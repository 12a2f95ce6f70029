#pragma once

#include <glm/vec2.hpp>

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

// A rectangle of the canvas (720 x 1280 units at the reference size) placed from an anchor.
struct CanvasPlace {
    glm::vec2 Anchor{0.5f, 0.5f};    // fractions of the screen, (0, 0) at its bottom left
    glm::vec2 Size{100.0f, 100.0f};  // canvas units
    glm::vec2 Position{0.0f};        // of its middle from the anchor, canvas units, y up
};

// Where the publisher's native adverts show on the canvas.
struct PublisherAdsSettings {
    CanvasPlace PushItem{{1.0f, 0.0f}, {180.0f, 240.0f}, {-112.0f, 560.0f}};  // "mini_video", on the start screen
    CanvasPlace NativeFrame{{0.5f, 0.0f}, {640.0f, 230.0f}, {0.0f, 130.0f}};  // "load_msg", under the windows
};

struct HudSettings {
    LoaderSettings Loader;
    GodraysSettings Godrays;
    CoinsLabelSettings CoinsLabel;
    BalanceBarSettings BalanceBar;
    AdvertSettings Advert;
    ConfettiSettings Confetti;
    PublisherAdsSettings PublisherAds;
    BonusWindowSettings BonusWindow;
    BonusBannerSettings BonusBanner;
    HudPalette Palette;
};

}  // namespace cf
