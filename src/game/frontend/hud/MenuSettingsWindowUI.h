#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace cf {

class CanvasGroup;
class GameStorage;
class IHudAdsBridge;
class MenuBarButtonUI;
class SceneObject;
class TweenRunner;
class UiButton;

namespace Zl {
class CoreManager;
}

// What the settings window is made of: the five switches, the two page links, the OK button,
// the panel that pops in, and the group over the whole window (the dimmed backdrop included)
// that fades and locks the buttons while the window opens or closes.
struct MenuSettingsParts {
    MenuBarButtonUI& VibroButton;
    MenuBarButtonUI& SoundButton;
    MenuBarButtonUI& MusicButton;
    MenuBarButtonUI& PreviewButton;
    MenuBarButtonUI& MarkersButton;
    UiButton& PrivacyButton;
    UiButton& UserButton;
    UiButton& OkButton;
    SceneObject& Main;
    CanvasGroup& Group;
};

// The game's settings window: vibration, sound and music switches, the outcome preview and the
// team markers, the privacy policy and user agreement pages, and OK. Vibration, the preview and
// the markers are stored in the game storage (the preview's switch shows whether it shows on
// the current level, and pressing it makes the player's choice); sound and music are the audio
// manager's switches.
//
// Lifetime: on the window's object, which is inactive while the window is closed; its parts are
// below it. Subscriptions are tied to the object; the pop tweens run on real time (the window
// may open while the game stands still) and are tied to the panel. The storage, the publisher's
// core manager and ad bridge, and the tween runner must outlive it. Built by code; not copied
// with templates.
class MenuSettingsWindowUI : public Component {
public:
    static constexpr float POP_SECONDS = 0.5f;  // the panel scaling in, and out again

    MenuSettingsWindowUI(const MenuSettingsParts& parts, GameStorage& gameStorage, Zl::CoreManager& core,
                         IHudAdsBridge& ads, TweenRunner& tweens);

    // Opens the window; `callback` is called once it has closed again. Ignored while it is open.
    void Show(std::function<void()> callback);
    bool IsShown() const { return _shown; }

    MenuBarButtonUI& VibroButton() const { return _vibroButton; }
    MenuBarButtonUI& SoundButton() const { return _soundButton; }
    MenuBarButtonUI& MusicButton() const { return _musicButton; }
    MenuBarButtonUI& PreviewButton() const { return _previewButton; }
    MenuBarButtonUI& MarkersButton() const { return _markersButton; }
    UiButton& PrivacyButton() const { return _privacyButton; }
    UiButton& UserButton() const { return _userButton; }
    UiButton& OkButton() const { return _okButton; }

    void OnAttach() override;
    void OnEnable() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Start();
    void Close();
    void RefreshAudioCrosses();

    MenuBarButtonUI& _vibroButton;
    MenuBarButtonUI& _soundButton;
    MenuBarButtonUI& _musicButton;
    MenuBarButtonUI& _previewButton;
    MenuBarButtonUI& _markersButton;
    UiButton& _privacyButton;
    UiButton& _userButton;
    UiButton& _okButton;
    SceneObject& _main;
    CanvasGroup& _group;
    GameStorage& _gameStorage;
    Zl::CoreManager& _core;
    IHudAdsBridge& _ads;
    TweenRunner& _tweens;
    TweenHandle _showAnimation;
    TweenHandle _restoreAnimation;  // the close, while it runs
    std::function<void()> _callback;
    bool _started = false;
    bool _shown = false;
};

}  // namespace cf
