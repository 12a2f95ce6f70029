#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Lifetime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace cf {

class Camera;
class CameraConstantWidth;
class SceneObject;

// The static access point to the main camera on its rig: the rig (the camera's parent
// object) carries the position, the camera carries the rotation and a local offset. The
// camera is looked up in the active scene on first use and kept while it lives. Moves and
// shakes run on the engine's tween runner (EngineServices) on the game clock.
class CameraOperator {
public:
    static Camera* GetCamera();
    static CameraConstantWidth* GetCameraConstantWidth();
    static SceneObject* CameraMover();
    static bool IsShaking() { return _isShaking; }

    // At once: the rig's world position and the camera's world rotation. The camera's local
    // offset from the rig is left as it is.
    static void MoveTo(const SceneObject& point);
    static void MoveTo(const glm::vec3& pos, const glm::quat& rotation);

    // The rig moves and the camera turns together over `time` seconds, eased as a whole.
    static Sequence MoveToAnimated(const SceneObject& point, float time, Ease ease);
    static Sequence MoveToAnimated(const glm::vec3& pos, const glm::quat& rotation, float time, Ease ease);

    // A position shake of the camera (vibrato 10, randomness 90, fading out). Ignored, with an
    // empty handle, while another shake runs.
    static TweenHandle Shake(float duration, float strength);

    // Forgets the camera found, so the next use looks again (a new scene, a test).
    static void Reset();

private:
    static inline Handle<Camera> camera;
    static inline bool _isShaking = false;
};

}  // namespace cf
