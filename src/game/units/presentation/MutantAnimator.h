#pragma once

#include <glm/vec2.hpp>

#include "game/units/presentation/MutantPose.h"

namespace cf {

// The animation state of one stack's body, driven by the stack's events (walk, attack, jump,
// dance) and turned into a pose on the game clock when the body is drawn.
class MutantAnimator {
public:
    static constexpr float ATTACK_SECONDS = 0.25f;
    static constexpr float HIT_MOMENT = 0.12f;      // seconds into the attack when the blow lands
    static constexpr float JUMP_SECONDS = 0.5f;
    static constexpr float WALK_STEPS_PER_SECOND = 3.0f;
    static constexpr float TURN_SECONDS = 0.12f;    // time to turn the face to a new heading

    // `phase` (seconds) keeps stacks of one team from bobbing in step.
    explicit MutantAnimator(float phase = 0.0f) : _phase(phase) {}

    void SetWalk(bool walking) { _walk = walking; }
    bool IsWalking() const { return _walk; }
    void TriggerAttack(double now) { _attackTime = now; }
    void TriggerJump(double now) { _jumpTime = now; }
    void TriggerDance(double now) {
        _danceTime = now;
        _dancing = true;
    }
    void StopDance() { _dancing = false; }
    // Back to standing still, for a stack used again; the walk's phase stays.
    void Reset() {
        _walk = false;
        _dancing = false;
        _attackTime = _jumpTime = _danceTime = -1.0e9;
        _look = 0.0f;
    }

    // The pose at game time `now`, with `heading` the stack's forward direction on the screen
    // (x right, y down; zero when it has none). `dt` eases the look towards the heading.
    MutantPose Pose(double now, float dt, glm::vec2 heading);

private:
    float _phase;
    bool _walk = false;
    bool _dancing = false;
    double _attackTime = -1.0e9;
    double _jumpTime = -1.0e9;
    double _danceTime = -1.0e9;
    float _look = 0.0f;
};

}  // namespace cf
