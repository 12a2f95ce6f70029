#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "game/units/presentation/IMutantBodyLook.h"
#include "game/units/presentation/MutantBodyPainter.h"
#include "game/units/presentation/StackTemplate.h"

namespace cf {

class BattleEffects;

// A killed stack's body on its way out: a ragdoll tumbles, pushed at the head along its kick
// while its drag grows; a body without a ragdoll sinks into its dead pose. Either then lies
// still a moment and vanishes in a puff.
struct FallenBody {
    BodyPaint Look;                // kind, colour, dead face; the pose is the fall's
    glm::vec3 Position{0.0f};      // world, the feet
    glm::vec3 Velocity{0.0f};      // world units per second
    glm::vec3 Kick{0.0f};          // world direction of the push, unit length
    float Height = 1.0f;           // world units, the body's height
    float Angle = 0.0f;            // radians fallen over, towards the kick's side of the screen
    float Spin = 0.0f;             // radians per second
    float Age = 0.0f;              // seconds since death
    bool Ragdoll = true;
    RagdollData Tuning;
    bool Poofed = false;
    std::shared_ptr<const IMutantBodyLook> KeptLook;  // the skin it wore, if any (Look.Look points at it)

    // 1 while it lies, down to 0 as it fades.
    float Opacity() const;
    float FallSeconds() const { return Ragdoll ? Tuning.Duration : DEAD_POSE_SECONDS; }

    static constexpr float DEAD_POSE_SECONDS = 0.3f;
    static constexpr float REST_SECONDS = 0.55f;
    static constexpr float FADE_SECONDS = 0.3f;
};

// Every fallen body of the battle. A stack's view hands its body over when the stack dies, so
// the fall plays out even though the stack's object is removed half a second later.
//
// Lifetime: one for the game, owned with the battle view; cleared when a new level is built.
// The effects must outlive it.
class FallenBodies {
public:
    static constexpr std::size_t CAPACITY = 256;
    static constexpr float GRAVITY = 14.0f;     // world units per second squared
    static constexpr float LIFT = 2.2f;         // upward speed the kick starts a ragdoll with
    static constexpr float MAX_ANGLE = 1.65f;   // radians: lying on its side

    explicit FallenBodies(BattleEffects& effects);

    // Starts a fall; `kick` is the world direction of the push.
    // `kept`: the skin the body wore, kept for as long as it falls.
    void Add(const BodyPaint& look, const glm::vec3& feet, float height, const glm::vec3& kick, bool ragdoll,
             const RagdollData& tuning, std::shared_ptr<const IMutantBodyLook> kept = nullptr);
    void Update(float dt);
    void Clear() { _bodies.clear(); }

    const std::vector<FallenBody>& Bodies() const { return _bodies; }

private:
    void Tumble(FallenBody& body, float dt);
    void Sink(FallenBody& body);

    BattleEffects& _effects;
    std::vector<FallenBody> _bodies;
};

}  // namespace cf
