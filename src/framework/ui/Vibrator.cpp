/*
 * Passes vibration patterns on to the device's haptics unless the bound switch is off; where the
 * engine offers no haptics, requests and stops do nothing.
 */
#include "framework/ui/Vibrator.h"

#include "engine/runtime/EngineServices.h"

namespace cf {

void Vibrator::InitSingleton() { _haptics = EngineServices::Current().haptics; }

void Vibrator::Bind(const IReadOnlyReactiveProperty<bool>& vibro) {
    vibroProperty = &vibro;
    _stopWhenOff = vibro.Subscribe([this](const bool& isOn) {
        if (!isOn && _haptics) _haptics->Stop();
    });
}

void Vibrator::StartVibrate(HapticPattern type) {
    if (vibroProperty && !vibroProperty->Value()) return;
    if (_haptics) _haptics->Play(type);
}

}  // namespace cf
