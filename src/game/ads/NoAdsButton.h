#pragma once

#include <memory>
#include <string>

#include "engine/core/Disposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/ads/ProductIDs.h"

namespace cf {

class PellHub;
class TweenRunner;
class UiButton;
class UiText;

// What the store said about one purchase of the product, for the event log.
struct PurchaseOutcome {
    std::string Product;
    bool Succeeded = false;
    std::string Reason;  // why it failed; empty when it succeeded
};

struct NoAdsButtonParts {
    UiButton& Button;
    UiText& CostText;  // the product's price as the store formats it
};

// The buy button of the no-ads offer, driven by the store. It does the store button's part too:
// it fetches the product when it is attached and asks the store to buy it when clicked; a click
// also plays a short press animation. The store's answers come back as events: the price text
// when the product is fetched, `Purchased` when a purchase succeeded; a failed purchase changes
// nothing here.
//
// Lifetime: on the button's object; its subscriptions end with it. The store and the tween
// runner must outlive it. Built by code; not copied with templates.
class NoAdsButton : public Component {
public:
    static constexpr float PUNCH = -0.15f;         // scale added at the press's peak
    static constexpr float PUNCH_SECONDS = 0.5f;  // real time
    static constexpr int PUNCH_VIBRATO = 3;
    static constexpr float PUNCH_ELASTICITY = 1.0f;

    NoAdsButton(const NoAdsButtonParts& parts, PellHub& store, ProductIDs product, TweenRunner& tweens);

    // Each purchase of the product that succeeded.
    Observable<Unit> Purchased() const { return _purchased.AsObservable(); }
    // Each answer of the store to a purchase of the product.
    Observable<PurchaseOutcome> Outcomes() const { return _outcomes.AsObservable(); }

    UiButton& Button() const { return _button; }
    UiText& CostText() const { return _costTextUI; }
    const ProductIDs& Product() const { return _product; }

    void OnAttach() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Clicked();

    UiText& _costTextUI;
    UiButton& _button;
    PellHub& _store;
    ProductIDs _product;
    TweenRunner& _tweens;
    TweenHandle _press;
    Subject<Unit> _purchased;
    Subject<PurchaseOutcome> _outcomes;
};

}  // namespace cf
