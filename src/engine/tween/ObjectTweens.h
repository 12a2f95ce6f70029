#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenHandle.h"

namespace cf {

class SceneObject;
class TweenRunner;

// Tweens of a scene object's transform. Each is linked to the object's lifetime: once the
// object is destroyed the tween is killed before it could touch the object again. Start (rest)
// values are read when the tween starts. Durations are in seconds; angles in degrees.

TweenHandle TweenMove(TweenRunner& runner, SceneObject& object, const glm::vec3& end, float duration);
TweenHandle TweenLocalMove(TweenRunner& runner, SceneObject& object, const glm::vec3& end, float duration);
// Local scale.
TweenHandle TweenScale(TweenRunner& runner, SceneObject& object, const glm::vec3& end, float duration);
TweenHandle TweenScale(TweenRunner& runner, SceneObject& object, float end, float duration);
// The short way round.
TweenHandle TweenRotation(TweenRunner& runner, SceneObject& object, const glm::quat& end, float duration);
TweenHandle TweenLocalRotation(TweenRunner& runner, SceneObject& object, const glm::quat& end, float duration);
// Through the Euler angles (x, y, z in degrees), so a turn may go beyond 360 degrees.
TweenHandle TweenLocalEulerAngles(TweenRunner& runner, SceneObject& object, const glm::vec3& endDegrees,
                                  float duration);

// Punches of the local value: out by `punch`, back past rest by up to `elasticity` (0..1) of
// it and so on, about `vibrato` times a second, ending exactly at rest.
TweenHandle PunchPosition(TweenRunner& runner, SceneObject& object, const glm::vec3& punch, float duration,
                          int vibrato = 10, float elasticity = 1.0f);
TweenHandle PunchScale(TweenRunner& runner, SceneObject& object, const glm::vec3& punch, float duration,
                       int vibrato = 10, float elasticity = 1.0f);
TweenHandle PunchRotation(TweenRunner& runner, SceneObject& object, const glm::vec3& punchDegrees, float duration,
                          int vibrato = 10, float elasticity = 1.0f);

// Shakes of the local value in directions drawn from the runner's Random: about `vibrato`
// offsets a second, each turned up to `randomness` degrees from the opposite of the last,
// shrinking to nothing with `fadeOut`; they end exactly at rest. A float strength is the size
// in every direction, a vector one limits each axis.
TweenHandle ShakePosition(TweenRunner& runner, SceneObject& object, float duration, float strength = 1.0f,
                          int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
TweenHandle ShakePosition(TweenRunner& runner, SceneObject& object, float duration, const glm::vec3& strength,
                          int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
TweenHandle ShakeRotation(TweenRunner& runner, SceneObject& object, float duration, float strengthDegrees = 90.0f,
                          int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
TweenHandle ShakeRotation(TweenRunner& runner, SceneObject& object, float duration,
                          const glm::vec3& strengthDegrees, int vibrato = 10, float randomness = 90.0f,
                          bool fadeOut = true);
TweenHandle ShakeScale(TweenRunner& runner, SceneObject& object, float duration, float strength = 1.0f,
                       int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
TweenHandle ShakeScale(TweenRunner& runner, SceneObject& object, float duration, const glm::vec3& strength,
                       int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

// To `end` in `numJumps` hops of `jumpPower` height (world +y for Jump, local +y for
// LocalJump), ending exactly at `end`.
TweenHandle Jump(TweenRunner& runner, SceneObject& object, const glm::vec3& end, float jumpPower, int numJumps,
                 float duration);
TweenHandle LocalJump(TweenRunner& runner, SceneObject& object, const glm::vec3& end, float jumpPower,
                      int numJumps, float duration);

}  // namespace cf
