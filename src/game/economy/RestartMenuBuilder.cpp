/*
 * Assembles the restart menu under the given layer and returns its component, leaving the menu
 * inactive. Build makes the backdrop and the body, then adds both headings with their pictures and
 * the three buttons, and hands references to them to RestartMenuUI. Heights inside the body are
 * mostly measured down from its top edge and turned into centre offsets by FromTop, so they depend
 * on PANEL_SIZE.
 */
#include "game/economy/RestartMenuBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyArt.h"
#include "game/economy/EconomyDependencies.h"
#include "game/economy/EconomyWidgets.h"
#include "game/economy/RestartMenuUI.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/map/TeamID.h"
#include "game/map/presentation/CellsColorsScheme.h"

namespace cf {
namespace {

using namespace HudWidgets;
using namespace EconomyWidgets;

constexpr glm::vec2 PANEL_SIZE{600.0f, 720.0f};
constexpr float PANEL_Y = 20.0f;
constexpr glm::vec2 RIBBON_SIZE{470.0f, 124.0f};
constexpr float ICON_Y = -215.0f;  // from the body's top edge
constexpr glm::vec2 VIP_SIZE{500.0f, 156.0f};
constexpr float VIP_Y = -430.0f;
constexpr glm::vec2 RESTART_SIZE{380.0f, 108.0f};
constexpr float RESTART_Y = -610.0f;
constexpr float CLOSE_SIZE = 84.0f;

// Adds half the panel height to turn a distance from the top, given as a negative number, into an
// offset from the centre: ICON_Y gives 360 - 215 = 145, above it, and RESTART_Y gives 360 - 610 =
// -250, below it.
glm::vec2 FromTop(float fromTop) { return {0.0f, PANEL_SIZE.y * 0.5f + fromTop}; }

// Shared by both headings, so they sit in the same spot: at the middle of the body's top edge,
// raised by 6.
SceneObject& Ribbon(SceneObject& body, const std::string& name, const std::string& key, Color face, Color edge,
                    Color tail, const HudPalette& p) {
    SceneObject& ribbon = TitleRibbon(body, name, key, face, edge, tail, p);
    UiRect::On(ribbon).Place({0.5f, 1.0f}, RIBBON_SIZE, {0.0f, 6.0f});
    return ribbon;
}

// The ribbon and picture of a restart asked for during play.
SceneObject& Title(SceneObject& body, const HudPalette& p) {
    // A stretched parent lets ribbon and picture be switched as one object and keeps the body's
    // centre, which FromTop's offsets assume.
    SceneObject& title = Stretched(body, "Title");
    Ribbon(title, "Ribbon", "restart_title", p.Accent, p.AccentDark, Color::FromHex(0x2657B8), p);
    SceneObject& disc = Placed(title, "Icon", {0.5f, 0.5f}, {190.0f, 190.0f}, FromTop(ICON_Y));
    // 95 is half the disc's side of 190, as CLOSE_SIZE * 0.5 is for the close button; change the
    // two numbers together.
    Painted(disc, HudArt::Panel(Raised(p.Accent, p.AccentDark, p, 95.0f)));
    SceneObject& arrow = Placed(disc, "Arrow", {0.5f, 0.5f}, {130.0f, 130.0f}, {0.0f, 4.0f});
    Painted(arrow, EconomyArt::RestartArrow(p.TextLight));
    return title;
}

// The percent label is returned with the button because it gets no text here; Build passes it on
// to RestartMenuUI.
struct VipParts {
    UiButton& Button;
    UiText& Percent;
};

VipParts VipButton(SceneObject& body, const HudPalette& p) {
    UiButton& button =
        FaceButton(body, "Vip", {0.5f, 0.5f}, VIP_SIZE, FromTop(VIP_Y), Raised(p.Confirm, p.ConfirmDark, p, 46.0f));
    SceneObject& caption = Placed(button.Owner(), "Caption", {0.5f, 1.0f}, {VIP_SIZE.x - 40.0f, 44.0f}, {0.0f, -34.0f});
    LocalizedLabel(caption, "restart_stronger", 32.0f, p.TextLight).SetOutline(3.0f, p.ConfirmDark);
    SceneObject& row = Row(button.Owner(), "Bonus", {VIP_SIZE.x - 40.0f, 76.0f}, {0.0f, -22.0f}, 12.0f);
    Icon(row, "Video", {60.0f, 60.0f}, EconomyArt::VideoIcon(p.TextLight, p.ConfirmDark));
    Icon(row, "Power", {58.0f, 58.0f}, EconomyArt::PowerUp(p.Gold, p.TextLight));
    return {button, RowLabel(row, "Percent", 44.0f, p.TextLight, 4.0f, p.ConfirmDark)};
}

UiButton& RestartButton(SceneObject& body, const HudPalette& p) {
    UiButton& button = FaceButton(body, "Restart", {0.5f, 0.5f}, RESTART_SIZE, FromTop(RESTART_Y),
                                  Raised(p.Accent, p.AccentDark, p, 40.0f));
    SceneObject& row = Row(button.Owner(), "Row", {RESTART_SIZE.x - 30.0f, 80.0f}, {0.0f, 4.0f}, 12.0f);
    Icon(row, "Arrow", {54.0f, 54.0f}, EconomyArt::RestartArrow(p.TextLight));
    RowLocalizedLabel(row, "Label", "restart_plain", 44.0f, p.TextLight, 4.0f, p.AccentDark);
    return button;
}

UiButton& CloseButton(SceneObject& body, const HudPalette& p) {
    // Anchored to the body's top right corner and moved 6 inwards on both axes, so it keeps to the
    // corner if PANEL_SIZE changes.
    UiButton& button = FaceButton(body, "Close", {1.0f, 1.0f}, glm::vec2(CLOSE_SIZE), {-6.0f, -6.0f},
                                  Raised(p.Cross, Color::FromHex(0xC8323F), p, CLOSE_SIZE * 0.5f));
    SceneObject& cross = Placed(button.Owner(), "Cross", {0.5f, 0.5f}, {58.0f, 58.0f}, {0.0f, 4.0f});
    Painted(cross, HudArt::Cross(p.TextLight, Color::FromHex(0xC8323F), 0.16f));
    return button;
}

}  // namespace

RestartMenuUI& RestartMenuBuilder::Build(SceneObject& layer, const EconomyDependencies& d) {
    const HudPalette& p = d.Hud.Palette;
    SceneObject& menu = Stretched(layer, "RestartMenu");
    Backdrop(menu, p);
    SceneObject& body = WindowPanel(menu, "Main", PANEL_SIZE, {0.0f, PANEL_Y}, p);

    SceneObject& title = Title(body, p);
    SceneObject& failedText =
        Ribbon(body, "FailedText", "restart_failed", p.Cross, Color::FromHex(0xC8323F), Color::FromHex(0x9E2231), p);
    const CellMaterialData& player = d.Colors.GetData(TeamID::Player);
    // Takes the same place as the disc in Title, so the failed ribbon and picture are an
    // alternative to Title, not an addition to it.
    SceneObject& failedIcon = Placed(body, "FailedIcon", {0.5f, 0.5f}, {210.0f, 210.0f}, FromTop(ICON_Y));
    Painted(failedIcon, EconomyArt::DazedBlob(player.UnitMaterial, player.BaseMaterial));

    const VipParts vip = VipButton(body, p);
    UiButton& restart = RestartButton(body, p);
    UiButton& close = CloseButton(body, p);

    // The three buttons share a type, and so do the four scene objects, so a swapped order here
    // would still compile.
    RestartMenuUI& ui = menu.AddComponent<RestartMenuUI>(
        RestartMenuParts{restart, vip.Button, close, vip.Percent, failedText, failedIcon, title, body},
        RestartMenuServices{d.Restart, d.Clocks, d.Ads, d.Services.Tweens}, d.Settings.RestartMenu.PopDuration);
    menu.SetActive(false);
    return ui;
}

}  // namespace cf
