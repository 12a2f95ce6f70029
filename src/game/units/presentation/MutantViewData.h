#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/vec2.hpp>

namespace cf {

// The shapes a stack's body is built from; each looks bigger and fiercer than the one before.
enum class BodyKind : std::uint8_t {
    Blob,     // a round gumdrop
    Horned,   // with two horns
    Spiky,    // with a crest of spikes
    Crowned,  // big, with a crown
};

// A body of a stack: its shape and whether it falls as a ragdoll when killed (otherwise it
// plays its dead pose).
struct MutantBodyData {
    BodyKind Kind = BodyKind::Blob;
    bool IsRagdoll = true;
};

// One power band of a stack's look: the body shown for powers in PowerRange and its scale,
// from ScaleRange.x at the band's minimum to ScaleRange.y at its maximum.
struct MutantViewData {
    MutantBodyData View;
    glm::ivec2 PowerRange{0, 0};  // minimum, maximum; both inclusive
    glm::vec2 ScaleRange{1.0f, 1.0f};

    bool InPowerRange(int power) const { return PowerRange.x <= power && power <= PowerRange.y; }
    // Clamped to the band; a band of one power gives its minimum scale.
    float GetScale(int power) const {
        const int span = PowerRange.y - PowerRange.x;
        if (span <= 0) return ScaleRange.x;
        const float t = std::clamp(static_cast<float>(power - PowerRange.x) / static_cast<float>(span), 0.0f, 1.0f);
        return ScaleRange.x + (ScaleRange.y - ScaleRange.x) * t;
    }
};

}  // namespace cf
