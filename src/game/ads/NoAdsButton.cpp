/*
 * Turns clicks into purchase requests and the store's events into a price text and two event
 * streams. The store answers through events, not return values, so a click ends once the request
 * is made and the result arrives through the subscriptions set up on attach.
 */
#include "game/ads/NoAdsButton.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "publisher/PellHub.h"

namespace cf {

NoAdsButton::NoAdsButton(const NoAdsButtonParts& parts, PellHub& store, ProductIDs product, TweenRunner& tweens)
    : _costTextUI(parts.CostText), _button(parts.Button), _store(store), _product(std::move(product)), _tweens(tweens) {}

void NoAdsButton::OnAttach() {
    Lifetime& lifetime = OwnerLifetime();
    _button.OnClickAsObservable().Subscribe([this](const Unit&) { Clicked(); }).AddTo(lifetime);
    _store.ProductFetched()
        .Subscribe([this](const StoreProduct& product) {
            // The events carry a product id, and answers about other products are ignored.
            if (product.Id == _product.ProductID()) _costTextUI.SetText(product.PriceText);
        })
        .AddTo(lifetime);
    _store.PurchaseSucceeded()
        .Subscribe([this](const std::string& id) {
            if (id != _product.ProductID()) return;
            // Outcomes emits before Purchased, so its listeners hear of the success before the
            // purchase is acted on.
            _outcomes.OnNext({id, true, {}});
            _purchased.OnNext(Unit{});
        })
        .AddTo(lifetime);
    _store.PurchaseFailed()
        .Subscribe([this](const PurchaseFailure& failure) {
            if (failure.ProductId == _product.ProductID()) _outcomes.OnNext({failure.ProductId, false, failure.Reason});
        })
        .AddTo(lifetime);
    // Requested after subscribing, so an answer given during this call is not missed.
    _store.FetchProduct(_product.ProductID());
}

void NoAdsButton::OnDisable() {
    _press.Kill();
    SetOwnerLocalScale(1.0f);
}

void NoAdsButton::Clicked() {
    // A second click in mid-punch restarts from full size; otherwise the new punch would build on
    // a partly shrunken scale.
    _press.Kill();
    SetOwnerLocalScale(1.0f);
    _press = PunchScale(_tweens, Owner(), glm::vec3(PUNCH), PUNCH_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY)
                 .SetClock(Clock::Unscaled);
    _store.BuyProduct(_product.ProductID());
}

}  // namespace cf
