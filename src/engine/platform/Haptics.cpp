/*
 * Plays short timed rumble patterns on the first SDL haptic device that accepts rumble. Play()
 * points at a constant table of pulses and fires those due at once; Update() then adds the frame's
 * time and fires the rest as their start comes. A pulse's length is left to the device, while the
 * gaps between pulses are kept here.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/SdlHandles.h"

namespace cf {
namespace {

// Each pulse is start in seconds, strength, length in milliseconds. Starts must ascend within a
// pattern, because FireDuePulses stops at the first pulse that is not due yet.
constexpr std::array<HapticPulse, 1> LIGHT{{{0.0, 0.3f, 20}}};
constexpr std::array<HapticPulse, 1> MEDIUM{{{0.0, 0.6f, 35}}};
constexpr std::array<HapticPulse, 1> HEAVY{{{0.0, 1.0f, 50}}};
constexpr std::array<HapticPulse, 2> SUCCESS{{{0.0, 0.5f, 40}, {0.12, 0.8f, 60}}};
constexpr std::array<HapticPulse, 2> WARNING{{{0.0, 0.7f, 60}, {0.18, 0.7f, 60}}};
constexpr std::array<HapticPulse, 3> FAILURE{{{0.0, 0.9f, 60}, {0.12, 0.9f, 60}, {0.24, 0.9f, 90}}};

class SdlRumble final : public IRumbleDevice {
public:
    explicit SdlRumble(SdlPtr<SDL_Haptic> haptic) : _haptic(std::move(haptic)) {}
    void Rumble(float strength, int milliseconds) override {
        SDL_HapticRumblePlay(_haptic.get(), std::clamp(strength, 0.0f, 1.0f), static_cast<Uint32>(milliseconds));
    }
    void Stop() override { SDL_HapticRumbleStop(_haptic.get()); }

private:
    SdlPtr<SDL_Haptic> _haptic;
};

std::unique_ptr<IRumbleDevice> OpenFirstRumble() {
    if (!SDL_WasInit(SDL_INIT_HAPTIC)) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SdlPtr<SDL_Haptic> haptic(SDL_HapticOpen(i));
        if (haptic && SDL_HapticRumbleSupported(haptic.get()) == SDL_TRUE && SDL_HapticRumbleInit(haptic.get()) == 0) {
            Log::Infof("Vibration through '{}'", SDL_HapticName(i) ? SDL_HapticName(i) : "haptic device");
            return std::make_unique<SdlRumble>(std::move(haptic));
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Haptics> Haptics::OpenDefault() { return std::make_unique<Haptics>(OpenFirstRumble()); }

Haptics::Haptics(std::unique_ptr<IRumbleDevice> device) : _device(std::move(device)) {}

// The spans view constant tables that last for the whole program, so they can be kept while a
// pattern plays.
std::span<const HapticPulse> Haptics::PulsesOf(HapticPattern pattern) {
    switch (pattern) {
    case HapticPattern::LightImpact: return LIGHT;
    case HapticPattern::MediumImpact: return MEDIUM;
    case HapticPattern::HeavyImpact: return HEAVY;
    case HapticPattern::Success: return SUCCESS;
    case HapticPattern::Warning: return WARNING;
    case HapticPattern::Failure: return FAILURE;
    }
    return {};
}

void Haptics::Play(HapticPattern pattern) {
    // Without a device _pulses stays empty, which is what lets FireDuePulses use _device
    // unchecked.
    if (!_device) return;
    _pulses = PulsesOf(pattern);
    _next = 0;
    _elapsed = 0.0;
    FireDuePulses();
}

void Haptics::Stop() {
    // Dropping the pulses keeps a later Update() from firing the rest of the pattern.
    _pulses = {};
    _next = 0;
    if (_device) _device->Stop();
}

void Haptics::Update(double unscaledDelta) {
    if (_next >= _pulses.size()) return;
    _elapsed += unscaledDelta;
    FireDuePulses();
}

// One long frame can fire several pulses: 0.3 s after FAILURE began, those at 0.12 and 0.24 both
// go out in the same call, in order.
void Haptics::FireDuePulses() {
    while (_next < _pulses.size() && _pulses[_next].Start <= _elapsed) {
        _device->Rumble(_pulses[_next].Strength, _pulses[_next].Milliseconds);
        ++_next;
    }
}

}  // namespace cf
