#pragma once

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
};

}  // namespace cf
