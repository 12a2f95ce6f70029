/*
 * Opens and closes the window while stopping and restoring the time scale; the _shown flag pairs
 * each stop with one restore.
 */
#include "framework/ui/SettingsWindowUI.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/EngineServices.h"
#include "engine/ui/UiButton.h"
#include "framework/ui/ToggleElementUI.h"

namespace cf {
namespace {

Time* RunTime() {
    Time* time = EngineServices::Current().time;
    if (!time) Log::Error("SettingsWindowUI: no Time in the engine services; the time scale is left alone");
    return time;
}

}  // namespace

void SettingsWindowUI::SetCloseButton(UiButton& button) {
    closeButton = Handle<UiButton>(&button, button.OwnerLifetime());
    // Storing the new subscription in the same member replaces the one for an earlier button.
    _closeClicks = button.OnClickAsObservable().Subscribe([this](const Unit&) { Hide(); });
}

void SettingsWindowUI::SetToggles(ToggleElementUI& sound, ToggleElementUI& vibro) {
    soundToggle = Handle<ToggleElementUI>(&sound, sound.OwnerLifetime());
    vibroToggle = Handle<ToggleElementUI>(&vibro, vibro.OwnerLifetime());
}

void SettingsWindowUI::Show() {
    SetOwnerActive(true);
    // Without this return a second Show would read the scale 0 set by the first, and Hide would
    // then leave the game stopped.
    if (_shown) return;
    _shown = true;
    if (Time* time = RunTime()) {
        prevTimeScale = time->TimeScale();
        time->SetTimeScale(0.0f);
    }
}

void SettingsWindowUI::Hide() {
    // Hiding a window that is not open must not touch the time scale, as prevTimeScale may be out
    // of date.
    if (_shown) {
        _shown = false;
        if (Time* time = RunTime()) time->SetTimeScale(prevTimeScale);
    }
    SetOwnerActive(false);
}

}  // namespace cf
