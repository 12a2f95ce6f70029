/*
 * Builds the in-game interface as a tree of scene objects under the canvas object and returns
 * references to the parts that later code drives. Build makes eight stretched layers from back to
 * front, then fills them through the local functions here and the builders for the menu, the
 * balance bar and the overlays. A local function places its objects, paints or labels them and
 * attaches the component that runs them. Depth comes from the layer and not from the moment of
 * building, so pieces can be made in the order their arguments need.
 */
#include "game/frontend/hud/HudBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/AdOverlayBuilder.h"
#include "game/frontend/hud/PurchaseOverlayBuilder.h"
#include "game/frontend/hud/CoinsLabelUI.h"
#include "game/frontend/hud/ConfettiParticles.h"
#include "game/frontend/hud/ConfettiVFX.h"
#include "game/frontend/hud/GodraysUI.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/hud/LevelLabelUI.h"
#include "game/frontend/hud/MainCanvas.h"
#include "game/frontend/hud/MenuBuilder.h"
#include "game/frontend/hud/TapToStartUI.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/localization/LocalizationString.h"
#include "game/units/presentation/UnitsBalanceBarBuilder.h"
#include "game/units/presentation/UnitsBalanceBarUI.h"

namespace cf {
namespace {

using namespace HudWidgets;

constexpr float TOP_ROW = -78.0f;  // the centre line of the top bar, from the top edge
constexpr glm::vec2 LEVEL_SIZE{200.0f, 72.0f};
constexpr glm::vec2 COINS_SIZE{184.0f, 72.0f};

// The radius of 36 is half the 72 unit height of LEVEL_SIZE and COINS_SIZE, which makes the ends
// full half circles; change them together. The transparent sheen replaces PanelLook's default
// white one.
HudArt::PanelLook PillLook(const HudPalette& p) {
    return {.Face = p.Panel, .Edge = p.PanelEdge, .Shadow = p.Shadow, .Radius = 36.0f, .Depth = 6.0f,
            .ShadowSpread = 8.0f, .ShadowDrop = 4.0f, .Sheen = Colors::Transparent};
}

LevelLabelUI& LevelLabel(SceneObject& layer, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& pill = Placed(layer, "LevelLabel", {0.5f, 1.0f}, LEVEL_SIZE, {0.0f, TOP_ROW});
    Painted(pill, HudArt::Panel(PillLook(p)));
    SceneObject& textObject = Element(pill, "Text");
    // The inset of 6 equals PillLook's Depth, which keeps the text centred on the face and off the
    // rim.
    UiRect::On(textObject).StretchToParent({18.0f, 18.0f, 0.0f, 6.0f});
    UiText& text = Label(textObject, 36.0f, p.Ink);
    return pill.AddComponent<LevelLabelUI>(text, LocalizationString("level"), d.Storage);
}

CoinsLabelUI& CoinsLabel(SceneObject& layer, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& counter = Placed(layer, "CoinsLabel", {1.0f, 1.0f}, COINS_SIZE, {-28.0f, TOP_ROW}, {1.0f, 0.5f});
    Painted(counter, HudArt::Panel(PillLook(p)));
    // The coin is taller than the pill (80 against 72) and sticks out of it. Centred at 22 it
    // reaches 22 + 40 = 62, just short of the text's inset of 64 below. The 3 is half the rim's
    // Depth, which lines the coin up with the face.
    SceneObject& coin = Placed(counter, "Coin", {0.0f, 0.5f}, {80.0f, 80.0f}, {22.0f, 3.0f});
    Painted(coin, HudArt::Coin(p));
    SceneObject& textObject = Element(counter, "Text");
    UiRect::On(textObject).StretchToParent({64.0f, 16.0f, 0.0f, 6.0f});
    UiText& text = Label(textObject, 38.0f, p.Ink);
    return counter.AddComponent<CoinsLabelUI>(text, d.Storage, d.Settings.CoinsLabel, d.Services.Tweens);
}

UnitsBalanceBarUI& BalanceBar(SceneObject& layer, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    BalanceBarLook look;
    look.Teams = d.Settings.BalanceBar.Teams;
    look.UpdateInterval = d.Settings.BalanceBar.UpdateInterval;
    look.Frame = p.Panel;
    look.Track = p.BarTrack;
    look.Shadow = p.Shadow;
    UnitsBalanceBarUI& bar = UnitsBalanceBarBuilder::Build(layer, d.Colors, d.Services.Timers, look);
    UiRect& rect = UiRect::On(bar.Owner());
    rect.Place({0.5f, 1.0f}, {620.0f, 34.0f}, {0.0f, -166.0f});
    // The callback holds a plain reference to the bar, so the subscription is tied to the lifetime
    // of the bar's own object and ends with it.
    d.Storage.TeamMarkers.Subscribe([&bar](const bool& shown) { bar.SetTeamMarkers(shown); })
        .AddTo(bar.Owner().GetLifetime());
    // The start-up state calls Init, which starts the bar's recount.
    return bar;
}

TapToStartUI& TapToStart(SceneObject& layer, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    // Above the main menu's upgrade cards, between the no-ads and shop buttons.
    SceneObject& prompt = Placed(layer, "TapToStart", {0.5f, 0.0f}, {440.0f, 110.0f}, {0.0f, 356.0f});
    SceneObject& textObject = Stretched(prompt, "Text");
    UiText& text = LocalizedLabel(textObject, "tap_to_start", 70.0f, p.TextLight);
    text.SetOutline(5.0f, p.TextOutline);
    TapToStartUI& ui = prompt.AddComponent<TapToStartUI>(text, d.Ads, d.Services.Tweens, d.Services.Timers);
    // The prompt starts hidden, and the returned component is how a state reaches it, through
    // MainCanvas.
    prompt.SetActive(false);
    return ui;
}

GodraysUI& Godrays(SceneObject& layer, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    // At 1200 units the rays reach 600 from the centre, well past the 360 that is half the
    // reference canvas's width, so their ends stay off the sides as they turn.
    SceneObject& root = Placed(layer, "Godrays", {0.5f, 0.5f}, {1200.0f, 1200.0f}, {0.0f, 90.0f});
    SceneObject& rays = Stretched(root, "Rays");
    UiImage& raysImage = Painted(rays, HudArt::Rays(p.Rays, 14));
    SceneObject& shines = Placed(root, "Shines", {0.5f, 0.5f}, {480.0f, 480.0f});
    UiImage& shinesImage = Painted(shines, HudArt::Shines(p.Shines, 12));
    root.SetActive(false);
    // The two images are passed separately because each turns with its own duration and end
    // rotation from the settings.
    return root.AddComponent<GodraysUI>(raysImage, shinesImage, d.Settings.Godrays, d.Services.Tweens);
}

ConfettiVFX& Confetti(SceneObject& layer, const HudDependencies& d) {
    SceneObject& root = Stretched(layer, "Confetti");
    // Both confetti components sit on the same root, so switching that one object on or off covers
    // them together.
    root.AddComponent<ConfettiParticles>(d.Settings.Confetti, d.Settings.Palette.Confetti, d.Services.Randomness,
                                         d.Services.Updates);
    ConfettiVFX& confetti = root.AddComponent<ConfettiVFX>();
    root.SetActive(false);
    return confetti;
}

}  // namespace

Hud HudBuilder::Build(SceneObject& canvasObject, const HudDependencies& d) {
    // Layers in drawing order, so every piece lands at its depth whatever order it is built in.
    SceneObject& back = Stretched(canvasObject, "Back");
    SceneObject& top = Stretched(canvasObject, "TopBar");
    SceneObject& prompts = Stretched(canvasObject, "Prompts");
    SceneObject& menu = Stretched(canvasObject, "Menu");
    SceneObject& bonuses = Stretched(canvasObject, "Bonuses");
    SceneObject& effects = Stretched(canvasObject, "Effects");
    SceneObject& windows = Stretched(canvasObject, "Windows");
    SceneObject& overlay = Stretched(canvasObject, "Overlay");

    GodraysUI& godrays = Godrays(back, d);
    LevelLabelUI& levelLabel = LevelLabel(top, d);
    CoinsLabelUI& coinsLabel = CoinsLabel(top, d);
    UnitsBalanceBarUI& balanceBar = BalanceBar(top, d);
    TapToStartUI& tapToStart = TapToStart(prompts, d);
    ConfettiVFX& confetti = Confetti(effects, d);
    MenuSettingsWindowUI& settings = MenuBuilder::BuildSettingsWindow(windows, d);
    // The menu bar takes the settings window, which is why the window is built first; it still
    // draws above the bar because its layer is later.
    MenuBarUI& menuBar = MenuBuilder::BuildMenuBar(top, settings, d);
    // The store's confirmation lies under the adverts, which cover everything.
    PurchaseOverlayUI* purchaseOverlay = d.Store ? &PurchaseOverlayBuilder::Build(overlay, *d.Store, d) : nullptr;
    // Both overlays share one layer, so here the order of building does decide the depth: the
    // advert has to come second.
    AdOverlayUI* adOverlay = d.AdProvider ? &AdOverlayBuilder::Build(overlay, *d.AdProvider, d) : nullptr;

    // A MainCanvas already on the object is reused and its three pointers are overwritten; one is
    // added only when there is none.
    MainCanvas* canvas = canvasObject.GetComponent<MainCanvas>();
    if (!canvas) canvas = &canvasObject.AddComponent<MainCanvas>();
    canvas->TapToStart = &tapToStart;
    canvas->BalanceBar = &balanceBar;
    canvas->MenuButton = &menuBar;
    // The values follow the order of Hud's members, so a member added there in the middle must be
    // added here at the same place.
    return {*canvas, levelLabel, coinsLabel, settings, godrays, confetti, adOverlay, purchaseOverlay, &menu, &bonuses};
}

}  // namespace cf
