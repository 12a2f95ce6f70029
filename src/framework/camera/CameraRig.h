#pragma once

#include "engine/core/Lifetime.h"

namespace cf {

class Camera;
class Scene;
class SceneObject;

// The game's main camera on its rig: the rig (the camera's parent) carries the position, the
// camera the rotation and any local offset. Framed for a 720 x 1280 portrait screen at constant
// width, with the authored vertical field of view at that size.
//
// Lifetime: makes its objects in `scene` and destroys them when it goes; the scene must outlive
// it. CameraOperator finds this camera as long as it is the only main camera.
class CameraRig {
public:
    CameraRig(Scene& scene, float fieldOfView);
    CameraRig(const CameraRig&) = delete;
    CameraRig& operator=(const CameraRig&) = delete;
    ~CameraRig();

    Camera& GetCamera() const { return *_camera.Get(); }

private:
    Handle<SceneObject> _rig;
    Handle<Camera> _camera;
};

}  // namespace cf
