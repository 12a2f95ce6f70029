/*
 * Draws one particle in pixels, taking its size and opacity from its age. Ground rings are
 * projected as ellipses and finish early. Other shapes go through Place, which turns down those
 * behind the camera or too small; a spark then becomes a line along its projected motion, and the
 * rest go to PaintUpright. PaintUpright needs no projector, so it can also draw a particle at a
 * given pixel position.
 */
#include "game/map/presentation/ParticlePainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/map/presentation/BattleDrawStyle.h"
#include "game/map/presentation/EmojiPainter.h"
#include "game/map/presentation/Particle.h"
#include "game/map/presentation/ScreenProjector.h"
#include "game/map/presentation/ShapePen.h"

namespace cf {

namespace {

constexpr float FADE_IN = 0.08f;   // share of the life
constexpr float FADE_OUT = 0.4f;   // share of the life
constexpr float EMOJI_POP_SECONDS = 0.25f;
constexpr float PUFF_FEATHER = 5.0f;  // pixels of soft edge on clouds, before the pixel scale

void Sparkle(ShapePen& pen, glm::vec2 center, float radius, float angle, Color color) {
    pen.SetUprightFrame(center, radius, {1.0f, 1.0f}, angle);
    pen.Polygon(std::array<glm::vec2, 4>{{{0.0f, 1.0f}, {0.22f, 0.0f}, {0.0f, -1.0f}, {-0.22f, 0.0f}}}, color);
    pen.Polygon(std::array<glm::vec2, 4>{{{1.0f, 0.0f}, {0.0f, 0.22f}, {-1.0f, 0.0f}, {0.0f, -0.22f}}}, color);
}

// An elastic pop from nothing to full size.
float Pop(float age) {
    const float t = std::clamp(age / EMOJI_POP_SECONDS, 0.0f, 1.0f);
    // Starts at 0 and ends at 1. Halfway, at 0.125 s, it is 1 + 0.16 - 0.25 = 0.91; it then dips
    // to about 0.89 before settling.
    return 1.0f + std::sin(t * 3.14159265f * 1.5f) * (1.0f - t) * 0.45f - (1.0f - t) * (1.0f - t);
}

}  // namespace

float ParticlePainter::Opacity(const Particle& particle) {
    // With a Life of 2 s, a particle is fully opaque from 0.16 s to 1.2 s and half faded at 1.6 s.
    // A Life of 0 counts as finished and gives 0.
    const float t = particle.Progress();
    if (t < FADE_IN) return t / FADE_IN;
    if (t > 1.0f - FADE_OUT) return std::max(0.0f, (1.0f - t) / FADE_OUT);
    return 1.0f;
}

ParticlePainter::Placement ParticlePainter::Place(const ScreenProjector& projector, const Particle& particle) {
    // An emoji skips the fade in, since Pop already grows it from nothing.
    const float opacity = particle.Shape == ParticleShape::Emoji
                              ? std::clamp((1.0f - particle.Progress()) / FADE_OUT, 0.0f, 1.0f)
                              : Opacity(particle);
    const glm::vec3 screen = projector.ProjectUpright(particle.Position);
    if (screen.z <= 0.0f) return {};
    float radius = particle.Size() * projector.PixelsPerUnit(particle.Position);
    // Tested before the pop is applied; otherwise a newborn emoji, whose pop factor is 0, would
    // count as too small.
    if (radius < 0.3f) return {};
    if (particle.Shape == ParticleShape::Emoji) radius *= Pop(particle.Age);
    return {glm::vec2(screen.x, screen.y), radius, opacity, true};
}

void ParticlePainter::Paint(ShapePen& pen, const ScreenProjector& projector, const Particle& particle,
                            const BattleDrawStyle& style) {
    if (particle.Shape == ParticleShape::GroundRing) {
        const Color color = particle.Fill.Faded(Opacity(particle));
        const ScreenEllipse outer = projector.GroundCircle(particle.Position, particle.Size());
        if (outer.Depth <= 0.0f) return;
        // The band starts at 22% of the radius and thins with age, but never below 1.5 pixels.
        const float thickness = std::max(1.5f, (1.0f - particle.Progress()) * outer.Radii.x * 0.22f);
        // The vertical thickness shrinks with the ellipse, so the band looks flat on the ground:
        // radii of 100 by 50 at birth give an inner edge of 78 by 39. The clamp covers rings
        // smaller than their band.
        const glm::vec2 inner = glm::max(outer.Radii - glm::vec2(thickness, thickness * outer.Radii.y / outer.Radii.x),
                                         glm::vec2(0.0f));
        pen.Batch().FillEllipseRing(outer.Center, inner, outer.Radii, color);
        return;
    }
    const Placement place = Place(projector, particle);
    if (!place.Visible) return;
    const Color color = particle.Fill.Faded(place.Opacity);
    if (particle.Shape == ParticleShape::Spark) {
        const glm::vec3 ahead = projector.ProjectUpright(particle.Position + particle.Velocity * 0.05f);
        // Mirrors the point 0.05 s ahead to get a tail the same distance behind.
        glm::vec2 tail = place.At - (glm::vec2(ahead.x, ahead.y) - place.At);
        // A spark that hardly moves on screen gets a short level line instead of one with almost
        // no length.
        if (glm::distance(tail, place.At) < place.Radius) tail = place.At + glm::vec2(place.Radius, 0.0f);
        pen.Batch().DrawLine(tail, place.At, std::max(place.Radius, 1.5f), color);
        return;
    }
    PaintUpright(pen, particle, place.At, place.Radius, particle.Angle, color, place.Opacity, style);
}

void ParticlePainter::PaintUpright(ShapePen& pen, const Particle& particle, glm::vec2 at, float radius, float angle,
                                   Color color, float opacity, const BattleDrawStyle& style) {
    switch (particle.Shape) {
        case ParticleShape::Dot:
            pen.Batch().FillCircle(at, radius, color);
            break;
        case ParticleShape::Sparkle:
            Sparkle(pen, at, radius * 1.6f, angle, color);
            break;
        case ParticleShape::Puff: {
            ShapeBatch& batch = pen.Batch();
            const float feather = batch.Feather();
            batch.SetFeather(PUFF_FEATHER * style.PixelScale);
            batch.FillCircle(at, radius, color);
            batch.SetFeather(feather);
            break;
        }
        case ParticleShape::Emoji:
            EmojiPainter::Paint(pen, particle.Emoji, at, radius, angle, opacity, style);
            break;
        // Paint handles these two itself, so a direct call with either draws nothing.
        case ParticleShape::Spark:
        case ParticleShape::GroundRing:
            break;
    }
}

}  // namespace cf
