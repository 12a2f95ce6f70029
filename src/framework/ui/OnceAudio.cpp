/*
 * Plays one randomly picked clip through the Audio singleton; an empty set or a null entry plays
 * nothing.
 */
#include "framework/ui/OnceAudio.h"

#include "engine/core/Random.h"
#include "framework/ui/Audio.h"

namespace cf {

void OnceAudio::Play(float volume, Random& random) const {
    if (clips.empty()) return;
    const SoundClip* clip = clips[static_cast<std::size_t>(random.Range(0, static_cast<int>(clips.size())))];
    if (clip) Audio::Instance().PlayOneShot(*clip, volume);
}

}  // namespace cf
