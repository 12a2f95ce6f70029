#pragma once

#include "framework/camera/CameraRig.h"

namespace cf {

class Camera;
class Level;
class Scene;

// The game's main camera on its rig, placed for a level as the level-loading state does: the
// rig goes to the level's camera position and the camera looks down at TILT_DEGREES about the
// horizontal axis, framed for a 720 x 1280 portrait screen at constant width with the authored
// field of view.
//
// Lifetime: makes its objects in `scene` and destroys them when it goes; the scene must outlive
// it. CameraOperator finds this camera as long as it is the only main camera.
class BattleCameraRig {
public:
    static constexpr float TILT_DEGREES = 60.0f;

    BattleCameraRig(Scene& scene, float fieldOfView) : _rig(scene, fieldOfView) {}

    void MoveTo(const Level& level);
    Camera& GetCamera() const { return _rig.GetCamera(); }

private:
    CameraRig _rig;
};

}  // namespace cf
