/*
 * Builds the rig with the camera as its child, and tears it down again, resetting CameraOperator
 * both times so that its next use searches afresh.
 */
#include "framework/camera/CameraRig.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraConstantWidth.h"
#include "framework/camera/CameraOperator.h"

namespace cf {

CameraRig::CameraRig(Scene& scene, float fieldOfView) {
    SceneObject& rig = scene.CreateObject("CameraRig");
    _rig = Handle<SceneObject>(&rig, rig.GetLifetime());
    SceneObject& cameraObject = scene.CreateObject("Main Camera", &rig);
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.FieldOfView = fieldOfView;
    // Recalculate takes the camera's current field of view as the authored one, so that must be
    // set first.
    cameraObject.AddComponent<CameraConstantWidth>().Recalculate();
    _camera = Handle<Camera>(&camera, cameraObject.GetLifetime());
    // A camera found before this one (an earlier game's) would be stale.
    CameraOperator::Reset();
}

CameraRig::~CameraRig() {
    // The handle is checked because the rig may have been destroyed already.
    if (SceneObject* rig = _rig.Get()) rig->Destroy();
    CameraOperator::Reset();
}

}  // namespace cf
