#pragma once

#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "framework/input/IDeviceInput.h"
#include "framework/input/UiHitTest.h"
#include "framework/ui/MonoSingleton.h"

namespace cf {

// Polls the one pointer once per frame and sends it on three streams: press started, pointer
// held (moved, still, or cancelled by the system), press ended. Every event carries the device
// input object itself, not a copy, so a subscriber that keeps it sees later frames' values.
// The poll runs as a per-frame callback tied to this object's life.
class InputObserver : public MonoSingleton<InputObserver> {
public:
    using Data = const IDeviceInputData*;

    static Observable<Data> OnTouchStartAsObservable() { return Instance().onTouchStartAsObservable.AsObservable(); }
    static Observable<Data> OnTouchedAsObservable() { return Instance().onTouchedAsObservable.AsObservable(); }
    static Observable<Data> OnTouchEndedAsObservable() { return Instance().onTouchEndedAsObservable.AsObservable(); }

    // The variant the device has: touch where there is a touch screen, otherwise the mouse.
    static std::unique_ptr<IDeviceInput> GetInput(const InputState& state, const UiHitTest& overUI);

    // Installs the user interface's hit test that PointerOverUI asks.
    static void SetUiHitTest(UiHitTest hitTest) { Instance()._overUI = std::move(hitTest); }

    // One poll; called by the per-frame callback, and by tests that drive the input by hand.
    void Tick();

protected:
    void InitSingleton() override;

private:
    std::unique_ptr<IDeviceInput> deviceInput;
    Subject<Data> onTouchStartAsObservable;
    Subject<Data> onTouchEndedAsObservable;
    Subject<Data> onTouchedAsObservable;
    UiHitTest _overUI;
    const InputState* _state = nullptr;
};

}  // namespace cf
