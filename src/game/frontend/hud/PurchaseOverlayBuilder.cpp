/*
 * Lays out the purchase confirmation: a titled card with a wrapping message above Cancel and Buy,
 * all under one stretched object. The finished pieces are handed to a PurchaseOverlayUI on that
 * object, which is then switched off until a purchase is to be confirmed.
 */
#include "game/frontend/hud/PurchaseOverlayBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/hud/PurchaseOverlayUI.h"

namespace cf {
namespace {

using namespace HudWidgets;

constexpr glm::vec2 CARD_SIZE{560.0f, 420.0f};
constexpr glm::vec2 BUTTON_SIZE{220.0f, 100.0f};
constexpr float BUTTON_ROW = -300.0f;  // from the card's top
// Each button is moved this far from the middle, so they lie 250 apart and, at 220 wide, leave a
// gap of 30.
constexpr float BUTTON_SPACING = 125.0f;

}  // namespace

PurchaseOverlayUI& PurchaseOverlayBuilder::Build(SceneObject& layer, LocalStore& store, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& overlay = Stretched(layer, "PurchaseOverlay");
    SceneObject& card = TitledWindowBody(overlay, CARD_SIZE, "store_confirm_title", p.Gold, p.GoldDark, p);
    SceneObject& message = Placed(card, "Message", {0.5f, 1.0f}, {480.0f, 120.0f}, {0.0f, -160.0f});
    UiText& text = Label(message, 36.0f, p.Ink);
    text.SetWrap(true);
    UiButton& cancel = LabelledButton(card, "Cancel", BUTTON_SIZE, {-BUTTON_SPACING, BUTTON_ROW},
                                      RaisedLook(p.InkSoft, p.Ink, p.Shadow, 40.0f), "store_confirm_cancel", 40.0f,
                                      p.TextLight);
    UiButton& buy = LabelledButton(card, "Buy", BUTTON_SIZE, {BUTTON_SPACING, BUTTON_ROW},
                                   RaisedLook(p.Confirm, p.ConfirmDark, p.Shadow, 40.0f), "store_confirm_buy", 40.0f,
                                   p.TextLight);
    // The parts are listed in the struct's order, Buy before Cancel. Both have the same type, so
    // swapping them would still compile and would reverse the answers.
    PurchaseOverlayUI& ui =
        overlay.AddComponent<PurchaseOverlayUI>(PurchaseOverlayParts{card, text, buy, cancel}, store, d.Services.Tweens);
    overlay.SetActive(false);
    return ui;
}

}  // namespace cf
