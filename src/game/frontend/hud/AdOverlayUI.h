#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/frontend/hud/HudSettings.h"
#include "publisher/local/IAdPresenter.h"

namespace cf {

class IAdProvider;
class SceneObject;
class TweenRunner;
class UiButton;
class UiImage;
class UiText;
class UpdateList;

// What the advert overlay is made of: the card that pops in, the countdown (a draining ring with
// the seconds inside it and a line under the card) and the close button that takes its place.
struct AdOverlayParts {
    SceneObject& Card;
    SceneObject& Countdown;
    UiImage& CountdownRing;
    UiText& CountdownNumber;
    UiText& CountdownHint;
    UiButton& CloseButton;
};

// The simulated provider's full-screen adverts, shown in the window: an advert card with a
// countdown, then a close button; closing it reports that the advert was watched to its end.
// An advert the game closes itself is taken away without a report (the provider reports it).
//
// Lifetime: on the overlay's object, inactive while no advert is shown, drawn above the rest of
// the interface. It attaches itself to the provider when attached and detaches when its object
// goes. The countdown runs on real time (adverts stop game time) by a per-frame callback tied
// to the object. The provider, the update list and the tween runner must outlive it. Built by
// code; not copied with templates.
class AdOverlayUI : public Component, public IAdPresenter {
public:
    static constexpr float POP_SECONDS = 0.35f;

    AdOverlayUI(const AdOverlayParts& parts, const AdvertSettings& settings, IAdProvider& provider,
                UpdateList& updates, TweenRunner& tweens);

    void Present(const std::string& name, std::function<void(Zl::ADResult)> finish) override;
    void Dismiss(const std::string& name) override;

    bool IsShowing() const { return _showing; }
    // Real seconds until the advert can be closed; 0 once it can.
    float Remaining() const { return _remaining; }
    UiButton& CloseButton() const { return _closeButton; }
    UiText& CountdownHint() const { return _countdownHint; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Tick(float seconds);
    void ShowCountdown(int seconds);
    void AllowClose();
    void CloseClicked();
    void Hide();

    SceneObject& _card;
    SceneObject& _countdown;
    UiImage& _countdownRing;
    UiText& _countdownNumber;
    UiText& _countdownHint;
    UiButton& _closeButton;
    float _closeDelay;  // real seconds
    IAdProvider& _provider;
    UpdateList& _updates;
    TweenRunner& _tweens;
    std::string _name;
    std::function<void(Zl::ADResult)> _finish;
    float _remaining = 0.0f;
    int _shownSeconds = -1;
    bool _showing = false;
    TweenHandle _pop;
};

}  // namespace cf
