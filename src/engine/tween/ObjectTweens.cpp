/*
 * Builds tweens that drive a scene object's transform through getter and setter lambdas. Plain
 * moves, scales and turns go through Linked to the runner's To; punches and shakes first make an
 * offset path, which PlayPath plays on top of a rest value; jumps go through Hop to a JumpTween.
 * The lambdas hold the object by reference, so each route ends in SetLink, which ties the tween to
 * the object's lifetime. A new kind of tween needs that link too.
 */
#include "engine/tween/ObjectTweens.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/OffsetPath.h"
#include "engine/tween/OffsetPathTween.h"
#include "engine/tween/TweenRunner.h"

namespace cf {

namespace {

enum class Channel { Position, Rotation, Scale };

// T is named explicitly by the callers, since it cannot be deduced from a lambda passed as a
// Getter or Setter.
template <class T>
TweenHandle Linked(TweenRunner& runner, SceneObject& object, Getter<T> getter, Setter<T> setter, const T& end,
                   float duration) {
    return runner.To<T>(std::move(getter), std::move(setter), end, duration).SetLink(object);
}

// Reads the object's rest value when the tween starts and offsets that value from then on.
std::function<detail::OffsetApplier()> RestOf(SceneObject& object, Channel channel) {
    switch (channel) {
        case Channel::Position:
            // Two stages: the outer function reads the rest value when it is called, and the
            // applier it returns keeps its own copy. Each step writes rest plus offset, not
            // current plus offset, so offsets do not pile up: from rest 5, offsets 1 and then -0.5
            // give 6 and then 4.5. Other changes to the same value while the tween plays are
            // overwritten.
            return [&object] {
                const glm::vec3 rest = object.LocalPosition();
                return detail::OffsetApplier([&object, rest](const glm::vec3& offset) { object.SetLocalPosition(rest + offset); });
            };
        case Channel::Scale:
            return [&object] {
                const glm::vec3 rest = object.LocalScale();
                return detail::OffsetApplier([&object, rest](const glm::vec3& offset) { object.SetLocalScale(rest + offset); });
            };
        case Channel::Rotation:
            break;
    }
    // Rotation is handled after the switch, so that every path through the function returns a
    // value.
    return [&object] {
        const glm::quat rest = object.LocalRotation();
        return detail::OffsetApplier([&object, rest](const glm::vec3& degrees) {
            // Rotations combine by multiplication, not addition. With the offset on the right it
            // turns about the object's own axes at rest, and a zero offset gives rest itself. glm
            // builds the quaternion from radians, hence the conversion.
            object.SetLocalRotation(rest * glm::quat(glm::radians(degrees)));
        });
    };
}

// The path and the tween must be given the same length, so callers pass the seconds they built the
// path with.
TweenHandle PlayPath(TweenRunner& runner, SceneObject& object, Channel channel, OffsetPath path, double seconds) {
    auto tween = std::make_shared<detail::OffsetPathTween>(runner, RestOf(object, channel), std::move(path), seconds);
    return runner.Add(std::move(tween)).SetLink(object);
}

TweenHandle Punch(TweenRunner& runner, SceneObject& object, Channel channel, const glm::vec3& punch, float duration,
                  int vibrato, float elasticity, const char* where) {
    // Checked once, so that path and tween share one duration.
    const double seconds = detail::CheckedDuration(duration, where);
    return PlayPath(runner, object, channel, MakePunchPath(punch, seconds, vibrato, elasticity), seconds);
}

TweenHandle Shake(TweenRunner& runner, SceneObject& object, Channel channel, float duration, const glm::vec3& strength,
                  bool perAxis, int vibrato, float randomness, bool fadeOut, const char* where) {
    const double seconds = detail::CheckedDuration(duration, where);
    // The path is made now, at the call, with the runner's Random, whereas the rest value is read
    // only when the tween starts.
    OffsetPath path = MakeShakePath(seconds, strength, perAxis, vibrato, randomness, fadeOut, runner.GetRandom());
    return PlayPath(runner, object, channel, std::move(path), seconds);
}

TweenHandle Hop(TweenRunner& runner, SceneObject& object, Getter<glm::vec3> getter, Setter<glm::vec3> setter,
                const glm::vec3& end, float jumpPower, int numJumps, float duration, const char* where) {
    // JumpTween multiplies its progress by the jump count, so 0 would leave the phase at 0 and the
    // object would slide without any lift. The call still yields a tween, with one jump.
    if (numJumps < 1) {
        Log::Warningf("{}: {} jumps make no jump; jumping once", where, numJumps);
        numJumps = 1;
    }
    auto tween = std::make_shared<detail::JumpTween>(runner, std::move(getter), std::move(setter), end, jumpPower,
                                                     numJumps, detail::CheckedDuration(duration, where));
    return runner.Add(std::move(tween)).SetLink(object);
}

}  // namespace

// Start, end and every step are world positions, so a parent that moves meanwhile does not shift
// the target. Under a parent with a zero scale, SetPosition changes nothing.
TweenHandle TweenMove(TweenRunner& runner, SceneObject& object, const glm::vec3& end, float duration) {
    return Linked<glm::vec3>(
        runner, object, [&object] { return object.Position(); },
        [&object](glm::vec3 value) { object.SetPosition(value); }, end, duration);
}

// Works in the parent's space, so the whole path travels along when the parent moves.
TweenHandle TweenLocalMove(TweenRunner& runner, SceneObject& object, const glm::vec3& end, float duration) {
    return Linked<glm::vec3>(
        runner, object, [&object] { return object.LocalPosition(); },
        [&object](glm::vec3 value) { object.SetLocalPosition(value); }, end, duration);
}

TweenHandle TweenScale(TweenRunner& runner, SceneObject& object, const glm::vec3& end, float duration) {
    return Linked<glm::vec3>(
        runner, object, [&object] { return object.LocalScale(); },
        [&object](glm::vec3 value) { object.SetLocalScale(value); }, end, duration);
}

// Uniform form: an end of 2 becomes (2, 2, 2).
TweenHandle TweenScale(TweenRunner& runner, SceneObject& object, float end, float duration) {
    return TweenScale(runner, object, glm::vec3(end), duration);
}

// Interpolates quaternions, which hold no count of turns: from 0 to 270 degrees about an axis it
// goes 90 degrees the other way. TweenLocalEulerAngles serves for longer turns.
TweenHandle TweenRotation(TweenRunner& runner, SceneObject& object, const glm::quat& end, float duration) {
    return Linked<glm::quat>(
        runner, object, [&object] { return object.Rotation(); },
        [&object](glm::quat value) { object.SetRotation(value); }, end, duration);
}

TweenHandle TweenLocalRotation(TweenRunner& runner, SceneObject& object, const glm::quat& end, float duration) {
    return Linked<glm::quat>(
        runner, object, [&object] { return object.LocalRotation(); },
        [&object](glm::quat value) { object.SetLocalRotation(value); }, end, duration);
}

// Interpolates the three angles as plain numbers, so from 0 to 720 about one axis makes two full
// turns. The start is recovered from the quaternion and may differ from the angles once set: an
// object turned to z = 350 starts at about -10, and an end of 360 then takes 370 degrees.
TweenHandle TweenLocalEulerAngles(TweenRunner& runner, SceneObject& object, const glm::vec3& endDegrees,
                                  float duration) {
    return Linked<glm::vec3>(
        runner, object, [&object] { return glm::degrees(glm::eulerAngles(object.LocalRotation())); },
        [&object](glm::vec3 degrees) { object.SetLocalRotation(glm::quat(glm::radians(degrees))); }, endDegrees,
        duration);
}

TweenHandle PunchPosition(TweenRunner& runner, SceneObject& object, const glm::vec3& punch, float duration,
                          int vibrato, float elasticity) {
    return Punch(runner, object, Channel::Position, punch, duration, vibrato, elasticity, "PunchPosition");
}

// The punch is added to the scale, not multiplied: an offset of 0.5 on a rest scale of 2 gives
// 2.5.
TweenHandle PunchScale(TweenRunner& runner, SceneObject& object, const glm::vec3& punch, float duration, int vibrato,
                       float elasticity) {
    return Punch(runner, object, Channel::Scale, punch, duration, vibrato, elasticity, "PunchScale");
}

TweenHandle PunchRotation(TweenRunner& runner, SceneObject& object, const glm::vec3& punchDegrees, float duration,
                          int vibrato, float elasticity) {
    return Punch(runner, object, Channel::Rotation, punchDegrees, duration, vibrato, elasticity, "PunchRotation");
}

// The single strength is spread over a vector, but perAxis is false, so it counts as the size of
// the whole offset and not as a limit for each axis.
TweenHandle ShakePosition(TweenRunner& runner, SceneObject& object, float duration, float strength, int vibrato,
                          float randomness, bool fadeOut) {
    return Shake(runner, object, Channel::Position, duration, glm::vec3(strength), false, vibrato, randomness, fadeOut,
                 "ShakePosition");
}

// Not the same as the float overload even for equal components, since perAxis is true here. A call
// without a strength picks the float overload, the only one with a default for it.
TweenHandle ShakePosition(TweenRunner& runner, SceneObject& object, float duration, const glm::vec3& strength,
                          int vibrato, float randomness, bool fadeOut) {
    return Shake(runner, object, Channel::Position, duration, strength, true, vibrato, randomness, fadeOut,
                 "ShakePosition");
}

TweenHandle ShakeRotation(TweenRunner& runner, SceneObject& object, float duration, float strengthDegrees,
                          int vibrato, float randomness, bool fadeOut) {
    return Shake(runner, object, Channel::Rotation, duration, glm::vec3(strengthDegrees), false, vibrato, randomness,
                 fadeOut, "ShakeRotation");
}

TweenHandle ShakeRotation(TweenRunner& runner, SceneObject& object, float duration, const glm::vec3& strengthDegrees,
                          int vibrato, float randomness, bool fadeOut) {
    return Shake(runner, object, Channel::Rotation, duration, strengthDegrees, true, vibrato, randomness, fadeOut,
                 "ShakeRotation");
}

TweenHandle ShakeScale(TweenRunner& runner, SceneObject& object, float duration, float strength, int vibrato,
                       float randomness, bool fadeOut) {
    return Shake(runner, object, Channel::Scale, duration, glm::vec3(strength), false, vibrato, randomness, fadeOut,
                 "ShakeScale");
}

TweenHandle ShakeScale(TweenRunner& runner, SceneObject& object, float duration, const glm::vec3& strength,
                       int vibrato, float randomness, bool fadeOut) {
    return Shake(runner, object, Channel::Scale, duration, strength, true, vibrato, randomness, fadeOut, "ShakeScale");
}

// JumpTween lifts the y of whatever the setter takes, here a world position, so the hops rise
// along world +y however the parent is turned.
TweenHandle Jump(TweenRunner& runner, SceneObject& object, const glm::vec3& end, float jumpPower, int numJumps,
                 float duration) {
    return Hop(
        runner, object, [&object] { return object.Position(); },
        [&object](glm::vec3 value) { object.SetPosition(value); }, end, jumpPower, numJumps, duration, "Jump");
}

// Here the lift goes into the local y, so the hops tilt and scale with the parent.
TweenHandle LocalJump(TweenRunner& runner, SceneObject& object, const glm::vec3& end, float jumpPower, int numJumps,
                      float duration) {
    return Hop(
        runner, object, [&object] { return object.LocalPosition(); },
        [&object](glm::vec3 value) { object.SetLocalPosition(value); }, end, jumpPower, numJumps, duration,
        "LocalJump");
}

}  // namespace cf
