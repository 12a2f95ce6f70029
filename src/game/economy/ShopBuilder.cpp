/*
 * Assembles the shop's button and window out of shared widgets and hands their parts to the
 * components that run them. BuildButton and BuildWindow are independent of each other and both
 * return their interface hidden. The window makes no cells itself: it passes on two functions, one
 * that builds an empty cell in a container and one that draws a skin's figure, for ShopWindowUI to
 * use. Positions are in canvas units, and several of them depend on PANEL_HEIGHT.
 */
#include "game/economy/ShopBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyArt.h"
#include "game/economy/EconomyWidgets.h"
#include "game/economy/PlayerSkinData.h"
#include "game/economy/ShopButtonUI.h"
#include "game/economy/ShopCellUI.h"
#include "game/economy/ShopWindowUI.h"
#include "game/economy/SkinFigure.h"
#include "game/economy/SkinFigurePainter.h"
#include "game/frontend/audio/ButtonSound.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/map/presentation/BattlePalette.h"
#include "game/map/presentation/CellsColorsScheme.h"
#include "game/map/presentation/ColorBlend.h"

namespace cf {
namespace {

using namespace HudWidgets;

const Color SHOP = Color::FromHex(0xFF5FA2);
const Color SHOP_DARK = Color::FromHex(0xD63E7E);
const Color CELL_FACE = Color::FromHex(0xF3F6FC);
const Color SELECTED = Color::FromHex(0xFFC53D);
constexpr glm::vec2 BUTTON_SIZE{130.0f, 120.0f};  // canvas units
constexpr glm::vec2 CELL_SIZE{152.0f, 196.0f};
constexpr float PANEL_HEIGHT = 480.0f;

// A panel look with no shadow or sheen, for pieces that lie on another panel; a depth of 0 also
// leaves out the raised edge.
HudArt::PanelLook Flat(Color face, Color edge, float radius, float depth) {
    return {.Face = face, .Edge = edge, .Shadow = Colors::Transparent, .Radius = radius, .Depth = depth,
            .ShadowSpread = 0.0f, .ShadowDrop = 0.0f, .Sheen = Colors::Transparent};
}

// Builds one blank cell: the pictures and the status text are left empty, and ShopCellUI gets
// references to them together with the two status pictures and texts to choose from.
ShopCellUI& Cell(SceneObject& container, const HudPalette& p) {
    SceneObject& cell = Placed(container, "Cell", {0.5f, 1.0f}, CELL_SIZE);
    // 14 units larger than the cell in both directions, so 7 units of it show on every side.
    SceneObject& selector = Placed(cell, "Selector", {0.5f, 0.5f}, CELL_SIZE + glm::vec2(14.0f));
    Painted(selector, HudArt::Panel(Flat(SELECTED, SELECTED, 30.0f, 0.0f)));
    // The frame behind the face, so it shows round it.
    UiImage& face = Painted(Stretched(cell, "Face"), HudArt::Panel(Flat(CELL_FACE, p.PanelEdge, 24.0f, 6.0f)), true);
    UiButton& button = cell.AddComponent<UiButton>();
    // The face is the button's graphic, not the selector or the icon, which are separate objects.
    button.SetTargetGraphic(&face);
    cell.AddComponent<ButtonSound>(button.OnClickAsObservable());
    SceneObject& icon = Placed(cell, "Icon", {0.5f, 1.0f}, {124.0f, 124.0f}, {0.0f, -72.0f});
    UiImage& iconImage = Painted(icon, {});
    SceneObject& status = Placed(cell, "StatusIcon", {0.0f, 0.0f}, {30.0f, 30.0f}, {24.0f, 34.0f});
    UiImage& statusIcon = Painted(status, {});
    SceneObject& text = Placed(cell, "Status", {0.5f, 0.0f}, {104.0f, 40.0f}, {16.0f, 34.0f});
    UiText& statusText = Label(text, 22.0f, p.Ink);
    SceneObject& checker = Placed(cell, "Checker", {1.0f, 1.0f}, {44.0f, 44.0f}, {-10.0f, -10.0f});
    Painted(checker, EconomyArt::TickBadge(p.Confirm, p.TextLight));
    // A new cell starts neither selected nor ticked; both marks exist already, so showing them is
    // just a matter of activating them.
    selector.SetActive(false);
    checker.SetActive(false);
    return cell.AddComponent<ShopCellUI>(ShopCellParts{.Selector = selector,
                                                       .Checker = checker,
                                                       .Icon = iconImage,
                                                       .DescriptionIcon = statusIcon,
                                                       .DescriptorText = statusText,
                                                       .Button = button,
                                                       .DesctiptionUnlocked = EconomyArt::TickBadge(p.Confirm, p.TextLight),
                                                       .DesctiptionLocked = EconomyArt::Padlock(p.InkSoft, p.Ink),
                                                       .InCollectionLocal = LocalizationString("skin_in_collection"),
                                                       .NotObtainedLocal = LocalizationString("skin_not_obtained")});
}

UiButton& BackButton(SceneObject& window, const HudPalette& p) {
    // Centred 262 units below the top, level with the title ribbon; move the two together. Its
    // left edge is 74 - 48 = 26 units from the window's.
    UiButton& button = EconomyWidgets::FaceButton(window, "BackButton", {0.0f, 1.0f}, {96.0f, 96.0f}, {74.0f, -262.0f},
                                                  EconomyWidgets::Raised(p.Accent, p.AccentDark, p, 30.0f));
    Painted(Placed(button.Owner(), "Arrow", {0.5f, 0.5f}, {60.0f, 60.0f}, {0.0f, 4.5f}), EconomyArt::BackArrow(p.TextLight));
    return button;
}

// Over the panel's top edge, under the preview.
UiButton& EquipButton(SceneObject& window, const HudPalette& p) {
    // Its position follows the panel's height: the centre is at 552 and the lower edge at 496, 6
    // units above the panel's top at 490.
    UiButton& button = EconomyWidgets::FaceButton(window, "EquipButton", {0.5f, 0.0f}, {400.0f, 112.0f},
                                                  {0.0f, PANEL_HEIGHT + 72.0f},
                                                  EconomyWidgets::Raised(p.Confirm, p.ConfirmDark, p, 40.0f));
    SceneObject& row = EconomyWidgets::Row(button.Owner(), "Row", {370.0f, 80.0f}, {0.0f, 4.5f}, 10.0f);
    EconomyWidgets::Icon(row, "Video", {60.0f, 60.0f}, EconomyArt::VideoIcon(p.TextLight, p.ConfirmDark));
    EconomyWidgets::RowLocalizedLabel(row, "Label", "shop_get_skin", 40.0f, p.TextLight, 4.0f, p.ConfirmDark);
    return button;
}

}  // namespace

ShopButtonUI& ShopBuilder::BuildButton(SceneObject& menuLayer, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& bar = Stretched(menuLayer, "ShopButton");
    SceneObject& content = Element(bar, "ShopPanel");
    UiRect& rect = UiRect::On(content);
    // The horizontal place is given as shares of a 720-unit width, here with a margin of 22 on the
    // right.
    const float right = 1.0f - 22.0f / 720.0f;
    // The left and right anchors differ, so the width follows the layer: 130 units on a 720-wide
    // one, from 568 to 698, and 260 on one twice as wide. Both vertical anchors are 0, so the
    // height stays fixed.
    rect.SetAnchors({right - BUTTON_SIZE.x / 720.0f, 0.0f}, {right, 0.0f});
    // The 0 adds nothing to the width set by the anchors; a value here would widen the button
    // beyond its share.
    rect.SetSizeDelta({0.0f, BUTTON_SIZE.y});
    rect.SetAnchoredPosition({0.0f, 356.0f});
    SceneObject& buttonObject = Stretched(content, "Button");
    // Sits on the button's object, so it covers the face, the figure and the label together.
    CanvasGroup& group = buttonObject.AddComponent<CanvasGroup>();
    UiButton& button = Button(buttonObject, HudArt::Panel(EconomyWidgets::Raised(SHOP, SHOP_DARK, p, 30.0f)));
    Painted(Placed(buttonObject, "Figure", {0.5f, 0.5f}, {64.0f, 64.0f}, {0.0f, 20.0f}), HudArt::Blob(p.TextLight, SHOP_DARK));
    SceneObject& label = Placed(buttonObject, "Label", {0.5f, 0.0f}, {120.0f, 40.0f}, {0.0f, 30.0f});
    LocalizedLabel(label, "shop_button", 28.0f, p.TextLight).SetOutline(3.0f, SHOP_DARK);
    // Hides the content and not the bar, so the object that carries ShopButtonUI stays active.
    content.SetActive(false);
    return bar.AddComponent<ShopButtonUI>(ShopButtonParts{button, group, rect}, d.Services.Tweens);
}

ShopWindowUI& ShopBuilder::BuildWindow(SceneObject& windowsLayer, const HudDependencies& d, const BattlePalette& battle) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& window = Stretched(windowsLayer, "ShopWindow");
    SceneObject& title = EconomyWidgets::TitleRibbon(window, "Title", "shop_title", SHOP, SHOP_DARK,
                                                     ColorBlend::Darker(SHOP_DARK, 0.15f), p);
    // Under the heads-up display's top bar, which stays: the coins show while shopping.
    UiRect::On(title).Place({0.5f, 1.0f}, {480.0f, 104.0f}, {0.0f, -262.0f});
    UiButton& back = BackButton(window, p);

