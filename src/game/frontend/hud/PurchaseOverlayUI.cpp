/*
 * Puts the store's purchase question to the player and returns the answer once. OnAttach registers
 * the overlay with the store, which then calls Confirm with a product and a function to answer
 * through. That function is kept in `_answer`, which doubles as the sign that a question is open,
 * until a button press takes it out and calls it.
 */
#include "game/frontend/hud/PurchaseOverlayUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/localization/LocalizationString.h"
#include "publisher/local/LocalStore.h"

namespace cf {
namespace {

// `pattern` with "{1}" replaced by `value`.
std::string FormatSecond(std::string pattern, const std::string& value) {
    // The search resumes after the inserted text, so a value that itself contains the marker is
    // not expanded again. With "{1} / {1}" and "5", the first hit is at 0, the search goes on from
    // 1, finds 4 and yields "5 / 5".
    for (std::size_t at = pattern.find("{1}"); at != std::string::npos; at = pattern.find("{1}", at + value.size()))
        pattern.replace(at, 3, value);
    return pattern;
}

}  // namespace

PurchaseOverlayUI::PurchaseOverlayUI(const PurchaseOverlayParts& parts, LocalStore& store, TweenRunner& tweens)
    : _card(parts.Card),
      _message(parts.Message),
      _buyButton(parts.BuyButton),
      _cancelButton(parts.CancelButton),
      _store(store),
      _tweens(tweens) {}

void PurchaseOverlayUI::OnAttach() {
    Lifetime& lifetime = OwnerLifetime();
    _buyButton.OnClickAsObservable().Subscribe([this](const Unit&) { Answer(true); }).AddTo(lifetime);
    _cancelButton.OnClickAsObservable().Subscribe([this](const Unit&) { Answer(false); }).AddTo(lifetime);
    _store.AttachPresenter(*this).AddTo(lifetime);
}

void PurchaseOverlayUI::Confirm(const StoreProduct& product, std::function<void(bool)> answer) {
    _answer = std::move(answer);
    // A product without a title key is shown by its id.
    const std::string name = product.TitleKey.empty() ? product.Id : LocalizationString(product.TitleKey).Value();
    _message.SetText(FormatSecond(HudWidgets::Format(LocalizationString("store_confirm_message").Value(), name),
                                  product.PriceText));
    SetOwnerActive(true);
    // Answer locked both buttons when it closed the previous question.
    _buyButton.SetInteractable(true);
    _cancelButton.SetInteractable(true);
    _pop.Kill();
    _card.SetLocalScale(glm::vec3(0.7f));
    _pop = TweenScale(_tweens, _card, 1.0f, POP_SECONDS).SetEase(Ease::OutBack).SetClock(Clock::Unscaled);
}

// Taken out first: the store may ask again from inside the answer.
void PurchaseOverlayUI::Answer(bool buy) {
    // With no question open, a press does nothing.
    if (!_answer) return;
    std::function<void(bool)> answer = std::move(_answer);
    _answer = nullptr;
    _pop.Kill();
    _buyButton.SetInteractable(false);
    _cancelButton.SetInteractable(false);
    SetOwnerActive(false);
    answer(buy);
}

}  // namespace cf
