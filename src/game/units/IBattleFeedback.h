#pragma once

#include <string_view>

#include "engine/platform/Haptics.h"

namespace cf {

// The sounds and vibrations of the battle. The composition root wires it to the audio manager
// and the vibration switch; without them the battle runs silent (NullBattleFeedback).
class IBattleFeedback {
public:
    virtual ~IBattleFeedback() = default;

    // Plays the named sound clip ("game_attack") once, or looping.
    virtual void PlaySound(std::string_view name, bool loop = false) = 0;
    virtual void Vibrate(HapticPattern pattern) = 0;
};

// Feedback that nobody sees or hears: for headless runs and tests that don't listen.
class NullBattleFeedback final : public IBattleFeedback {
public:
    void PlaySound(std::string_view, bool) override {}
    void Vibrate(HapticPattern) override {}
};

}  // namespace cf
