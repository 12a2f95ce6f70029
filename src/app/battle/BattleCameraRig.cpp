#include "app/battle/BattleCameraRig.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraConstantWidth.h"
#include "framework/camera/CameraOperator.h"
#include "game/map/Level.h"

namespace cf {

BattleCameraRig::BattleCameraRig(Scene& scene) {
    SceneObject& rig = scene.CreateObject("CameraRig");
    _rig = Handle<SceneObject>(&rig, rig.GetLifetime());
    SceneObject& cameraObject = scene.CreateObject("Main Camera", &rig);
    Camera& camera = cameraObject.AddComponent<Camera>();
    cameraObject.AddComponent<CameraConstantWidth>().Recalculate();
    _camera = Handle<Camera>(&camera, cameraObject.GetLifetime());
    // A camera found before this one (a previous run's) would be stale.
    CameraOperator::Reset();
}

BattleCameraRig::~BattleCameraRig() {
    if (SceneObject* rig = _rig.Get()) rig->Destroy();
    CameraOperator::Reset();
}

void BattleCameraRig::MoveTo(const Level& level) {
    CameraOperator::MoveTo(level.CameraPositon(), glm::angleAxis(glm::radians(TILT_DEGREES), glm::vec3(1.0f, 0.0f, 0.0f)));
}

}  // namespace cf
