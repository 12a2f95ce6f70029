#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/platform/Color.h"

namespace cf {

// The little pictures that pop over a stack: happy ones on a won fight, angry ones on a death.
enum class EmojiKind : std::uint8_t {
    Laugh,
    Heart,
    Star,
    Angry,
    Skull,
    Tear,
};

enum class ParticleShape : std::uint8_t {
    Dot,         // a round chunk
    Sparkle,     // a four-pointed twinkle
    Spark,       // a short streak along its motion
    GroundRing,  // a ring lying on the ground that widens (shock waves)
    Puff,        // a soft cloud
    Emoji,       // an emoji face (Emoji member)
};

// One particle of an effect, simulated in the world on the game clock.
struct Particle {
    glm::vec3 Position{0.0f};  // world
    glm::vec3 Velocity{0.0f};  // world units per second
    float Gravity = 0.0f;      // world units per second squared, downwards
    float Drag = 0.0f;         // per second: the share of speed lost
    float Age = 0.0f;          // seconds lived
    float Life = 1.0f;         // seconds to live
    float StartSize = 0.1f;    // world units (radius) at birth
    float EndSize = 0.0f;      // world units at death
    float Angle = 0.0f;        // radians
    float Spin = 0.0f;         // radians per second
    Color Fill = Colors::White;
    ParticleShape Shape = ParticleShape::Dot;
    EmojiKind Emoji = EmojiKind::Laugh;
    std::uint64_t Tag = 0;     // who made it, for clearing a stack's earlier emoji; 0 for none

    float Progress() const { return Life > 0.0f ? Age / Life : 1.0f; }
    float Size() const { return StartSize + (EndSize - StartSize) * Progress(); }
};

}  // namespace cf