    // The centre is half the height plus 10, which keeps the lower edge 10 units above the layer's
    // bottom whatever PANEL_HEIGHT is.
    SceneObject& panel = Placed(window, "Panel", {0.5f, 0.0f}, {700.0f, PANEL_HEIGHT}, {0.0f, PANEL_HEIGHT * 0.5f + 10.0f});
    Painted(panel, HudArt::Panel(EconomyWidgets::WindowBody(p)), true);
    SceneObject& cells = Placed(panel, "Cells", {0.5f, 1.0f}, {660.0f, PANEL_HEIGHT - 60.0f}, {0.0f, -30.0f});
    // With the pivot at the top middle, the offset of -30 is measured to the container's top edge.
    // Its height of 420 then leaves 30 units free above and below inside the panel.
    cells.GetComponent<UiRect>()->SetPivot({0.5f, 1.0f});
    UiButton& equip = EquipButton(window, p);

    // Worked out once here, since the colours are the same for every skin.
    const SkinFigureColors colors = EconomyWidgets::PlayerFigureColors(d.Colors, battle);
    const SkinFigureStyle style{.Outline = battle.Outline, .OutlineWidth = 0.04f, .Shadow = p.Shadow};
    // The functions stored here run after this method has returned, so they capture the palette,
    // colours and style by value; references to the locals would dangle.
    ShopWindowParts parts{.CellsContainer = cells,
                          .CellTemplate = [p](SceneObject& container) -> ShopCellUI& { return Cell(container, p); },
                          .SkinIcon = [colors, style](const PlayerSkinData& skin) {
                              // Builds the figure from the skin's look on every call, so nothing
                              // is kept between skins.
                              return SkinFigurePainter::Painter(SkinFigure::Build(skin.Look(), colors), style);
                          },
                          .BackButton = back,
                          .EquipButton = equip,
                          .Tweens = d.Services.Tweens};
    ShopWindowUI& ui = window.AddComponent<ShopWindowUI>(std::move(parts));
    // Closes the whole window, component included, unlike the shop button, where just the content
    // is hidden.
    window.SetActive(false);
    return ui;
}

}  // namespace cf
