/*
 * Registers a turn with the update list on attach and removes it on destroy; each turn is a fixed
 * step that ignores elapsed time, so 3 degrees take 120 frames for a full circle.
 */
#include "game/frontend/hud/Rotate2D.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/loop/UpdateList.h"
#include "engine/scene/SceneObject.h"

namespace cf {

Rotate2D::Rotate2D(UpdateList& updates, float degreesPerFrame) : speed(degreesPerFrame), _updates(updates) {}

void Rotate2D::OnAttach() {
    _update = _updates.Add([this](const Time&) { Turn(); });
}

void Rotate2D::OnDestroy() { _update.Dispose(); }

void Rotate2D::Turn() {
    SceneObject& object = Owner();
    // The callback stays registered while the object is inactive, so the turn is skipped here.
    if (!object.ActiveInHierarchy()) return;
    const glm::quat turn = glm::angleAxis(glm::radians(speed), glm::vec3(0.0f, 0.0f, 1.0f));
    object.SetLocalRotation(object.LocalRotation() * turn);
}

}  // namespace cf
