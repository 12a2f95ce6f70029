/*
 * Connects the sliding button to the settings window: a click hides the button and opens the
 * window.
 */
#include "game/frontend/hud/MenuBarUI.h"

#include "engine/ui/UiButton.h"
#include "game/frontend/hud/MenuSettingsWindowUI.h"

namespace cf {

MenuBarUI::MenuBarUI(const MenuBarParts& parts, TweenRunner& tweens)
    : _slide({parts.Button, parts.ButtonGroup, parts.Content}, SlideEdge::Left, tweens,
             {.Nudges = false, .StartsHidden = false}),
      _settingsWindow(parts.SettingsWindow) {}

void MenuBarUI::OnAttach() {
    Button().OnClickAsObservable().Subscribe([this](const Unit&) { ClickHandler(); }).AddTo(OwnerLifetime());
}

void MenuBarUI::ClickHandler() {
    Hide();
    // The callback keeps `this`, so the bar must still exist when the window calls it.
    _settingsWindow.Show([this] { Show(); });
}

}  // namespace cf
