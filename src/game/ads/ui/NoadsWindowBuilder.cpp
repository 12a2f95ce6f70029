/*
 * Builds two linked pieces of interface: an offer window with buy and cancel buttons, and a menu
 * button that is given the window it belongs to. BuildWindow therefore has to run first, since
 * BuildMenuButton needs its result. Both create the scene objects from the outside in, collect
 * references to the parts in a small struct and hand that to the component in charge. Both also
 * leave their content inactive, so it stays unseen until something activates it.
 */
#include "game/ads/ui/NoadsWindowBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/ads/NoAdsButton.h"
#include "game/ads/NoAdsMenuButtonUI.h"
#include "game/ads/NoadsWindowUI.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf {
namespace {

using namespace HudWidgets;

constexpr glm::vec2 PANEL_SIZE{560.0f, 560.0f};
constexpr glm::vec2 BUY_SIZE{380.0f, 120.0f};
constexpr glm::vec2 CANCEL_SIZE{300.0f, 88.0f};
constexpr glm::vec2 MENU_BUTTON_SIZE{132.0f, 132.0f};

// The buy button shows its label over the price the store gives.
NoAdsButton& BuyButton(SceneObject& main, const HudDependencies& d, PellHub& store, const ProductIDs& product) {
    const HudPalette& p = d.Settings.Palette;
    // The look is kept in a variable because its edge colour is used again for the outlines of
    // both texts.
    const HudArt::PanelLook look = RaisedLook(p.Gold, p.GoldDark, p.Shadow, 40.0f);
    SceneObject& object = Placed(main, "Buy", {0.5f, 1.0f}, BUY_SIZE, {0.0f, -345.0f});
    UiButton& button = Button(object, HudArt::Panel(look));
    SceneObject& label = Placed(object, "Label", {0.5f, 1.0f}, {340.0f, 56.0f}, {0.0f, -36.0f});
    LocalizedLabel(label, "noads_buy", 40.0f, p.TextLight).SetOutline(4.0f, look.Edge);
    SceneObject& price = Placed(object, "Price", {0.5f, 1.0f}, {340.0f, 44.0f}, {0.0f, -80.0f});
    // No text is set here; the label is handed to NoAdsButton together with the button.
    UiText& cost = Label(price, 32.0f, p.TextLight);
    cost.SetOutline(3.0f, look.Edge);
    // The component sits on the same object as the button it drives.
    return object.AddComponent<NoAdsButton>(NoAdsButtonParts{button, cost}, store, product, d.Services.Tweens);
}

}  // namespace

NoadsWindowUI& NoadsWindowBuilder::BuildWindow(SceneObject& windowsLayer, const HudDependencies& d, PellHub& store,
                                               const ProductIDs& product) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& window = Stretched(windowsLayer, "NoadsWindow");
    window.AddComponent<CanvasGroup>();
    SceneObject& main = TitledWindowBody(window, PANEL_SIZE, "noads_title", p.Gold, p.GoldDark, p);
    // Positions are offsets from the panel's top centre, so they run downwards: badge 140, message
    // 245, buy 345 and cancel 470, within a height of 560. Moving one means checking its
    // neighbours.
    Painted(Placed(main, "Badge", {0.5f, 1.0f}, {120.0f, 120.0f}, {0.0f, -140.0f}), HudArt::Cross(p.Cross, p.Panel));
    SceneObject& message = Placed(main, "Message", {0.5f, 1.0f}, {470.0f, 100.0f}, {0.0f, -245.0f});
    LocalizedLabel(message, "noads_message", 30.0f, p.Ink).SetWrap(true);
    NoAdsButton& buy = BuyButton(main, d, store, product);
    UiButton& cancel = LabelledButton(main, "Cancel", CANCEL_SIZE, {0.0f, -470.0f},
                                      RaisedLook(p.InkSoft, p.Ink, p.Shadow, 36.0f), "noads_cancel", 36.0f,
                                      p.TextLight);
    // The parts hold references, so both buttons and the body must exist before this call.
    NoadsWindowUI& ui =
        window.AddComponent<NoadsWindowUI>(NoadsWindowParts{cancel, buy, main}, d.Storage, d.Services.Tweens);
    // Deactivated last, once the children and the component are in place; the caller uses the
    // returned reference to reach the hidden window.
    window.SetActive(false);
    return ui;
}

// On the left, above the upgrade bar, opposite the shop button.
NoAdsMenuButtonUI& NoadsWindowBuilder::BuildMenuButton(SceneObject& menuLayer, const HudDependencies& d,
                                                       NoadsWindowUI& window, int showFromLevel) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& bar = Stretched(menuLayer, "NoAdsMenuButton");
    SceneObject& content = Element(bar, "NoAdsPanel");
    UiRect& rect = UiRect::On(content);
    // Horizontal anchors are shares of a width of 720: left is 22 / 720, about 0.031, and right is
    // 154 / 720, about 0.214. The button thus widens with its parent, and on one 1440 wide it
    // spans 264.
    const float left = 22.0f / 720.0f;
    rect.SetAnchors({left, 0.0f}, {left + MENU_BUTTON_SIZE.x / 720.0f, 0.0f});
    // A zero x delta makes the width exactly the anchor span. Both vertical anchors are 0, so the
    // height stays at 132 whatever the parent's height.
    rect.SetSizeDelta({0.0f, MENU_BUTTON_SIZE.y});
    rect.SetAnchoredPosition({0.0f, 356.0f});
    SceneObject& buttonObject = Stretched(content, "Button");
    // The group is on the button object, above the mark and the label, so its settings reach them
    // too.
    CanvasGroup& group = buttonObject.AddComponent<CanvasGroup>();
    UiButton& button = Button(buttonObject, HudArt::Panel(RaisedLook(p.Gold, p.GoldDark, p.Shadow, 30.0f)));
    Painted(Placed(buttonObject, "Mark", {0.5f, 0.5f}, {60.0f, 60.0f}, {0.0f, 20.0f}), HudArt::Cross(p.Cross, p.Gold));
    SceneObject& label = Placed(buttonObject, "Label", {0.5f, 0.0f}, {124.0f, 40.0f}, {0.0f, 30.0f});
    LocalizedLabel(label, "noads_menu_button", 26.0f, p.TextLight).SetOutline(3.0f, p.GoldDark);
    // Just the inner panel is switched off. The bar, which carries the component, stays active.
    content.SetActive(false);
    return bar.AddComponent<NoAdsMenuButtonUI>(SlidingMenuButtonParts{button, group, rect}, showFromLevel, d.Storage,
                                               window, d.Services.Tweens);
}

}  // namespace cf
