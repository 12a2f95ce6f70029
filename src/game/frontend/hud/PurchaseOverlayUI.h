#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "publisher/local/IPurchasePresenter.h"

namespace cf {

class LocalStore;
class SceneObject;
class TweenRunner;
class UiButton;
class UiText;

struct PurchaseOverlayParts {
    SceneObject& Card;  // pops in
    UiText& Message;    // what is bought, for how much
    UiButton& BuyButton;
    UiButton& CancelButton;
};

// The simulated store's purchase confirmation, shown in the window over everything but the
// adverts: the product's name and price with Buy and Cancel. The answer goes to the store, which
// reports the purchase to the game.
//
// Lifetime: on the overlay's object, inactive while nothing is confirmed. It attaches itself to
// the store when attached and detaches when its object goes. The store and the tween runner must
// outlive it. Built by code; not copied with templates.
class PurchaseOverlayUI : public Component, public IPurchasePresenter {
public:
    static constexpr float POP_SECONDS = 0.25f;  // real time

    PurchaseOverlayUI(const PurchaseOverlayParts& parts, LocalStore& store, TweenRunner& tweens);

    void Confirm(const StoreProduct& product, std::function<void(bool)> answer) override;

    bool IsShowing() const { return static_cast<bool>(_answer); }
    UiButton& BuyButton() const { return _buyButton; }
    UiButton& CancelButton() const { return _cancelButton; }
    UiText& Message() const { return _message; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Answer(bool buy);

    SceneObject& _card;
    UiText& _message;
    UiButton& _buyButton;
    UiButton& _cancelButton;
    LocalStore& _store;
    TweenRunner& _tweens;
    std::function<void(bool)> _answer;
    TweenHandle _pop;
};

}  // namespace cf
