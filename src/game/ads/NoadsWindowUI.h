#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/frontend/services/INoadsWindow.h"

namespace cf {

class GameStorage;
class NoAdsButton;
class SceneObject;
class TweenRunner;
class UiButton;

struct NoadsWindowParts {
    UiButton& CancelButton;
    NoAdsButton& BuyButton;
    SceneObject& Main;  // the window's body, which pops in
};

// The offer to buy the removal of adverts. Show(callback) reports true at once, showing nothing,
// when the purchase was made already; otherwise the body pops in (real time) and the buttons take
// presses once it has. A successful purchase sets the stored NoAds and closes with true; cancel
// closes with false; a purchase that fails leaves the window open with its buttons.
//
// Lifetime: on the window's object, inactive while closed; its subscriptions and its pop end
// with it. The storage and the tween runner must outlive it. Built by code; not copied with
// templates.
class NoadsWindowUI : public Component, public INoadsWindow {
public:
    static constexpr float POP_SECONDS = 0.5f;

    NoadsWindowUI(const NoadsWindowParts& parts, GameStorage& gameStorage, TweenRunner& tweens);

    void Show(std::function<void(bool)> callback) override;
    bool IsShown() const;

    UiButton& CancelButton() const { return _cancelButton; }
    NoAdsButton& BuyButton() const { return _noAdsButton; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void SetPressable(bool pressable);
    void Purchased();
    void Close(bool isPurchased);

    UiButton& _cancelButton;
    NoAdsButton& _noAdsButton;
    SceneObject& _main;
    GameStorage& _gameStorage;
    TweenRunner& _tweens;
    std::function<void(bool)> _callback;
    TweenHandle _pop;
};

}  // namespace cf
