#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "framework/ui/SlidingMenuButton.h"

namespace cf {

class CanvasGroup;
class MenuSettingsWindowUI;
class TweenRunner;
class UiButton;
class UiRect;

// What the corner menu button is made of: the button (with a group that makes it visible and
// clickable), the panel that slides in from the left, and the settings window it opens.
struct MenuBarParts {
    UiButton& Button;
    CanvasGroup& ButtonGroup;
    UiRect& Content;
    MenuSettingsWindowUI& SettingsWindow;
};

// The corner menu button: slides in from the left when shown, out when hidden, and opens the
// settings window when clicked, coming back when the window closes. It starts shown and does not
// nudge. The panel's anchors as built are where it rests. Lives on its own object, with the panel
// below it; the slides run on real time and are tied to the panel. Built by code; not copied with
// templates.
class MenuBarUI : public Component {
public:
    static constexpr float SHOW_SECONDS = SlidingMenuButton::SHOW_SECONDS;
    static constexpr float HIDE_SECONDS = SlidingMenuButton::HIDE_SECONDS;

    MenuBarUI(const MenuBarParts& parts, TweenRunner& tweens);

    void Show() { _slide.Show(); }
    // Nothing when already hidden (the button is not clickable then).
    void Hide() { _slide.Hide(); }
    // The button is visible and clickable.
    bool IsShown() const { return _slide.IsShown(); }

    UiButton& Button() const { return _slide.Button(); }
    UiRect& Content() const { return _slide.Content(); }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void ClickHandler();

    SlidingMenuButton _slide;
    MenuSettingsWindowUI& _settingsWindow;
};

}  // namespace cf
