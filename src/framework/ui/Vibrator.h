#pragma once

#include "engine/core/Disposable.h"
#include "engine/platform/Haptics.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "framework/ui/MonoSingleton.h"

namespace cf {

// The vibration switch in front of the device's haptics. A Vibrator that was never bound
// always vibrates; a bound one only while its switch is on, and turning the switch off stops
// a pattern that is playing.
class Vibrator : public MonoSingleton<Vibrator> {
public:
    // The switch must outlive this object or the next Bind.
    void Bind(const IReadOnlyReactiveProperty<bool>& vibro);

    static void Vibrate(HapticPattern type) { Instance().StartVibrate(type); }
    void StartVibrate(HapticPattern type);

protected:
    void InitSingleton() override;

private:
    const IReadOnlyReactiveProperty<bool>* vibroProperty = nullptr;
    Haptics* _haptics = nullptr;
    Disposable _stopWhenOff;
};

}  // namespace cf
