/*
 * Runs the loading screen from attach to its single close. Show starts the bar's tween and then
 * looks at the hub; the tween's completion, a hub that is already initialised and the hub's signal
 * all lead to Closed, where the first to arrive wins. Closed stops the other triggers, fills the
 * bar, moves on to the next scene and calls the callback last.
 */
#include "game/frontend/hud/GameLoaderUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/hud/IHudAdsBridge.h"
#include "publisher/PellHub.h"

namespace cf {

GameLoaderUI::GameLoaderUI(const GameLoaderParts& parts, const LoaderSettings& settings, PellHub& hub,
                           IHudAdsBridge& ads, TweenRunner& tweens, std::function<void()> nextScene)
    : _group(parts.Group),
      _loadingTimeout(settings.LoadingTimeout),
      _loadingCurve(settings.Curve),
      _loaderBar(parts.LoaderBar),
      _bar(parts.Bar),
      _logo(parts.Logo),
      _hub(hub),
      _ads(ads),
      _tweens(tweens),
      _nextScene(std::move(nextScene)) {}

void GameLoaderUI::OnAttach() {
    _bar.SetActive(true);
    Show({});
}

void GameLoaderUI::Show(std::function<void()> callback) {
    _callback = std::move(callback);
    SetOwnerActive(true);
    _group.SetAlpha(1.0f);
    TweenScale(_tweens, _logo, LOGO_PULSE, LOGO_PULSE_SECONDS)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetClock(Clock::Unscaled)
        .SetLink(Owner());
    _elapsed = 0.0f;
    _loaderBar.SetFillAmount(_loadingCurve.Evaluate(0.0f));
    _loaderBarTween = _tweens
                          .To<float>([this] { return _elapsed; },
                                     [this](float v) {
                                         _elapsed = v;
                                         // The tween runs linearly from 0 to 1, so the curve alone
                                         // shapes how the bar fills.
                                         _loaderBar.SetFillAmount(_loadingCurve.Evaluate(v));
                                     },
                                     1.0f, _loadingTimeout)
                          .SetEase(Ease::Linear)
                          .SetClock(Clock::Unscaled)
                          .SetLink(Owner())
                          .OnComplete([this] { Closed(); });
    // Checked once the tween exists, so that Closed has a handle to kill.
    if (_hub.IsInitialized()) {
        Closed();
        return;
    }
    _initialized = _hub.Initialized().Subscribe([this](const Unit&) { Closed(); });
}

void GameLoaderUI::Closed() {
    if (_closed) return;
    // Set before the work below, so a trigger that fires during it returns at the guard.
    _closed = true;
    _loaderBarTween.Kill();
    _initialized.Dispose();
    _loaderBar.SetFillAmount(1.0f);
    NextScene();
    // Moved to a local first, so the function stays alive while it runs even if it replaces
    // `_callback`.
    if (auto callback = std::move(_callback)) callback();
}

void GameLoaderUI::NextScene() {
    if (_nextScene) {
        Log::Info("NextScene");
        _nextScene();
    }
    _ads.OnLoading();
}

}  // namespace cf
