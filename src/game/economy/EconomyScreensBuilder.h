#pragma once

#include "game/economy/EconomyDependencies.h"

namespace cf {

class CoinsSpreaderUI;
class OfflineEarningWindowUI;
class RestartButtonUI;
class RestartMenuUI;
class SceneObject;
class SkipUI;
class WinscreenUI;

// The built level-end screens and play-screen buttons that the composition root hands to the
// canvas's screens.
struct EconomyScreens {
    WinscreenUI& Winscreen;
    OfflineEarningWindowUI& OfflineEarning;
    RestartMenuUI& RestartMenu;
    CoinsSpreaderUI& CoinsSpreader;
    RestartButtonUI& RestartButton;
    SkipUI& SkipButton;
};

// Builds the screens of the level's end: the restart and skip buttons on `playLayer` (hidden),
// and on `windowsLayer` the win screen, the offline-earnings window and the restart menu (closed)
// with the flying coins above them all.
class EconomyScreensBuilder {
public:
    // Canvas units from the canvas's top edge to the lower edge of the restart and skip
    // buttons, the lowest of what the play screen shows along its top.
    static constexpr float PLAY_BUTTONS_BOTTOM = 310.0f;

    EconomyScreensBuilder() = delete;

    static EconomyScreens Build(SceneObject& playLayer, SceneObject& windowsLayer, const EconomyDependencies& d);
};

}  // namespace cf
