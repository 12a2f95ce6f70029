/*
 * Polls the pointer device and publishes each event on the stream that matches its phase.
 * InitSingleton connects the input state and the per-frame callback, and Tick does the rest.
 */
#include "framework/input/InputObserver.h"

#include "engine/core/Log.h"
#include "engine/loop/UpdateList.h"
#include "engine/platform/EventPump.h"
#include "engine/runtime/EngineServices.h"
#include "framework/input/DescktopInput.h"
#include "framework/input/MobileInput.h"

namespace cf {

// The mouse variant keeps references to both arguments, so they must outlive it; a hit test
// installed later is seen through the same reference.
std::unique_ptr<IDeviceInput> InputObserver::GetInput(const InputState& state, const UiHitTest& overUI) {
    if (state.HasTouchScreen) return std::make_unique<MobileInput>(state, overUI);
    return std::make_unique<DescktopInput>(state, overUI);
}

void InputObserver::InitSingleton() {
    const EngineServices& services = EngineServices::Current();
    if (!services.events) {
        Log::Error("The pointer input has no event source; no pointer events will come");
        return;
    }
    _state = &services.events->State();
    // Without an update list nothing polls by itself, but Tick can still be called by hand.
    if (services.updates) services.updates->Add([this](const Time&) { Tick(); }).AddTo(OwnerLifetime());
}

void InputObserver::Tick() {
    // Stays null when there was no event source, which makes Tick do nothing.
    if (!_state) return;
    // Chosen at the first poll, once the platform has said whether there is a touch screen.
    if (!deviceInput) deviceInput = GetInput(*_state, _overUI);
    if (!deviceInput->ProcessTouch()) return;
    switch (deviceInput->Phase()) {
        case TouchPhase::Ended:
            onTouchEndedAsObservable.OnNext(deviceInput.get());
            break;
        case TouchPhase::Began:
            onTouchStartAsObservable.OnNext(deviceInput.get());
            break;
        default:
            onTouchedAsObservable.OnNext(deviceInput.get());
            break;
    }
}

}  // namespace cf
