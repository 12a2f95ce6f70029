#pragma once

#include "engine/core/Lifetime.h"

namespace cf {

class Camera;
class Level;
class Scene;
class SceneObject;

// The game's main camera on its rig, placed for a level as the level-loading state does: the
// rig goes to the level's camera position and the camera looks down at TILT_DEGREES about the
// horizontal axis, framed for a 720 x 1280 portrait screen at constant width.
//
// Lifetime: makes its objects in `scene` and destroys them when it goes; the scene must outlive
// it. CameraOperator finds this camera as long as it is the only main camera.
class BattleCameraRig {
public:
    static constexpr float TILT_DEGREES = 60.0f;

    explicit BattleCameraRig(Scene& scene);
    BattleCameraRig(const BattleCameraRig&) = delete;
    BattleCameraRig& operator=(const BattleCameraRig&) = delete;
    ~BattleCameraRig();

    void MoveTo(const Level& level);
    Camera& GetCamera() const { return *_camera.Get(); }

private:
    Handle<SceneObject> _rig;
    Handle<Camera> _camera;
};

}  // namespace cf
