#pragma once

#include "game/frontend/hud/HudServices.h"
#include "game/frontend/hud/HudSettings.h"

namespace cf {

class AdOverlayUI;
class CellsColorsScheme;
class CoinsLabelUI;
class ConfettiVFX;
class GameStorage;
class GodraysUI;
class IAdProvider;
class IHudAdsBridge;
class LevelLabelUI;
class LocalStore;
class PurchaseOverlayUI;
class MainCanvas;
class MenuSettingsWindowUI;
class SceneObject;

namespace Zl {
class CoreManager;
class PayManager;
}

// What the heads-up display is built from; every reference must outlive the interface.
struct HudDependencies {
    HudServices Services;
    const HudSettings& Settings;
    GameStorage& Storage;
    const CellsColorsScheme& Colors;
    Zl::CoreManager& Core;
    IHudAdsBridge& Ads;
    IAdProvider* AdProvider = nullptr;  // the simulated adverts' provider; null: no advert overlay
    LocalStore* Store = nullptr;        // the simulated store; null: no purchase confirmation
    Zl::PayManager* Pay = nullptr;      // the more-games page of oppo channels; null: no such button
};

// The pieces of the built heads-up display that the composition root hands on.
struct Hud {
    MainCanvas& Canvas;  // on the canvas object: tap-to-start, balance bar, menu button
    LevelLabelUI& LevelLabel;
    CoinsLabelUI& CoinsLabel;
    MenuSettingsWindowUI& SettingsWindow;
    GodraysUI& Godrays;     // inactive until a reward window enables it
    ConfettiVFX& Confetti;  // inactive until a won level shows it
    AdOverlayUI* AdOverlay; // null without an ad provider
    PurchaseOverlayUI* PurchaseOverlay = nullptr;  // null without a store
    SceneObject* MenuLayer = nullptr;  // over the prompts, under the windows: the main menu's bars
    SceneObject* BonusLayer = nullptr; // over the menu's bars, under the effects and windows: the bonuses' window and banners
};

// Builds the heads-up display on a canvas object (one with a Canvas): from back to front the god
// rays, the top bar (menu button, level label, coin counter, balance bar), the tap-to-start
// prompt, an empty layer for the main menu's bars, an empty one for the bonuses, the confetti, the settings window and the advert overlay. The balance bar is
// initialised and the prompt is hidden; the states show what they need.
class HudBuilder {
public:
    HudBuilder() = delete;

    static Hud Build(SceneObject& canvasObject, const HudDependencies& dependencies);
};

}  // namespace cf
