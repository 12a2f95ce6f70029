#pragma once

#include <array>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/platform/Color.h"

namespace cf {

// The common colour vision deficiencies, each simulated at full severity.
enum class ColorDeficiency {
    Protanopia,    // no long-wave (red) cones
    Deuteranopia,  // no medium-wave (green) cones
    Tritanopia,    // no short-wave (blue) cones
};

// How far apart two colours look to a person with normal or deficient colour vision: the
// simulation of Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation
// of Color Vision Deficiency", IEEE TVCG 15(6), 2009, at severity 1.0 (their matrices, applied
// to linear sRGB), and the CIEDE2000 colour difference (Sharma, Wu and Dalal, Color Research
// and Application 30(1), 2005) in CIELAB under D65.
class ColorVision {
public:
    // The least CIEDE2000 difference at which two teams' colours count as apart: 2 or so is
    // the smallest difference seen side by side, and team colours are seen on small figures far
    // apart on a phone, so they must read as different colours, not as shades of one.
    static constexpr float MIN_TEAM_DIFFERENCE = 20.0f;

    static constexpr std::array<ColorDeficiency, 3> DEFICIENCIES{
        ColorDeficiency::Protanopia, ColorDeficiency::Deuteranopia, ColorDeficiency::Tritanopia};

    ColorVision() = delete;

    static std::string_view Name(ColorDeficiency deficiency);
    // The colour as a person with `deficiency` sees it (alpha ignored), in CIELAB.
    static glm::vec3 SeenLab(Color color, ColorDeficiency deficiency);
    // The colour as it is, in CIELAB.
    static glm::vec3 Lab(Color color);
    static float DeltaE2000(const glm::vec3& lab1, const glm::vec3& lab2);
};

}  // namespace cf
