#pragma once

#include <vector>

#include "engine/platform/AudioClip.h"

namespace cf {

class Random;

// A set of alternative clips of which one, chosen uniformly, plays through the Audio switch.
struct OnceAudio {
    std::vector<const SoundClip*> clips;

    void Play(float volume, Random& random) const;
};

}  // namespace cf
