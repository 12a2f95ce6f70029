/*
 * Gives static access to the active scene's main camera and moves or shakes it. Each operation
 * starts from GetCamera, which caches the camera in a handle, and reaches the rig as that camera's
 * parent. Positions are written to the rig and rotations to the camera, while a shake displaces
 * the camera object itself, so it can run over a move of the rig. The shaking flag is shared state
 * that lets one shake run at a time.
 */
#include "framework/camera/CameraOperator.h"

#include "engine/core/Log.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenRunner.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraConstantWidth.h"

namespace cf {
namespace {

Camera* FindMainCamera() {
    Scene* scene = Scene::Active();
    if (!scene) return nullptr;
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
        // Depth first, like the scene's own lookups; the first camera marked main wins.
        SceneObject& root = scene->GetRoot(i);
        // A destroyed root can still be listed here, and its camera must not be cached.
        if (root.IsDestroyed()) continue;
        if (Camera* found = root.GetComponentInChildren<Camera>(true); found && found->IsMain) return found;
    }
    return nullptr;
}

TweenRunner* Runner() {
    TweenRunner* runner = EngineServices::Current().tweens;
    if (!runner) Log::Error("The camera was asked to move with no tween runner running");
    return runner;
}

}  // namespace

// The handle yields null once the camera's object has gone, which triggers a new search. A failed
// search is not remembered, so each call without a camera searches again.
Camera* CameraOperator::GetCamera() {
    if (Camera* live = camera.Get()) return live;
    Camera* found = FindMainCamera();
    if (!found) return nullptr;
    camera = Handle<Camera>(found, found->Owner().GetLifetime());
    return found;
}

CameraConstantWidth* CameraOperator::GetCameraConstantWidth() {
    Camera* main = GetCamera();
    return main ? main->Owner().GetComponent<CameraConstantWidth>() : nullptr;
}

SceneObject* CameraOperator::CameraMover() {
    Camera* main = GetCamera();
    return main ? main->Owner().Parent() : nullptr;
}

// The flag is lowered too, since Shake refuses to start while it is up.
void CameraOperator::Reset() {
    camera = {};
    _isShaking = false;
}

void CameraOperator::MoveTo(const SceneObject& point) { MoveTo(point.Position(), point.Rotation()); }

void CameraOperator::MoveTo(const glm::vec3& pos, const glm::quat& rotation) {
    Camera* main = GetCamera();
    SceneObject* rig = CameraMover();
    // Both are checked before either is written, so a failed move leaves the rig and the camera as
    // they were.
    if (!main || !rig) {
        Log::Error("CameraOperator: no main camera on a rig to move");
        return;
    }
    rig->SetPosition(pos);
    main->Owner().SetRotation(rotation);
}

Sequence CameraOperator::MoveToAnimated(const SceneObject& point, float time, Ease ease) {
    return MoveToAnimated(point.Position(), point.Rotation(), time, ease);
}

// Both tweens are inserted at time 0 with the same duration, so they start and end together.
// Without a camera, a rig or a runner the result is an empty Sequence.
Sequence CameraOperator::MoveToAnimated(const glm::vec3& pos, const glm::quat& rotation, float time, Ease ease) {
    Camera* main = GetCamera();
    SceneObject* rig = CameraMover();
    TweenRunner* runner = Runner();
    if (!main || !rig || !runner) return {};
    Sequence sequence = runner->CreateSequence();
    sequence.Insert(0.0f, TweenMove(*runner, *rig, pos, time));
    sequence.Insert(0.0f, TweenRotation(*runner, main->Owner(), rotation, time));
    sequence.SetEase(ease);
    return sequence;
}

TweenHandle CameraOperator::Shake(float duration, float strength) {
    if (_isShaking) return {};
    Camera* main = GetCamera();
    TweenRunner* runner = Runner();
    if (!main || !runner) return {};
    // Raised only after the checks; a call that returned early with the flag up would block later
    // shakes.
    _isShaking = true;
    TweenHandle shake = ShakePosition(*runner, main->Owner(), duration, strength, 10, 90.0f, true);
    // Killed with the camera too: the flag must not stay up for a shake that can never end.
    shake.OnKill([] { _isShaking = false; });
    // Lowered on completion as well as on a kill; doing it twice is harmless.
    shake.OnComplete([] { _isShaking = false; });
    return shake;
}

}  // namespace cf
