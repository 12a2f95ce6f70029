/*
 * Ties the debug panel to the keyboard and to DebugOptions. An update step polls the keys and
 * toggles the panel; a subscription to PropertyChanged rewrites the values and shows a tip for
 * some properties. Code that changes an option therefore need not refresh the panel itself. Both
 * subscriptions capture this object and are held in _subscriptions, which OnDestroy disposes; the
 * options object is static and outlives the overlay.
 */
#include "game/frontend/services/DebugOverlay.h"

#include <fmt/format.h>

#include "engine/loop/UpdateList.h"
#include "engine/platform/EventPump.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/GameTip.h"
#include "game/frontend/services/DebugConsoleWindow.h"
#include "game/frontend/services/DebugOptions.h"

namespace cf {
namespace {

const char* OnOff(bool on) { return on ? "on" : "off"; }

void Tip(const std::string& text) {
    // Without a GameTip the text is dropped.
    if (GameTip::instance) GameTip::instance->ShowTip(text);
}

}  // namespace

DebugOverlay::DebugOverlay(const DebugOverlayParts& parts, const EventPump& events, UpdateList& updates)
    : _accessPoint(parts.AccessPoint),
      _panel(parts.Panel),
      _values(parts.Values),
      _console(parts.Console),
      _events(events),
      _updates(updates) {}

void DebugOverlay::OnAttach() {
    _subscriptions.Add(_updates.Add([this](const Time&) {
        const InputState& input = _events.State();
        if (input.KeyPressed("F1") || input.KeyPressed("`")) {
            // Runs on every press, also the one that closes the panel, so the corner button stays
            // visible afterwards.
            ShowAccessPoint(true);
            Toggle();
        }
    }));
    _subscriptions.Add(DebugOptions::Current().PropertyChanged().Subscribe([this](const std::string& name) {
        Refresh();
        Confirm(name);
    }));
}

void DebugOverlay::Toggle() {
    _panel.SetActive(!_panel.ActiveSelf());
    // Coins and level can change in the storage without a PropertyChanged notice, so the values
    // are read again at each opening.
    if (IsOpen()) Refresh();
}

bool DebugOverlay::IsOpen() const { return _panel.ActiveSelf(); }

void DebugOverlay::ShowAccessPoint(bool shown) { _accessPoint.SetActive(shown); }

bool DebugOverlay::AccessPointShown() const { return _accessPoint.ActiveSelf(); }

// What the panel's values don't show: that the skins came, and the jump to another level (the
// panel may be closed by then).
void DebugOverlay::Confirm(const std::string& property) {
    // The strings must match the names DebugOptions sends; other names give no tip.
    if (property == "Skins") Tip("Skins 0 to 5 unlocked");
    if (property == "Level") Tip(fmt::format("Level {}", DebugOptions::Current().Level()));
}

void DebugOverlay::Refresh() {
    const DebugOptions& options = DebugOptions::Current();
    _values.SetText(fmt::format("Coins: {}\nLevel: {}\nFail: {}\nNo ads: {}\nLocal time: {}", options.Money(),
                                options.Level(), OnOff(options.Fail()), OnOff(options.NoAds()),
                                OnOff(options.UseLocalTime_())));
}

}  // namespace cf
