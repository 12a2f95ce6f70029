#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "game/units/presentation/StackTemplate.h"

namespace cf {

class BattleEffects;
class Random;

// Pops an emoji over a stack: a happy one when it wins a fight, an angry one when it dies, each
// with its authored chance. A new emoji replaces the stack's earlier one. The data, the effects
// and the random source must outlive it.
class MutantEmojiSpawner {
public:
    static constexpr float EMOJI_SIZE = 0.32f;  // world units, radius

    MutantEmojiSpawner(const EmojiSpawnerData& data, BattleEffects& effects, Random& random, std::uint64_t tag)
        : _data(data), _effects(effects), _random(random), _tag(tag) {}

    // True when an emoji was spawned at `at`.
    bool SpawnEmoji(bool isHappy, const glm::vec3& at);
    void Clear();
    // The tag of the stack's emoji from now on: a stack used again must not clear the emoji of
    // its earlier use.
    void SetTag(std::uint64_t tag) { _tag = tag; }

private:
    const EmojiSpawnerData& _data;
    BattleEffects& _effects;
    Random& _random;
    std::uint64_t _tag;
};

}  // namespace cf
