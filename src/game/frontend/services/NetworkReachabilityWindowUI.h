#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace cf {

class GameStorage;
class INoadsWindow;
class NetworkReachability;
class SceneObject;
class TweenRunner;
class UiButton;

// What the no-network window is made of.
struct NetworkReachabilityParts {
    UiButton& TryAgainButton;
    UiButton& NoAdsButton;  // hidden for good when there is no no-ads offer
    SceneObject& Main;      // the body that pops in
};

// The window that holds play up while the device has no network, for players who did not buy
// the removal of adverts, when the remote switch INTERNET_BLOCK asks for it (by default it never
// does). "Try again" lets play go on once the network is back; "remove ads" opens the no-ads
// offer, and a purchase lets play go on without a network.
//
// Show(callback) decides for itself: when it need not block, it calls the callback at once,
// within Show; otherwise the callback is called once the window is done. Each Show's callback is
// called at most once.
//
// Lifetime: on the window's object, which is inactive while the window is closed; its parts are
// below it. Button subscriptions are tied to the object, the pop and the presses' punches to
// the parts they move, all on real time. An answer of the no-ads offer that comes after the
// object is gone is dropped. The storage, the network state, the tween runner and the no-ads
// offer (may be null: no offer) must outlive it. Built by code; not copied with templates.
class NetworkReachabilityWindowUI : public Component {
public:
    static constexpr float POP_SECONDS = 0.5f;  // the body growing in
    static constexpr float PUNCH = -0.15f;      // a pressed button shrinks by this much of its size
    static constexpr float TRY_AGAIN_PUNCH_SECONDS = 0.5f;
    static constexpr float NO_ADS_PUNCH_SECONDS = 0.25f;
    static constexpr int PUNCH_VIBRATO = 3;
    static constexpr float PUNCH_ELASTICITY = 1.0f;

    NetworkReachabilityWindowUI(const NetworkReachabilityParts& parts, const GameStorage& gameStorage,
                                const NetworkReachability& network, TweenRunner& tweens, INoadsWindow* noadsWindow);

    void Show(std::function<void()> callback);
    // Whether the window must block now: no network at all, no advert removal bought, and the
    // remote switch INTERNET_BLOCK on.
    bool CanShow() const;
    bool IsShown() const;

    UiButton& TryAgainButton() const { return _tryAgainButton; }
    UiButton& NoAdsButton() const { return _noAdsButton; }
    SceneObject& Main() const { return _main; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void SetPressable(bool pressable);
    TweenHandle Punch(UiButton& button, float seconds);
    void TryAgain();
    void NoAds();
    void Close();

    UiButton& _tryAgainButton;
    UiButton& _noAdsButton;
    SceneObject& _main;
    const GameStorage& _gameStorage;
    const NetworkReachability& _network;
    TweenRunner& _tweens;
    INoadsWindow* _noadsWindow;
    std::function<void()> _callback;
    TweenHandle _pop;
};

}  // namespace cf
