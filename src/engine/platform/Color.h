#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/vec4.hpp>

namespace cf {

// An RGBA colour, 8 bits per channel, straight (not premultiplied) alpha. The shape and text
// drawers take it as it is; tweens that need floats go through ToVec4()/FromVec4().
struct Color {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 255;

    // Channels in 0..1; values outside are clamped.
    static constexpr Color FromFloats(float r, float g, float b, float a = 1.0f) {
        return Color{ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
    }
    static constexpr Color FromVec4(const glm::vec4& c) { return FromFloats(c.r, c.g, c.b, c.a); }
    // 0xRRGGBB, as colours are written in content files.
    static constexpr Color FromHex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                     static_cast<std::uint8_t>(rgb), alpha};
    }

    constexpr glm::vec4 ToVec4() const { return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f}; }
    // The same colour with its alpha multiplied by `factor` (0..1), for fades.
    constexpr Color Faded(float factor) const { return Color{R, G, B, ToByte(A / 255.0f * factor)}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;

    static constexpr std::uint8_t ToByte(float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

namespace Colors {
inline constexpr Color White{255, 255, 255, 255};
inline constexpr Color Black{0, 0, 0, 255};
inline constexpr Color Transparent{0, 0, 0, 0};
}  // namespace Colors

}  // namespace cf
