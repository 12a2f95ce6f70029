#include "game/units/presentation/MutantEmojiSpawner.h"

#include "engine/core/Random.h"
#include "game/map/presentation/BattleEffects.h"
#include "game/map/presentation/ParticleSystem.h"

namespace cf {

bool MutantEmojiSpawner::SpawnEmoji(bool isHappy, const glm::vec3& at) {
    Clear();
    const float probability = isHappy ? _data.HappyProbability : _data.AngryProbability;
    const auto& kinds = isHappy ? _data.Happy : _data.Angry;
    // The chance passes when it is above the draw, so 0 never spawns; 1 always does, even on a
    // draw of exactly 1.
    const float r = _random.Value();
    if (!(probability > r || probability >= 1.0f) || kinds.empty()) return false;
    const int pick = _random.Range(0, static_cast<int>(kinds.size()));
    _effects.PlayEmoji(at, EMOJI_SIZE, kinds[static_cast<std::size_t>(pick)], _tag);
    return true;
}

void MutantEmojiSpawner::Clear() { _effects.Particles().ClearTag(_tag); }

}  // namespace cf
