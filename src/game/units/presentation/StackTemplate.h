#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "game/map/presentation/Particle.h"
#include "game/units/presentation/MutantViewData.h"

namespace cf {

enum class FaceStyle : std::uint8_t {
    Happy,    // round eyes and a smile
    Angry,    // frowning brows and gritted teeth
    Sleepy,   // half-closed eyes and a little mouth
    Crossed,  // X eyes and a wavy mouth (dead)
    Dizzy,    // spiral eyes and an open mouth (dead)
};

// The faces of a team's stacks: while alive and once dead.
struct UnitFacesData {
    FaceStyle Default = FaceStyle::Happy;
    FaceStyle Dead = FaceStyle::Crossed;
};

// Which emoji may pop over a stack and how likely: a happy one on a won fight, an angry one on
// a death. A probability of 0 never spawns, 1 always does.
struct EmojiSpawnerData {
    std::vector<EmojiKind> Happy;
    std::vector<EmojiKind> Angry;
    float HappyProbability = 0.0f;
    float AngryProbability = 0.0f;
};

// How a ragdoll body falls: the push on its head fades from Force.x to Force.y and the drag of
// its bones grows from Drag.x to Drag.y over Duration seconds.
struct RagdollData {
    glm::vec2 Force{9.0f, 1.0f};  // world units per second squared
    glm::vec2 Drag{0.5f, 6.0f};   // per second
    float Duration = 0.45f;       // seconds
};

// The look of one team's stacks, as authored in content/stacks.json.
struct StackTemplate {
    std::vector<MutantViewData> Data;  // power bands in priority order; never empty once loaded
    UnitFacesData Faces;
    EmojiSpawnerData Emoji;
    RagdollData Ragdoll;
};

}  // namespace cf
