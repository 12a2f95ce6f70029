#pragma once

#include <memory>
#include <span>

namespace cf {

// The feedback the game asks for; each maps to a short pattern of rumble pulses.
enum class HapticPattern {
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Success,
    Warning,
    Failure,
};

// One pulse of a pattern.
struct HapticPulse {
    double Start = 0.0;  // seconds after the pattern began
    float Strength = 0.0f;  // 0..1
    int Milliseconds = 0;
};

// Something that can rumble: an SDL haptic device, or a test double.
class IRumbleDevice {
public:
    virtual ~IRumbleDevice() = default;
    virtual void Rumble(float strength, int milliseconds) = 0;
    virtual void Stop() = 0;
};

// Plays haptic patterns on the device's vibration motor. Patterns of several pulses advance
// with Update(), driven by the frame loop on real (unscaled) time. Without a device every
// call does nothing. Needs the SdlContext with haptics for as long as it lives.
class Haptics {
public:
    // The first SDL haptic device that can rumble, or a no-op when there is none.
    static std::unique_ptr<Haptics> OpenDefault();

    explicit Haptics(std::unique_ptr<IRumbleDevice> device);

    bool IsAvailable() const { return _device != nullptr; }
    // Starts `pattern` at once, replacing one still playing.
    void Play(HapticPattern pattern);
    void Stop();
    void Update(double unscaledDelta);

    static std::span<const HapticPulse> PulsesOf(HapticPattern pattern);

private:
    void FireDuePulses();

    std::unique_ptr<IRumbleDevice> _device;
    std::span<const HapticPulse> _pulses;  // of the pattern playing
    std::size_t _next = 0;                 // first pulse not yet fired
    double _elapsed = 0.0;                 // seconds since the pattern began
};

}  // namespace cf
