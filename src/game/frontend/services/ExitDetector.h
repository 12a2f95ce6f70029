#pragma once

#include <functional>

#include "engine/core/CompositeDisposable.h"

namespace cf {

class EventPump;
class ExitView;
class UpdateList;

namespace Zl {
class PayManager;
}

// What the back key is watched with; each must outlive the detector.
struct ExitDetectorParts {
    const EventPump& Events;
    UpdateList& Updates;
    Zl::PayManager& Pay;
    ExitView* exitPopup = nullptr;  // the game's own exit panel; null: none
    std::function<void()> Save;     // writes what a kill at the exit dialog would otherwise lose
};

// The device's back key (Escape on the desktop): saves, then opens the publisher's exit dialog
// where the channel has one, or else the game's own exit panel. The M key flips the advert
// bridge's internet switch, a keyboard test switch. Closing the window is not its business: that
// quits at once.
//
// Lifetime: made by the composition root for the game; its per-frame check ends with it.
class ExitDetector {
public:
    explicit ExitDetector(const ExitDetectorParts& parts);
    ExitDetector(const ExitDetector&) = delete;
    ExitDetector& operator=(const ExitDetector&) = delete;

private:
    void Update();
    void BackPressed();

    const EventPump& _events;
    Zl::PayManager& _pay;
    ExitView* exitPopup;
    std::function<void()> _save;
    CompositeDisposable _subscriptions;
};

}  // namespace cf
