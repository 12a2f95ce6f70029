#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/CompositeDisposable.h"
#include "engine/scene/Component.h"

namespace cf {

class DebugConsoleWindow;
class EventPump;
class UiText;
class UpdateList;

// What the overlay's builder made: the corner button that opens it, the options panel, the
// labels that show the options' values and the console.
struct DebugOverlayParts {
    SceneObject& AccessPoint;
    SceneObject& Panel;
    UiText& Values;  // one line per option
    DebugConsoleWindow& Console;
};

// The designers' debug overlay: the options of DebugOptions (coins, level, forced loss, no ads,
// local time, all skins) and the tuning console. Out of a player's way: the access point in the
// corner shows only after F1 or the backquote key (or from the start with --debug); the same
// keys open and close the panel.
//
// Lifetime: one for the game, on its own object of the canvas, over everything but adverts.
class DebugOverlay : public Component {
public:
    DebugOverlay(const DebugOverlayParts& parts, const EventPump& events, UpdateList& updates);

    void Toggle();
    bool IsOpen() const;
    void ShowAccessPoint(bool shown);
    bool AccessPointShown() const;
    // Writes the options' values into the panel.
    void Refresh();
    void Confirm(const std::string& property);
    DebugConsoleWindow& Console() const { return _console; }

    void OnAttach() override;
    void OnDestroy() override { _subscriptions.Dispose(); }
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    SceneObject& _accessPoint;
    SceneObject& _panel;
    UiText& _values;
    DebugConsoleWindow& _console;
    const EventPump& _events;
    UpdateList& _updates;
    CompositeDisposable _subscriptions;
};

}  // namespace cf
