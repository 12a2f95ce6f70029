/*
 * Turns battle moments into bursts of particles. Each Play method fills in particles from a
 * position, a size and, for some, a colour, and hands them to the particle system through Emit,
 * keeping none itself. RandomFlat supplies directions along the ground, to which the callers add
 * their own upward speed. The random draws come from one shared generator, so adding or reordering
 * draws changes the values that later particles get.
 */
#include "game/map/presentation/BattleEffects.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "game/map/presentation/ColorBlend.h"
#include "game/map/presentation/ParticleSystem.h"

namespace cf {

namespace {

constexpr float TAU = 6.28318530718f;
const Color GOLD = Color::FromHex(0xFFD23F);
const Color SPARK = Color::FromHex(0xFFF3B0);

// Sets only what a ring needs; velocity, drag and the rest stay at the Particle defaults.
Particle Ring(const glm::vec3& at, float from, float to, float life, Color color) {
    Particle ring;
    ring.Position = at;
    ring.Shape = ParticleShape::GroundRing;
    ring.StartSize = from;
    ring.EndSize = to;
    ring.Life = life;
    ring.Fill = color;
    return ring;
}

}  // namespace

// Angle and speed are drawn separately, so the length of the result stays between the two speeds
// whatever the direction. An angle of 0 and a speed of 2 give (2, 0, 0).
glm::vec3 BattleEffects::RandomFlat(float minSpeed, float maxSpeed) {
    const float angle = _random.Range(0.0f, TAU);
    const float speed = _random.Range(minSpeed, maxSpeed);
    return {std::cos(angle) * speed, 0.0f, std::sin(angle) * speed};
}

void BattleEffects::PlayCapture(const glm::vec3& at, float radius, Color color) {
    _particles.Emit(Ring(at, radius * 0.6f, radius * 2.1f, 0.55f, color));
    // A paler, shorter-lived ring inside the first: at radius 1 it goes from 0.9 to 1.6, while the
    // main one goes from 0.6 to 2.1.
    _particles.Emit(Ring(at, radius * 0.9f, radius * 1.6f, 0.35f, ColorBlend::Lighter(color, 0.6f)));
    constexpr int CHUNKS = 18;
    for (int i = 0; i < CHUNKS; ++i) {
        Particle chunk;
        const glm::vec3 out = RandomFlat(radius * 1.6f, radius * 3.4f);
        // Starts each chunk a little way along its own direction, 0.24 to 0.51 radius from the
        // centre, so that the burst does not begin in a single point.
        chunk.Position = at + glm::vec3(out.x, 0.0f, out.z) * 0.15f + glm::vec3(0.0f, 0.15f, 0.0f);
        chunk.Velocity = out + glm::vec3(0.0f, _random.Range(2.5f, 5.0f), 0.0f);
        chunk.Gravity = 11.0f;
        chunk.Drag = 0.8f;
        chunk.Life = _random.Range(0.55f, 0.9f);
        chunk.StartSize = radius * _random.Range(0.07f, 0.12f);
        chunk.EndSize = chunk.StartSize * 0.4f;
        // The steps of 3 and 4 share no factor, which mixes colour and shape: 6 of the 18 chunks
        // are paler, 5 are sparkles, and only chunks 0 and 12 are both.
        chunk.Fill = i % 3 == 0 ? ColorBlend::Lighter(color, 0.45f) : color;
        chunk.Shape = i % 4 == 0 ? ParticleShape::Sparkle : ParticleShape::Dot;
        chunk.Spin = _random.Range(-8.0f, 8.0f);
        _particles.Emit(chunk);
    }
}

void BattleEffects::PlaySpawn(const glm::vec3& at, float radius, Color color) {
    _particles.Emit(Ring(at, radius * 0.8f, radius * 1.35f, 0.3f, ColorBlend::Lighter(color, 0.7f)));
    constexpr int PUFFS = 7;
    for (int i = 0; i < PUFFS; ++i) {
        Particle puff;
        const glm::vec3 out = RandomFlat(radius * 0.6f, radius * 1.2f);
        // Puts the puff about 0.7 radius from the centre in the direction it will fly. The small
        // offset keeps normalize from dividing by zero when the radius, and with it the random
        // vector, is 0.
        puff.Position = at + glm::normalize(out + glm::vec3(1e-4f)) * radius * 0.7f;
        // Sets the height outright, replacing at.y and the slight lift that the offset above adds.
        puff.Position.y = 0.1f;
        puff.Velocity = out + glm::vec3(0.0f, 0.6f, 0.0f);
        puff.Drag = 3.0f;
        puff.Life = _random.Range(0.35f, 0.55f);
        puff.StartSize = radius * 0.12f;
        puff.EndSize = radius * 0.28f;
        puff.Fill = Color{255, 255, 255, 190};
        puff.Shape = ParticleShape::Puff;
        _particles.Emit(puff);
    }
}

void BattleEffects::PlayMerge(const glm::vec3& at, float radius, Color color) {
    _particles.Emit(Ring(at, radius * 0.5f, radius * 1.2f, 0.4f, ColorBlend::Lighter(color, 0.5f)));
    constexpr int SPARKLES = 10;
    for (int i = 0; i < SPARKLES; ++i) {
        Particle sparkle;
        const glm::vec3 out = RandomFlat(radius * 0.2f, radius * 0.8f);
        // Half of the velocity serves as the offset, so sparkles start 0.1 to 0.4 radius from the
        // centre, at mixed heights.
        sparkle.Position = at + out * 0.5f + glm::vec3(0.0f, _random.Range(0.2f, 0.9f), 0.0f);
        sparkle.Velocity = out + glm::vec3(0.0f, _random.Range(1.2f, 2.2f), 0.0f);
        sparkle.Drag = 1.5f;
        sparkle.Life = _random.Range(0.5f, 0.8f);
        sparkle.StartSize = radius * _random.Range(0.08f, 0.13f);
        // Shrinking to nothing lets a sparkle fade out by size instead of vanishing at full size.
        sparkle.EndSize = 0.0f;
        sparkle.Fill = i % 2 == 0 ? ColorBlend::Lighter(color, 0.55f) : Colors::White;
        sparkle.Shape = ParticleShape::Sparkle;
        sparkle.Spin = _random.Range(-4.0f, 4.0f);
        _particles.Emit(sparkle);
    }
}

// Takes no team colour: the effect is gold and white whoever owns the cell.
void BattleEffects::PlayBonus(const glm::vec3& at, float radius) {
    _particles.Emit(Ring(at, radius * 0.4f, radius * 1.5f, 0.6f, GOLD));
    constexpr int SPARKLES = 14;
    for (int i = 0; i < SPARKLES; ++i) {
        Particle sparkle;
        // Spaces the sparkles evenly instead of at random, so they form a full circle: number 7 of
        // 14 sits at half a turn, opposite number 0.
        const float angle = TAU * static_cast<float>(i) / SPARKLES;
        const glm::vec3 around(std::cos(angle), 0.0f, std::sin(angle));
        sparkle.Position = at + around * radius * 0.8f + glm::vec3(0.0f, 0.1f, 0.0f);
        // Mostly upward, with a slight outward drift; these speeds do not scale with the radius,
        // unlike the start positions and sizes.
        sparkle.Velocity = around * 0.4f + glm::vec3(0.0f, _random.Range(1.8f, 3.0f), 0.0f);
        sparkle.Drag = 1.2f;
        sparkle.Life = _random.Range(0.6f, 0.95f);
        sparkle.StartSize = radius * _random.Range(0.09f, 0.14f);
        sparkle.EndSize = 0.0f;
        sparkle.Fill = i % 3 == 0 ? Colors::White : GOLD;
        sparkle.Shape = ParticleShape::Sparkle;
        sparkle.Spin = _random.Range(-5.0f, 5.0f);
        _particles.Emit(sparkle);
    }
}

// Speeds and particle sizes grow with the size argument while lifetimes do not, so a larger hit
// spreads further in the same time.
void BattleEffects::PlayHit(const glm::vec3& at, float size) {
    constexpr int SPARKS = 7;
    for (int i = 0; i < SPARKS; ++i) {
        Particle spark;
        const glm::vec3 out = RandomFlat(2.5f * size, 5.0f * size);
        spark.Position = at;
        spark.Velocity = out + glm::vec3(0.0f, _random.Range(0.5f, 3.0f) * size, 0.0f);
        spark.Drag = 4.0f;
        spark.Life = _random.Range(0.18f, 0.3f);
        spark.StartSize = 0.06f * size;
        spark.EndSize = 0.02f * size;
        spark.Fill = SPARK;
        spark.Shape = ParticleShape::Spark;
        _particles.Emit(spark);
    }
    // One still flash at the point of impact; its life of 0.12 is shorter than that of the
    // briefest spark, 0.18, so it is gone first.
    Particle flash;
    flash.Position = at;
    flash.Life = 0.12f;
    flash.StartSize = 0.12f * size;
    flash.EndSize = 0.3f * size;
    flash.Fill = Color{255, 255, 255, 220};
    flash.Shape = ParticleShape::Sparkle;
    _particles.Emit(flash);
}

void BattleEffects::PlayPoof(const glm::vec3& at, float size, Color color) {
    constexpr int PUFFS = 8;
    // Mixed once before the loop, as every tinted puff shares it; the even puffs use it and the
    // odd ones are translucent white.
    const Color smoke = ColorBlend::WithAlpha(ColorBlend::Lighter(color, 0.65f), 0.85f);
    for (int i = 0; i < PUFFS; ++i) {
        Particle puff;
        const glm::vec3 out = RandomFlat(0.4f * size, 1.2f * size);
        puff.Position = at + out * 0.2f + glm::vec3(0.0f, 0.25f * size, 0.0f);
        puff.Velocity = out + glm::vec3(0.0f, _random.Range(0.4f, 1.0f) * size, 0.0f);
        puff.Drag = 2.5f;
        puff.Life = _random.Range(0.4f, 0.6f);
        puff.StartSize = 0.16f * size;
        // Twice the start size, so the cloud swells while drag slows it.
        puff.EndSize = 0.32f * size;
        puff.Fill = i % 2 == 0 ? smoke : Color{255, 255, 255, 200};
        puff.Shape = ParticleShape::Puff;
        _particles.Emit(puff);
    }
}

void BattleEffects::PlayEmoji(const glm::vec3& at, float size, EmojiKind kind, std::uint64_t tag) {
    Particle emoji;
    emoji.Position = at;
    emoji.Velocity = {0.0f, 0.9f, 0.0f};
    emoji.Drag = 1.6f;
    emoji.Life = 1.3f;
    emoji.StartSize = size;
    // Equal to the start size, so the emoji keeps its size as it rises.
    emoji.EndSize = size;
    emoji.Shape = ParticleShape::Emoji;
    emoji.Emoji = kind;
    // Passed on unchanged, so the particle carries the caller's tag.
    emoji.Tag = tag;
    // A fixed random tilt of up to 0.25 to either side; no spin is set.
    emoji.Angle = _random.Range(-0.25f, 0.25f);
    _particles.Emit(emoji);
}

}  // namespace cf
