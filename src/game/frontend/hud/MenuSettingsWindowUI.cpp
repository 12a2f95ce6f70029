/*
 * Wires the settings window's buttons to the game storage, the audio manager and the publisher's
 * pages, and runs its opening and closing. OnAttach makes the subscriptions; after that a press
 * changes a setting and the switch is redrawn from the resulting state. Show stores the callback,
 * activates the object and starts the tweens, and the buttons unlock when the panel has finished
 * growing. Close plays the reverse, and only the end of its scale tween deactivates the object,
 * clears `_shown` and runs the callback.
 */
#include "game/frontend/hud/MenuSettingsWindowUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiTweens.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/audio/AudioMrg.h"
#include "game/frontend/hud/IHudAdsBridge.h"
#include "game/frontend/hud/MenuBarButtonUI.h"
#include "publisher/zl/CoreManager.h"

namespace cf {

MenuSettingsWindowUI::MenuSettingsWindowUI(const MenuSettingsParts& parts, GameStorage& gameStorage,
                                           Zl::CoreManager& core, IHudAdsBridge& ads, TweenRunner& tweens)
    : _vibroButton(parts.VibroButton),
      _soundButton(parts.SoundButton),
      _musicButton(parts.MusicButton),
      _previewButton(parts.PreviewButton),
      _markersButton(parts.MarkersButton),
      _privacyButton(parts.PrivacyButton),
      _userButton(parts.UserButton),
      _okButton(parts.OkButton),
      _main(parts.Main),
      _group(parts.Group),
      _gameStorage(gameStorage),
      _core(core),
      _ads(ads),
      _tweens(tweens) {}

void MenuSettingsWindowUI::OnAttach() {
    Lifetime& lifetime = OwnerLifetime();
    // The press only writes the stored value; the subscription below redraws the switch, so a
    // change made elsewhere shows here too.
    _vibroButton.Clicked()
        .Subscribe([this](const Unit&) { _gameStorage.Vibro.SetValue(!_gameStorage.Vibro.Value()); })
        .AddTo(lifetime);
    _gameStorage.Vibro.Subscribe([this](const bool& on) { _vibroButton.Enabled(on); }).AddTo(lifetime);
    // Sound and music are not observed here, so after toggling, the handler reads the state back
    // from the audio manager.
    _soundButton.Clicked()
        .Subscribe([this](const Unit&) {
            AudioMrg::ToggleSound();
            _soundButton.Enabled(AudioMrg::isSoundActive());
        })
        .AddTo(lifetime);
    _musicButton.Clicked()
        .Subscribe([this](const Unit&) {
            AudioMrg::ToggleMusic();
            _musicButton.Enabled(AudioMrg::isMusicActive());
        })
        .AddTo(lifetime);
    _previewButton.Clicked().Subscribe([this](const Unit&) { _gameStorage.ToggleOutcomePreview(); }).AddTo(lifetime);
    // Whether the preview shows depends on both the player's choice and the level, so one handler
    // serves both values, ignores its argument and asks the storage for the result.
    auto preview = [this](const std::int32_t&) { _previewButton.Enabled(_gameStorage.OutcomePreviewShown()); };
    _gameStorage.OutcomePreview.Subscribe(preview).AddTo(lifetime);
    _gameStorage.LevelIndex.Subscribe(preview).AddTo(lifetime);
    _markersButton.Clicked()
        .Subscribe([this](const Unit&) { _gameStorage.TeamMarkers.SetValue(!_gameStorage.TeamMarkers.Value()); })
        .AddTo(lifetime);
    _gameStorage.TeamMarkers.Subscribe([this](const bool& on) { _markersButton.Enabled(on); }).AddTo(lifetime);
    _privacyButton.OnClickAsObservable().Subscribe([this](const Unit&) { _core.OpenPrivacyPolicy(); }).AddTo(lifetime);
    _userButton.OnClickAsObservable().Subscribe([this](const Unit&) { _core.OpenUserAgreementByWeb(); }).AddTo(lifetime);
    _okButton.OnClickAsObservable().Subscribe([this](const Unit&) { Close(); }).AddTo(lifetime);
}

void MenuSettingsWindowUI::OnEnable() {
    // Later activations pass through here as well; the flag keeps Start to the first one.
    if (_started) return;
    _started = true;
    Start();
}

void MenuSettingsWindowUI::Start() { RefreshAudioCrosses(); }

void MenuSettingsWindowUI::RefreshAudioCrosses() {
    _soundButton.Enabled(AudioMrg::isSoundActive());
    _musicButton.Enabled(AudioMrg::isMusicActive());
}

void MenuSettingsWindowUI::Show(std::function<void()> callback) {
    // `_shown` stays true until the closing tween has ended, so a Show during the closing is
    // ignored too, and its callback is dropped.
    if (_shown) {
        Log::Warning("MenuSettingsWindowUI: Show while the window is open; ignored");
        return;
    }
    _shown = true;
    _callback = std::move(callback);
    SetOwnerActive(true);
    // Locked until the panel's tween completes, so a press cannot land on a button that is still
    // growing.
    _group.SetInteractable(false);
    _group.SetAlpha(0.0f);
    // The fade takes 0.5 * 0.6 = 0.3 s, so the window is fully opaque before the panel settles at
    // 0.5 s.
    TweenAlpha(_tweens, _group, 1.0f, POP_SECONDS * 0.6f).SetClock(Clock::Unscaled);
    _main.SetLocalScale(glm::vec3(0.0f));
    _showAnimation = TweenScale(_tweens, _main, 1.0f, POP_SECONDS)
                         .SetEase(Ease::OutBack)
                         .SetClock(Clock::Unscaled)
                         .OnComplete([this] { _group.SetInteractable(true); });
    _ads.HideCurrentZLPushItem();
    _ads.showOriginAds(false);
}

void MenuSettingsWindowUI::Close() {
    // Without the second test, another Close during the closing would start the tweens again.
    if (!_shown || _restoreAnimation.IsActive()) return;
    // The opening tween drives the same panel scale, so it is stopped before the closing one
    // starts.
    _showAnimation.Kill();
    _group.SetInteractable(false);
    TweenAlpha(_tweens, _group, 0.0f, POP_SECONDS).SetEase(Ease::InCubic).SetClock(Clock::Unscaled);
    _restoreAnimation = TweenScale(_tweens, _main, 0.0f, POP_SECONDS)
                            .SetEase(Ease::InCubic)
                            .SetClock(Clock::Unscaled)
                            .OnComplete([this] {
                                SetOwnerActive(false);
                                _shown = false;
                                // The callback is moved out and the member cleared before the
                                // call, with `_shown` already false, so a Show made from inside
                                // the callback is accepted and keeps its own new callback.
                                auto callback = std::move(_callback);
                                _callback = nullptr;
                                // Show may be given an empty function, and calling one would
                                // throw.
                                if (callback) callback();
                                _ads.ShowCurrentZLPushItem();
                                _ads.hideOriginAds();
                            });
}

}  // namespace cf
