/*
 * Holds the team shapes as constant point lists and hands out views of them, so a call copies no
 * points. The lists and the tables of spans have static storage, which keeps a returned span valid
 * after the call.
 */
#include "game/map/presentation/TeamMark.h"

#include <array>
#include <cmath>

namespace cf {

namespace {

constexpr int DOT_POINTS = 20;

// Corners run clockwise as seen with y pointing down, the same way round as the dot and the
// triangle.
constexpr std::array<glm::vec2, 4> Box(float left, float top, float right, float bottom) {
    return {glm::vec2(left, top), glm::vec2(right, top), glm::vec2(right, bottom), glm::vec2(left, bottom)};
}

const std::array<glm::vec2, DOT_POINTS>& Dot() {
    // Computed on the first call and kept, since the parts returned later point into this array.
    static const std::array<glm::vec2, DOT_POINTS> dot = [] {
        std::array<glm::vec2, DOT_POINTS> points{};
        for (int i = 0; i < DOT_POINTS; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / DOT_POINTS;
            points[static_cast<std::size_t>(i)] = glm::vec2(std::cos(a), std::sin(a)) * 0.8f;
        }
        return points;
    }();
    return dot;
}

// Sizes chosen so that the five shapes cover about the same area and none reads as bolder.
constexpr std::array<glm::vec2, 3> TRIANGLE{glm::vec2(0.0f, -1.0f), glm::vec2(0.98f, 0.66f), glm::vec2(-0.98f, 0.66f)};
constexpr std::array<glm::vec2, 4> SQUARE = Box(-0.72f, -0.72f, 0.72f, 0.72f);
constexpr std::array<glm::vec2, 4> PLUS_BAR = Box(-0.92f, -0.3f, 0.92f, 0.3f);
// Ends at -0.3, where the bar begins; the lower piece starts at 0.3 in the same way, so the three
// share edges but no area.
constexpr std::array<glm::vec2, 4> PLUS_TOP = Box(-0.3f, -0.92f, 0.3f, -0.3f);
constexpr std::array<glm::vec2, 4> PLUS_BOTTOM = Box(-0.3f, 0.3f, 0.3f, 0.92f);
constexpr std::array<glm::vec2, 4> DASH = Box(-0.85f, -0.3f, 0.85f, 0.3f);

}  // namespace

std::span<const std::span<const glm::vec2>> TeamMark::Parts(TeamID team) {
    static const std::array<std::span<const glm::vec2>, 1> dot{Dot()};
    static const std::array<std::span<const glm::vec2>, 1> triangle{TRIANGLE};
    static const std::array<std::span<const glm::vec2>, 1> square{SQUARE};
    static const std::array<std::span<const glm::vec2>, 3> plus{PLUS_BAR, PLUS_TOP, PLUS_BOTTOM};
    static const std::array<std::span<const glm::vec2>, 1> dash{DASH};
    switch (team) {
        case TeamID::Player: return dot;
        case TeamID::Enemy_1: return triangle;
        case TeamID::Enemy_2: return square;
        case TeamID::Enemy_3: return plus;
        case TeamID::None: break;
    }
    // Reached by None and by values that match no case.
    return dash;
}

}  // namespace cf
