#pragma once

#include <algorithm>

#include "engine/platform/Color.h"

namespace cf::ColorBlend {

// Straight per-channel blend from `a` (t = 0) to `b` (t = 1); t is clamped to 0..1.
inline Color Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(static_cast<float>(from) + (static_cast<float>(to) - from) * t + 0.5f);
    };
    return Color{channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B), channel(a.A, b.A)};
}

// Towards black by `amount` (0..1), alpha kept: the shaded side of a shape.
inline Color Darker(Color c, float amount) { return Lerp(c, Color{0, 0, 0, c.A}, amount); }
// Towards white by `amount` (0..1), alpha kept: highlights.
inline Color Lighter(Color c, float amount) { return Lerp(c, Color{255, 255, 255, c.A}, amount); }
inline Color WithAlpha(Color c, float alpha) { return Color{c.R, c.G, c.B, Color::ToByte(alpha)}; }

}  // namespace cf::ColorBlend
