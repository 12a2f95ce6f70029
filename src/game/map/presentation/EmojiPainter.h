#pragma once

#include <glm/vec2.hpp>

#include "game/map/presentation/Particle.h"

namespace cf {

class ShapePen;
struct BattleDrawStyle;

// Draws an emoji face from shapes, centred at `center`, `radius` pixels, turned by `angle`
// radians, faded by `opacity`.
class EmojiPainter {
public:
    EmojiPainter() = delete;

    static void Paint(ShapePen& pen, EmojiKind kind, glm::vec2 center, float radius, float angle, float opacity,
                      const BattleDrawStyle& style);
};

}  // namespace cf
