#pragma once

#include "engine/core/Disposable.h"
#include "engine/core/Lifetime.h"
#include "framework/ui/WindowUI.h"

namespace cf {

class ToggleElementUI;
class UiButton;

// A settings window with sound and vibration switches that pauses the game while it is open:
// Show() remembers the time scale and stops game time, Hide() (also the close button) puts the
// remembered scale back. Uses the run's Time from EngineServices. Built by code; not copied
// with templates.
class SettingsWindowUI : public WindowUI {
public:
    void SetCloseButton(UiButton& button);
    void SetToggles(ToggleElementUI& sound, ToggleElementUI& vibro);
    ToggleElementUI* SoundToggle() const { return soundToggle.Get(); }
    ToggleElementUI* VibroToggle() const { return vibroToggle.Get(); }

    // Showing an open window again keeps the scale remembered when it opened.
    void Show();
    void Hide();
    bool IsShown() const { return _shown; }

private:
    Handle<UiButton> closeButton;
    Handle<ToggleElementUI> soundToggle;
    Handle<ToggleElementUI> vibroToggle;
    float prevTimeScale = 1.0f;
    bool _shown = false;
    Disposable _closeClicks;
};

}  // namespace cf
