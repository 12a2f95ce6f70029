/*
 * Carries out the orders given to one stack. The timed actions set a state at once, tell their
 * subscribers through a subject, and leave what follows to a game-clock timer; the tweens only
 * show the motion, so no state or callback waits for them. Init has to come first, because timers
 * and tweens are reached through the services it stores. The timers hang on the object's lifetime,
 * which PutBack renews before it wipes the fields for the next use.
 */
#include "game/units/MutantUnit.h"

#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "game/map/MapCell.h"
#include "game/units/IMutantView.h"

namespace cf {

namespace {

const glm::vec3 WORLD_UP(0.0f, 1.0f, 0.0f);
// The kick a dying body gets, relative to the stack: back, a little up and to the side.
const glm::vec3 DEATH_KICK(0.5f, 0.25f, -1.0f);
// The cosine above which a forward counts as the one already faced.
constexpr float SAME_HEADING = 1.0f - 1e-6f;

}  // namespace

void MutantUnit::Init(TeamID team, const CellsColorsScheme* colorsScheme, const BattleServices& services) {
    _owner = team;
    // Replaces the services of an earlier use when the stack comes from the pool.
    _services.emplace(services);
    if (auto* view = Object().GetComponent<IMutantView>()) view->Init(colorsScheme, *this);
}

void MutantUnit::PutBack() {
    if (!_pooled) return;
    _pooled = false;
    // Has to precede the resets: a timer still pending from PlayAttack or PlayDead would otherwise
    // write its old state into the reused stack.
    Object().RenewLifetime();
    _owner = TeamID::None;
    _state = UnitState::Defend;
    _ownCell = nullptr;
    _attackTargetCell = nullptr;
    // A zero facing gives a dot product of 0 with any forward, so the first turn of the next use
    // is never skipped.
    _facing = glm::vec3(0.0f);
    _facingRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    _walk.SetValue(false);
    Power.SetValue(0);
    // Sent last, so that whoever receives the stack finds it already reset.
    _putBack.OnNext(this);
}

MutantUnit* MutantUnit::TargetUnit() const {
    return _attackTargetCell ? _attackTargetCell->CurrentUnit().Value() : nullptr;
}

void MutantUnit::Defend(MapCell& cell) {
    _ownCell = &cell;
    _state = UnitState::Defend;
}

void MutantUnit::MoveTo(MapCell& cell) {
    _attackTargetCell = &cell;
    _state = UnitState::Move;
    _walk.SetValue(true);
}

void MutantUnit::Wait() {
    _state = UnitState::Wait;
    _walk.SetValue(false);
}

void MutantUnit::WaitForMerge(MutantUnit& /*from*/) {
    _state = UnitState::Merge;
    Merged();
}

void MutantUnit::MergeTo(MutantUnit& to, std::function<void()> onJumped) {
    if (!CheckInitialised("MergeTo")) return;
    _state = UnitState::Merge;
    _jumpStarted.OnNext(Unit{});
    TweenRunner& tweens = _services->Tweens;
    // The landing point is taken once, at the call; the jump does not follow `to` if it moves
    // later.
    const glm::vec3 landing = to.Object().Position() + WORLD_UP;
    Sequence jump = tweens.CreateSequence();
    jump.Insert(0.0f, Jump(tweens, Object(), landing, MERGE_JUMP_HEIGHT, 1, static_cast<float>(MERGE_JUMP_SECONDS)));
    // Starting at 0.25 s and lasting 0.25 s, the shrink ends together with the 0.5 s jump.
    jump.Insert(MERGE_SHRINK_START, TweenScale(tweens, Object(), 0.0f, MERGE_SHRINK_SECONDS));
    jump.SetLink(Object());
    After(MERGE_JUMP_SECONDS, std::move(onJumped));
}

void MutantUnit::PlayAttack(MutantUnit& target, std::function<void()> onAttacked) {
    if (!CheckInitialised("PlayAttack")) return;
    FaceTowards(target.Object().Position());
    // Read before Attack overwrites it, so that a stack attacking on the march, for instance,
    // returns to Move.
    const UnitState remembered = _state;
    _state = UnitState::Attack;
    _attackStarted.OnNext(Unit{});
    After(ATTACK_SECONDS, [this, remembered, onAttacked = std::move(onAttacked)] {
        // The state is restored before the callback, so a state set by the callback stays.
        _state = remembered;
        if (onAttacked) onAttacked();
    });
}

TweenHandle MutantUnit::Merged() {
    if (!CheckInitialised("Merged")) return {};
    TweenRunner& tweens = _services->Tweens;
    Sequence punch = tweens.CreateSequence();
    // When both sides of a merge start together, the punch begins halfway through the 0.5 s jump
    // and ends with it.
    punch.AppendInterval(MERGED_DELAY);
    punch.Append(PunchScale(tweens, Object(), glm::vec3(0.2f, 0.5f, 0.2f), MERGED_PUNCH_SECONDS, PUNCH_VIBRATO,
                            PUNCH_ELASTICITY));
    punch.SetLink(Object());
    return punch;
}

void MutantUnit::WinDuel() { _duelWon.OnNext(Unit{}); }

TweenHandle MutantUnit::Shake() {
    if (!CheckInitialised("Shake")) return {};
    return PunchScale(_services->Tweens, Object(), glm::vec3(0.2f), SHAKE_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY);
}

void MutantUnit::PlayDead() {
    if (!CheckInitialised("PlayDead")) return;
    _state = UnitState::Dying;
    // Subscribers get a unit direction, about (0.44, 0.22, -0.87), and choose the strength
    // themselves.
    _died.OnNext(glm::normalize(DEATH_KICK));
    After(DEATH_SECONDS, [this] { _state = UnitState::Dead; });
}

void MutantUnit::PlayDance() {
    if (_state == UnitState::Dying || _state == UnitState::Dead) return;
    _state = UnitState::Dance;
    FaceCamera();
    _danceStarted.OnNext(Unit{});
}

void MutantUnit::FaceTowards(const glm::vec3& point) { FaceTowards(point, Object().Position()); }

void MutantUnit::FaceTowards(const glm::vec3& point, const glm::vec3& from) {
    const glm::vec3 direction = point - from;
    // Still the heading last turned to, as a marching stack is frame after frame: the test of
    // Face without the roots (the cosine between them above SAME_HEADING, squared).
    if (Object().LocalRotation() == _facingRotation) {
        // `along` is the distance times the cosine. Squaring loses its sign, hence the test for
        // above 0, without which the opposite heading would pass. Facing (0, 0, 1) with a
        // direction of (0, 0, 10), 100 exceeds about 99.9998 and the turn is skipped.
        const float along = glm::dot(direction, _facing);
        if (along > 0.0f && along * along > SAME_HEADING * SAME_HEADING * glm::dot(direction, direction)) return;
    }
    const float length = glm::length(direction);
    // Guards the division below when the point is the stack's own position.
    if (length < 1e-6f) return;
    const glm::vec3 forward = direction / length;
    // Straight up or down has no heading to turn to.
    if (glm::length(glm::cross(WORLD_UP, forward)) < 1e-6f) return;
    Face(forward);
}

void MutantUnit::FaceCamera() { Face(glm::vec3(0.0f, 0.0f, -1.0f)); }

void MutantUnit::Face(const glm::vec3& forward) {
    // Within about a thousandth of a radian, and not turned by anyone else since: the same heading.
    if (Object().LocalRotation() == _facingRotation && glm::dot(forward, _facing) > SAME_HEADING) return;
    Object().SetRotation(glm::quatLookAtLH(forward, WORLD_UP));
    _facing = forward;
    // Read back from the object so that the exact comparison above holds until something else
    // turns the stack.
    _facingRotation = Object().LocalRotation();
}

bool MutantUnit::CheckInitialised(const char* operation) const {
    if (_services) return true;
    Log::Errorf("MutantUnit::{} on a stack that was never initialised by its factory; ignored", operation);
    return false;
}

// Uses the services unchecked, so callers go through CheckInitialised first. An empty `action` is
// allowed, as MergeTo and PlayAttack default to one.
void MutantUnit::After(double seconds, std::function<void()> action) {
    _services->Timers.After(Clock::Game, seconds, [action = std::move(action)] {
        if (action) action();
    }).AddTo(Object().GetLifetime());
}

}  // namespace cf
