#pragma once

#include <memory>

#include "game/frontend/services/PanelBase.h"

namespace cf {

class Time;
class UiButton;

namespace Zl {
class ToolManager;
}

// The exit panel's buttons and group, as its builder made them.
struct ExitViewParts {
    UiButton& exitBtn;
    UiButton& cancelBtn;
    UiButton* closeBtn = nullptr;  // optional; cancels like cancelBtn
    CanvasGroup& uiGroup;
};

// The game's own exit confirmation, for channels whose publisher has no exit dialog. While it is
// open game time stands still; cancelling (or the close button) restores the time scale that was
// in force when it opened, exiting quits the application. Opening it requests the "exit_game"
// interstitial, hides the publisher's push item and forces its native banner frame.
//
// Lifetime: one for the game, on its own object of the canvas; the clocks, the ad bridge and the
// tool manager must outlive it.
class ExitView : public PanelBase {
public:
    // Whether an exit panel is open, and the time scale it will restore.
    static inline bool IsShowing = false;
    static inline float tmpTimeScale = 1.0f;

    ExitView(const ExitViewParts& parts, Time& clocks, IHudAdsBridge& ads, Zl::ToolManager& tools);

    void Show() override;

    const UiButton& ExitButton() const { return exitBtn; }
    const UiButton& CancelButton() const { return cancelBtn; }
    const UiButton* CloseButton() const { return closeBtn; }

    void OnAttach() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Close();
    void Exit();
    void Cancel() { Close(); }

    UiButton& exitBtn;
    UiButton& cancelBtn;
    UiButton* closeBtn;
    Time& _clocks;
    Zl::ToolManager& _tools;
};

}  // namespace cf
