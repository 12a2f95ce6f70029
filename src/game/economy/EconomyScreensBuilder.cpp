/*
 * Puts the level-end interface together and returns references to its main components. The two
 * play-screen buttons go on one layer, while the windows and the coin effect go on two stretched
 * siblings of another. Helpers here make the buttons and the coin effect, and separate builders
 * make the windows. The coin effect is built before the win screen and the offline-earnings window
 * because both take a reference to it.
 */
#include "game/economy/EconomyScreensBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "game/economy/CoinsSpreaderUI.h"
#include "game/economy/EconomyArt.h"
#include "game/economy/EconomyWidgets.h"
#include "game/economy/OfflineEarningWindowBuilder.h"
#include "game/economy/RestartButtonUI.h"
#include "game/economy/RestartMenuBuilder.h"
#include "game/economy/SkipUI.h"
#include "game/economy/WinscreenBuilder.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf {
namespace {

using namespace HudWidgets;
using namespace EconomyWidgets;

// Under the balance bar, at the left and right edges.
constexpr float RESTART_SIZE = 96.0f;
// Measured from the top anchor to the button's centre, with up positive: -(310 - 96 / 2) = -262.
// The lower edge then lies 48 further down, at 310.
constexpr float BUTTON_ROW = -(EconomyScreensBuilder::PLAY_BUTTONS_BOTTOM - RESTART_SIZE * 0.5f);
// The height equals RESTART_SIZE, so on the shared BUTTON_ROW both buttons end at
// PLAY_BUTTONS_BOTTOM; another height would move this one's lower edge.
constexpr glm::vec2 SKIP_SIZE{132.0f, 96.0f};
constexpr float COIN_SIZE = 56.0f;

RestartButtonUI& RestartButton(SceneObject& layer, const EconomyDependencies& d) {
    const HudPalette& p = d.Hud.Palette;
    UiButton& button = FaceButton(layer, "RestartButton", {0.0f, 1.0f}, glm::vec2(RESTART_SIZE),
                                  {26.0f + RESTART_SIZE * 0.5f, BUTTON_ROW}, Raised(p.Accent, p.AccentDark, p, 30.0f));
    SceneObject& arrow = Placed(button.Owner(), "Arrow", {0.5f, 0.5f}, {66.0f, 66.0f}, {0.0f, 4.5f});
    Painted(arrow, EconomyArt::RestartArrow(p.TextLight));
    return button.Owner().AddComponent<RestartButtonUI>(button, d.Services.Tweens);
}

SkipUI& SkipButton(SceneObject& layer, const EconomyDependencies& d) {
    const HudPalette& p = d.Hud.Palette;
    // Anchored at the top right, so x is negative: -26 - 132 / 2 = -92 leaves a 26-unit margin,
    // mirroring the restart button.
    UiButton& button =
        FaceButton(layer, "SkipButton", {1.0f, 1.0f}, SKIP_SIZE, {-26.0f - SKIP_SIZE.x * 0.5f, BUTTON_ROW},
                   Raised(Color::FromHex(0xA77BFF), Color::FromHex(0x7A4FD6), p, 30.0f));
    // Icons and gap take 46 + 2 + 56 = 104 of the row's 116 units. The 4.5 lift is half the Depth
    // of 9 that Raised sets.
    SceneObject& row = Row(button.Owner(), "Row", {SKIP_SIZE.x - 16.0f, 70.0f}, {0.0f, 4.5f}, 2.0f);
    Icon(row, "Video", {46.0f, 46.0f}, EconomyArt::VideoIcon(p.TextLight, Color::FromHex(0x7A4FD6)));
    Icon(row, "Chevrons", {56.0f, 56.0f}, EconomyArt::SkipChevrons(p.TextLight));
    return button.Owner().AddComponent<SkipUI>(button, d.Settings.Skip.ShowDelay, d.Services.Timers, d.Services.Tweens);
}

CoinsSpreaderUI& CoinsSpreader(SceneObject& layer, const EconomyDependencies& d) {
    SceneObject& spreader = Stretched(layer, "CoinsSpreader");
    SceneObject& coin = Placed(spreader, "Coin", {0.5f, 0.5f}, glm::vec2(COIN_SIZE));
    Painted(coin, HudArt::Coin(d.Hud.Palette));
    // Inactive, so the coin handed to CoinsSpreaderUI does not itself show in the middle of the
    // layer.
    coin.SetActive(false);
    SceneObject& origin = Placed(spreader, "Origin", {0.5f, 0.5f}, glm::vec2(1.0f));
    return spreader.AddComponent<CoinsSpreaderUI>(CoinsSpreaderParts{coin, UiRect::On(origin), d.CoinCounter},
                                                  d.Settings.CoinsSpreader, d.Services.Tweens, d.Services.Randomness);
}

}  // namespace

EconomyScreens EconomyScreensBuilder::Build(SceneObject& playLayer, SceneObject& windowsLayer,
                                            const EconomyDependencies& d) {
    RestartButtonUI& restartButton = RestartButton(playLayer, d);
    SkipUI& skipButton = SkipButton(playLayer, d);
    // The windows first, so the coins fly over them.
    SceneObject& windows = Stretched(windowsLayer, "LevelEnd");
    // Created after the windows' parent but filled before it: sibling order decides what draws on
    // top, while the builders below need the coin effect to exist.
    SceneObject& coinsLayer = Stretched(windowsLayer, "Coins");
    CoinsSpreaderUI& coins = CoinsSpreader(coinsLayer, d);
    WinscreenUI& winscreen = WinscreenBuilder::Build(windows, coins, d);
    OfflineEarningWindowUI& offline = OfflineEarningWindowBuilder::Build(windows, coins, d);
    RestartMenuUI& restartMenu = RestartMenuBuilder::Build(windows, d);
    return {winscreen, offline, restartMenu, coins, restartButton, skipButton};
}

}  // namespace cf
