#include "game/frontend/services/DebugOverlay.h"

#include <fmt/format.h>

#include "engine/loop/UpdateList.h"
#include "engine/platform/EventPump.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "game/frontend/services/DebugConsoleWindow.h"
#include "game/frontend/services/DebugOptions.h"

namespace cf {
namespace {

const char* OnOff(bool on) { return on ? "on" : "off"; }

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
            ShowAccessPoint(true);
            Toggle();
        }
    }));
    _subscriptions.Add(DebugOptions::Current().PropertyChanged().Subscribe([this](const std::string&) { Refresh(); }));
}

void DebugOverlay::Toggle() {
    _panel.SetActive(!_panel.ActiveSelf());
    if (IsOpen()) Refresh();
}

bool DebugOverlay::IsOpen() const { return _panel.ActiveSelf(); }

void DebugOverlay::ShowAccessPoint(bool shown) { _accessPoint.SetActive(shown); }

bool DebugOverlay::AccessPointShown() const { return _accessPoint.ActiveSelf(); }

void DebugOverlay::Refresh() {
    const DebugOptions& options = DebugOptions::Current();
    _values.SetText(fmt::format("Coins: {}\nLevel: {}\nFail: {}\nNo ads: {}\nLocal time: {}", options.Money(),
                                options.Level(), OnOff(options.Fail()), OnOff(options.NoAds()),
                                OnOff(options.UseLocalTime_())));
}

}  // namespace cf
