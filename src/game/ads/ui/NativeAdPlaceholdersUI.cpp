/*
 * Mirrors a list of displayed adverts as cards on a canvas, polling the list once per frame
 * instead of being told of changes. Refresh walks the list, takes cards from a pool by position,
 * moves them over the adverts' rectangles and switches off the ones left over. CardAt grows the
 * pool on demand, and this code never shrinks it, so a card may show a different advert from one
 * frame to the next.
 */
#include "game/ads/ui/NativeAdPlaceholdersUI.h"

#include <string>

#include "engine/loop/UpdateList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf {

namespace {

using namespace HudWidgets;

const Color CARD_FACE = Color::FromHex(0x1E2440, 225);
const Color CARD_EDGE = Color::FromHex(0xFFC93C);
const Color TAG_FACE = Color::FromHex(0xFFC93C);
const Color TAG_INK = Color::FromHex(0x1E2440);
const Color NAME_INK = Color::FromHex(0xFFFFFF);

}  // namespace

NativeAdPlaceholdersUI::NativeAdPlaceholdersUI(Displays displays, UpdateList& updates)
    : _displays(std::move(displays)), _updates(updates) {}

void NativeAdPlaceholdersUI::OnAttach() {
    // The subscription ends with the owner's lifetime, which keeps the captured `this` from being
    // called after the object is gone.
    _updates.Add([this](const Time&) { Refresh(); }).AddTo(OwnerLifetime());
}

void NativeAdPlaceholdersUI::Refresh() {
    std::vector<DisplayAd> shown = _displays ? _displays() : std::vector<DisplayAd>{};
    std::size_t used = 0;
    const Canvas* canvas = UiRect::On(Owner()).GetCanvas();
    // Sizes are set in canvas units but the rectangles come in screen pixels: 300 pixels at scale
    // 1.5 make 200 units. Without a canvas, or with a scale of zero, the division falls back to 1.
    const float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    for (const DisplayAd& display : shown) {
        // Skipping before CardAt keeps `used` free of gaps, so the shown cards are always the
        // first ones in the pool.
        if (!display.Rect) continue;
        Card& card = CardAt(used++);
        const Zl::ScreenRect& rect = *display.Rect;
        UiRect& cardRect = UiRect::On(*card.Object);
        cardRect.SetSizeDelta({rect.Width / scale, rect.Height / scale});
        // The centre is passed, still in pixels: X 100 with width 300 gives 250.
        cardRect.SetScreenPosition({rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f});
        if (card.Name->Text() != display.Name) card.Name->SetText(display.Name);
        card.Object->SetActive(true);
    }
    // If three cards were used last frame and one now, cards 1 and 2 are switched off and kept for
    // later.
    for (std::size_t i = used; i < _cards.size(); ++i) _cards[i].Object->SetActive(false);
}

std::vector<SceneObject*> NativeAdPlaceholdersUI::ShownCards() const {
    std::vector<SceneObject*> shown;
    for (const Card& card : _cards)
        if (card.Object->ActiveSelf()) shown.push_back(card.Object);
    return shown;
}

// The returned reference points into `_cards` and may dangle once a later call adds a card, so
// finish with one card before asking for the next, as Refresh does.
NativeAdPlaceholdersUI::Card& NativeAdPlaceholdersUI::CardAt(std::size_t index) {
    while (_cards.size() <= index) {
        SceneObject& object = Placed(Owner(), "NativeAd" + std::to_string(_cards.size()), {0.5f, 0.5f}, {100.0f, 100.0f});
        UiImage& face = object.AddComponent<UiImage>();
        face.SetShape(UiShape::RoundedRectangle);
        face.SetCornerRadius(14.0f);
        face.SetColor(CARD_EDGE);
        face.SetRaycastTarget(false);
        SceneObject& inner = Stretched(object, "Face");
        // The inset leaves a border 4 units wide where the outer image's edge colour shows.
        UiRect::On(inner).StretchToParent({4.0f, 4.0f, 4.0f, 4.0f});
        UiImage& innerFace = inner.AddComponent<UiImage>();
        innerFace.SetShape(UiShape::RoundedRectangle);
        innerFace.SetCornerRadius(11.0f);
        innerFace.SetColor(CARD_FACE);
        innerFace.SetRaycastTarget(false);
        SceneObject& tag = Placed(object, "Tag", {0.0f, 1.0f}, {64.0f, 34.0f}, {10.0f, -10.0f}, {0.0f, 1.0f});
        UiImage& tagFace = tag.AddComponent<UiImage>();
        tagFace.SetShape(UiShape::RoundedRectangle);
        tagFace.SetCornerRadius(8.0f);
        tagFace.SetColor(TAG_FACE);
        tagFace.SetRaycastTarget(false);
        Label(Stretched(tag, "Text"), 24.0f, TAG_INK).SetText("AD");
        SceneObject& nameObject = Stretched(object, "Name");
        // The inset of 44 keeps the name clear of the tag, which starts 10 below the top and is 34
        // tall.
        UiRect::On(nameObject).StretchToParent({8.0f, 8.0f, 44.0f, 8.0f});
        UiText& name = Label(nameObject, 26.0f, NAME_INK);
        name.SetWrap(true);
        _cards.push_back({&object, &name});
    }
    return _cards[index];
}

}  // namespace cf
