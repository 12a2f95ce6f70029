#pragma once

#include <glm/vec2.hpp>

#include "engine/platform/Color.h"

namespace cf {

class ScreenProjector;
class ShapePen;
struct BattleDrawStyle;
struct Particle;

// Draws one particle of the battle's effects as the camera sees it.
class ParticlePainter {
public:
    ParticlePainter() = delete;

    static void Paint(ShapePen& pen, const ScreenProjector& projector, const Particle& particle,
                      const BattleDrawStyle& style);
    // How opaque a particle is over its life: a quick fade in, a longer fade out.
    static float Opacity(const Particle& particle);

    // Where an upright particle (not a ground ring) shows this frame and how big: the radius in
    // pixels its shape is drawn at (an emoji's pop included) and its opacity. Not `Visible`
    // behind the camera or when too small to see.
    struct Placement {
        glm::vec2 At{0.0f};
        float Radius = 0.0f;
        float Opacity = 0.0f;
        bool Visible = false;
    };
    static Placement Place(const ScreenProjector& projector, const Particle& particle);
    // A dot, sparkle, puff or emoji of `radius` pixels at `at`, turned by `angle`, in `color`
    // (an emoji keeps its own colours and takes `opacity`).
    static void PaintUpright(ShapePen& pen, const Particle& particle, glm::vec2 at, float radius, float angle,
                             Color color, float opacity, const BattleDrawStyle& style);
};

}  // namespace cf
