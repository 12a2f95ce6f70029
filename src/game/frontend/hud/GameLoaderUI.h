#pragma once

#include <functional>
#include <memory>

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/frontend/hud/HudSettings.h"

namespace cf {

class CanvasGroup;
class IHudAdsBridge;
class PellHub;
class SceneObject;
class TweenRunner;
class UiImage;

// What the loading screen is made of: the group over it, the bar's fill image and the bar's
// object, and the logo that pulses.
struct GameLoaderParts {
    CanvasGroup& Group;
    UiImage& LoaderBar;
    SceneObject& Bar;
    SceneObject& Logo;
};

// The loading screen shown while the publisher's services start: a bar fills along the authored
// curve over the loading time-out, and the screen moves on to the game when the services report
// that they are initialised or when the time-out runs out, whichever comes first, once.
//
// Lifetime: on the loading screen's object, with its parts below it. It starts showing as soon
// as it is attached. The tweens run on real time and are tied to the screen; the
// initialisation handler is dropped when the screen closes or goes. The publisher's hub and ad
// bridge and the tween runner must outlive it. Built by code; not copied with templates.
class GameLoaderUI : public Component {
public:
    static constexpr float LOGO_PULSE = 1.02f;         // the logo's scale at the top of a pulse
    static constexpr float LOGO_PULSE_SECONDS = 3.0f;  // one way of the back-and-forth pulse

    // `nextScene` loads the game; empty when there is nothing after the loading screen.
    GameLoaderUI(const GameLoaderParts& parts, const LoaderSettings& settings, PellHub& hub, IHudAdsBridge& ads,
                 TweenRunner& tweens, std::function<void()> nextScene);

    // `callback` (may be empty) is called when the screen has closed.
    void Show(std::function<void()> callback);
    bool IsClosed() const { return _closed; }
    UiImage& LoaderBar() const { return _loaderBar; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Closed();
    void NextScene();

    CanvasGroup& _group;
    float _loadingTimeout;  // real seconds
    LoadingCurve _loadingCurve;
    UiImage& _loaderBar;
    SceneObject& _bar;
    SceneObject& _logo;
    PellHub& _hub;
    IHudAdsBridge& _ads;
    TweenRunner& _tweens;
    std::function<void()> _nextScene;
    std::function<void()> _callback;
    TweenHandle _loaderBarTween;
    Disposable _initialized;
    float _elapsed = 0.0f;  // the bar tween's value: elapsed fraction of the time-out
    bool _closed = false;
};

}  // namespace cf
