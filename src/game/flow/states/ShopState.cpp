/*
 * Points the camera at the shop's stage, opens the shop and reloads the level when it closes.
 */
#include "game/flow/states/ShopState.h"

#include "engine/core/Log.h"
#include "engine/reactive/Operators.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraOperator.h"
#include "game/economy/ShopManager.h"
#include "game/flow/states/LoadLevelState.h"

namespace cf {

void ShopState::OnEnter() {
    ShopManager& shop = Context().Shop;
    // The menu's view is a local offset of the camera in its rig; clearing it keeps that offset
    // out of the stage's view.
    if (Camera* camera = CameraOperator::GetCamera()) camera->Owner().SetLocalPosition(glm::vec3(0.0f));
    if (const SceneObject* stage = shop.CameraTransform())
        CameraOperator::MoveTo(*stage);
    else
        Log::Warning("ShopState: the shop has no stage to look at; the camera stays");
    shop.Activate();
    // Capturing this is allowed here because the subscription is tied to the state; First lets a
    // single close through.
    AddTo(First(shop.OnClosed()).Subscribe([this](Unit) { Machine().ToNext<LoadLevelState>(); }), *this);
}

}  // namespace cf
