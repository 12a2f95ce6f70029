#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTweens.h"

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
// settings window when clicked, coming back when the window closes. The panel's horizontal
// anchors as built are where it rests. Lives on its own object, with the panel below it; the
// slides run on real time and are tied to the panel. Built by code; not copied with templates.
class MenuBarUI : public Component {
public:
    static constexpr float SHOW_SECONDS = 0.5f;   // sliding in, bouncing
    static constexpr float HIDE_SECONDS = 0.25f;  // sliding out

    MenuBarUI(const MenuBarParts& parts, TweenRunner& tweens);

    void Show();
    // Nothing when already hidden (the button is not clickable then).
    void Hide();
    // The button is visible and clickable.
    bool IsShown() const;

    UiButton& Button() const { return _button; }
    UiRect& Content() const { return _content; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void ClickHandler();
    void SetButtonShown(bool shown);
    // The panel one panel width left of the screen, sliding to its resting anchors.
    TweenHandle MoveRectFromOut();
    TweenHandle MoveRectToOut();
    RectAnchors OutAnchors() const;

    UiButton& _button;
    CanvasGroup& _buttonGroup;
    UiRect& _content;
    MenuSettingsWindowUI& _settingsWindow;
    TweenRunner& _tweens;
    RectAnchors _restingAnchors;
    TweenHandle _animation;      // the running show slide, or none
    TweenHandle _hideAnimation;  // the running hide slide, or none
};

}  // namespace cf
