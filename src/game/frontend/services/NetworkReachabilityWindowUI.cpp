/*
 * Holds the player at a window until the block no longer applies, then hands control back through
 * a stored callback. Show either goes straight to Close or pops the body in with both buttons
 * disabled until the growth ends. A press plays a punch first and acts only when that punch
 * completes. Close is where the callback is released; a declined no-ads offer goes through Show
 * again with the same callback.
 */
#include "game/frontend/services/NetworkReachabilityWindowUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiButton.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/services/INoadsWindow.h"
#include "game/frontend/services/NetworkReachability.h"

namespace cf {

NetworkReachabilityWindowUI::NetworkReachabilityWindowUI(const NetworkReachabilityParts& parts,
                                                         const GameStorage& gameStorage,
                                                         const NetworkReachability& network, TweenRunner& tweens,
                                                         INoadsWindow* noadsWindow)
    : _tryAgainButton(parts.TryAgainButton),
      _noAdsButton(parts.NoAdsButton),
      _main(parts.Main),
      _gameStorage(gameStorage),
      _network(network),
      _tweens(tweens),
      _noadsWindow(noadsWindow) {}

void NetworkReachabilityWindowUI::OnAttach() {
    _tryAgainButton.OnClickAsObservable().Subscribe([this](const Unit&) { TryAgain(); }).AddTo(OwnerLifetime());
    _noAdsButton.OnClickAsObservable().Subscribe([this](const Unit&) { NoAds(); }).AddTo(OwnerLifetime());
    // Without an offer there is nothing to buy: the button never shows.
    if (!_noadsWindow) _noAdsButton.Owner().SetActive(false);
}

bool NetworkReachabilityWindowUI::CanShow() const {
    return !_network.IsReachable() && !_gameStorage.NoAds.Value() && DVR::INTERNET_BLOCK;
}

bool NetworkReachabilityWindowUI::IsShown() const { return Owner().ActiveSelf(); }

void NetworkReachabilityWindowUI::Show(std::function<void()> callback) {
    _callback = std::move(callback);
    if (!CanShow()) {
        Close();
        return;
    }
    SetOwnerActive(true);
    SetPressable(false);
    // The punches move these scales, so each opening puts the buttons back to full size first.
    _tryAgainButton.Owner().SetLocalScale(glm::vec3(1.0f));
    _noAdsButton.Owner().SetLocalScale(glm::vec3(1.0f));
    // An earlier pop still running would keep driving the same body and enable the buttons on its
    // own completion.
    _pop.Kill();
    _main.SetLocalScale(glm::vec3(0.0f));
    _pop = TweenScale(_tweens, _main, 1.0f, POP_SECONDS).SetClock(Clock::Unscaled).OnComplete([this] { SetPressable(true); });
}

void NetworkReachabilityWindowUI::SetPressable(bool pressable) {
    _tryAgainButton.SetInteractable(pressable);
    _noAdsButton.SetInteractable(pressable);
}

TweenHandle NetworkReachabilityWindowUI::Punch(UiButton& button, float seconds) {
    button.SetInteractable(false);
    return PunchScale(_tweens, button.Owner(), glm::vec3(PUNCH), seconds, PUNCH_VIBRATO, PUNCH_ELASTICITY)
        .SetClock(Clock::Unscaled);
}

void NetworkReachabilityWindowUI::TryAgain() {
    Punch(_tryAgainButton, TRY_AGAIN_PUNCH_SECONDS).OnComplete([this] {
        // The state is read after the punch, not at the press, so a network that returns during
        // that half second already counts.
        if (!CanShow()) Close();
        _tryAgainButton.SetInteractable(true);
    });
}

void NetworkReachabilityWindowUI::NoAds() {
    if (!_noadsWindow) return;
    Punch(_noAdsButton, NO_ADS_PUNCH_SECONDS).OnComplete([this] {
        _noAdsButton.SetInteractable(true);
        // Hidden without Close, so the callback stays stored while the offer is up.
        SetOwnerActive(false);
        const LifetimeToken alive = OwnerLifetime().Token();
        _noadsWindow->Show([this, alive](bool purchased) {
            // The token is held by value and tested before anything reached through this, which
            // may be gone by the time the answer arrives.
            if (!alive.IsAlive()) return;
            if (purchased)
                Close();
            else
                Show(_callback);
        });
    });
}

void NetworkReachabilityWindowUI::Close() {
    SetPressable(false);
    _pop.Kill();
    SetOwnerActive(false);
    // Taken out of the field before the call, so a callback that calls Show again can store a new
    // one without it being cleared afterwards.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

}  // namespace cf
