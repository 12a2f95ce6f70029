#pragma once

#include <functional>
#include <memory>

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"

namespace cf {

class Scheduler;
class UiButton;

// The window put up around a mid-level interstitial: it tells the player an advert comes and
// that their cells grow meanwhile; its close button appears once the advert is over. Closing it
// runs the callback given to Show.
//
// Lifetime: on the window's canvas object, inactive while closed. The close button's
// subscription is tied to the object, the delayed showing of the button to this component; the
// scheduler must outlive it. Built by code; not copied with templates.
class IntersitialMessageUI : public Component {
public:
    static constexpr double BUTTON_DELAY = 1.0;  // seconds of game time before the close button shows

    IntersitialMessageUI(UiButton& button, Scheduler& scheduler);

    // Opens the window with its close button hidden; `callback` runs when the player closes it.
    void Show(std::function<void()> callback);
    // Shows the close button BUTTON_DELAY seconds of game time from now.
    void ShowBtn();
    // Closes the window without running the callback.
    void ForcedClose();

    bool IsShown() const;
    UiButton& Button() const { return _button; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Close();

    UiButton& _button;
    Scheduler& _scheduler;
    std::function<void()> _callback;
    Disposable _buttonDelay;
};

}  // namespace cf
