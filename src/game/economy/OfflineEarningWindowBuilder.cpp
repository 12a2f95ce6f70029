/*
 * Builds the offline-earnings window as a dimmed backdrop with one body panel, whose contents run
 * downwards from its top edge, from the title ribbon to the plain claim button. The labels for
 * numbers are left without text here. They go, with their rows, the multiplier bar, the button and
 * the shared coin effect, to an OfflineEarningWindowUI on the window object. The window is then
 * switched off, and the caller gets that component back.
 */
#include "game/economy/OfflineEarningWindowBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyArt.h"
#include "game/economy/EconomyDependencies.h"
#include "game/economy/EconomyWidgets.h"
#include "game/economy/OfflineEarningWindowUI.h"
#include "game/economy/RewardBarBuilder.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf {
namespace {

using namespace HudWidgets;
using namespace EconomyWidgets;

// FromTop turns the offsets below into positions from the panel's middle, with up positive:
// MESSAGE_Y gives 900 / 2 - 118 = 332. A new height keeps the distances from the top edge but
// changes the gap under the last button.
constexpr glm::vec2 PANEL_SIZE{620.0f, 900.0f};
constexpr float PANEL_Y = -40.0f;
// From the body's top edge, canvas units.
constexpr float MESSAGE_Y = -118.0f;
constexpr float HOURS_Y = -212.0f;
constexpr float PILE_Y = -335.0f;
constexpr float AMOUNT_Y = -462.0f;
constexpr float BAR_Y = -640.0f;
// The button's lower edge lies 830 + 92 / 2 = 876 below the top, which leaves 24 units of the
// 900-unit body under it.
constexpr float CONTINUE_Y = -830.0f;
constexpr glm::vec2 CONTINUE_SIZE{420.0f, 92.0f};

// A point `fromTop` below the body's top edge, as an offset from its middle.
glm::vec2 FromTop(float fromTop) { return {0.0f, PANEL_SIZE.y * 0.5f + fromTop}; }

}  // namespace

OfflineEarningWindowUI& OfflineEarningWindowBuilder::Build(SceneObject& layer, CoinsSpreaderUI& coins,
                                                           const EconomyDependencies& d) {
    const HudPalette& p = d.Hud.Palette;
    SceneObject& window = Stretched(layer, "OfflineEarning");
    Backdrop(window, p);
    SceneObject& body = WindowPanel(window, "Main", PANEL_SIZE, {0.0f, PANEL_Y}, p);

    SceneObject& ribbon =
        TitleRibbon(body, "Header", "offline_title", p.Accent, p.AccentDark, Color::FromHex(0x2657B8), p);
    // TitleRibbon leaves the placing to its caller. Centred 6 units above the body's top edge with
    // a height of 124, the ribbon reaches 68 units above that edge and 56 below it.
    UiRect::On(ribbon).Place({0.5f, 1.0f}, {560.0f, 124.0f}, {0.0f, 6.0f});

    SceneObject& message = Placed(body, "Message", {0.5f, 0.5f}, {520.0f, 80.0f}, FromTop(MESSAGE_Y));
    UiText& messageText = LocalizedLabel(message, "offline_message", 28.0f, p.InkSoft);
    messageText.SetWrap(true);

    SceneObject& hoursPill = Placed(body, "HoursPill", {0.5f, 0.5f}, {200.0f, 64.0f}, FromTop(HOURS_Y));
    // Radius 32 is half the pill's height of 64, so its ends are full half-circles.
    Painted(hoursPill, HudArt::Panel({.Face = Color::FromHex(0xEEF3FF),
                                      .Edge = p.PanelEdge,
                                      .Shadow = Colors::Transparent,
                                      .Radius = 32.0f,
                                      .Depth = 5.0f,
                                      .ShadowSpread = 0.0f,
                                      .ShadowDrop = 0.0f,
                                      .Sheen = Colors::Transparent}));
    SceneObject& hoursRow = Row(hoursPill, "Hours", {190.0f, 60.0f}, {0.0f, 3.0f}, 8.0f);
    Icon(hoursRow, "Clock", {46.0f, 46.0f}, EconomyArt::ClockIcon(Colors::White, p.Accent, p.Ink));
    UiText& hours = RowLabel(hoursRow, "Text", 36.0f, p.Ink, 0.0f, p.Ink);

    // On the white body the rays are golden.
    Godrays(body, FromTop(PILE_Y), 560.0f, p.GoldLight.Faded(0.55f), p.Shines, d.Hud.Godrays, d.Services.Tweens);
    // Shares its centre with the rays and is added after them, so the pile draws in front.
    SceneObject& pile = Placed(body, "CoinPile", {0.5f, 0.5f}, {200.0f, 200.0f}, FromTop(PILE_Y));
    Painted(pile, EconomyArt::CoinPile(p));

    SceneObject& amountRow = Row(body, "Reward", {520.0f, 90.0f}, FromTop(AMOUNT_Y), 12.0f);
    Icon(amountRow, "Coin", {70.0f, 70.0f}, HudArt::Coin(p));
    UiText& amount = RowLabel(amountRow, "Amount", 72.0f, p.Gold, 5.0f, p.TextOutline);

    WinscreenAdRewardUI& bar = RewardBarBuilder::Build(body, FromTop(BAR_Y), "offline_claim_multiplied", d);

    const HudArt::PanelLook plain{.Face = Color::FromHex(0xEEF3FF),
                                  .Edge = p.PanelEdge,
                                  .Shadow = p.Shadow,
                                  .Radius = 40.0f,
                                  .Depth = 7.0f,
                                  .ShadowSpread = 6.0f,
                                  .ShadowDrop = 3.0f,
                                  .Sheen = Colors::Transparent};
    UiButton& button = FaceButton(body, "Continue", {0.5f, 0.5f}, CONTINUE_SIZE, FromTop(CONTINUE_Y), plain);
    // Caption and amount are separate labels, so the number can change without touching the
    // localized text.
    SceneObject& continueRow = Row(button.Owner(), "Row", {CONTINUE_SIZE.x - 30.0f, 70.0f}, {0.0f, 3.0f}, 10.0f);
    RowLocalizedLabel(continueRow, "Caption", "offline_claim", 34.0f, p.AccentDark, 0.0f, p.AccentDark);
    Icon(continueRow, "Coin", {44.0f, 44.0f}, HudArt::Coin(p));
    UiText& plainAmount = RowLabel(continueRow, "Amount", 38.0f, p.Ink, 0.0f, p.Ink);

    // The amounts' and hours' row rects go in beside their labels. The calculator takes its clock
    // from the dependencies, so a replaced UtcNow also governs what this window pays.
    OfflineEarningWindowUI& ui = window.AddComponent<OfflineEarningWindowUI>(
        OfflineEarningParts{body, hours, UiRect::On(hoursRow), LocalizationString("offline_hours_abbreviated"), amount,
                            UiRect::On(amountRow), bar, button, plainAmount, UiRect::On(continueRow), coins},
        OfflineEarningServices{d.Storage, d.Analytic, d.Services.Tweens, d.Services.Timers,
                               OfflineEarningCalculator(d.UtcNow)});
    // Done last, once the tree and its component are complete; the returned reference stays valid
    // while the object is inactive.
    window.SetActive(false);
    return ui;
}

}  // namespace cf
