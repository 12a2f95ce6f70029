/*
 * Keeps each banner on screen over the world object it follows. Create builds a banner, ties it to
 * its anchor's lifetime and records the pair; on each update PlaceAll drops pairs that have lost
 * an end and Place projects the rest through the camera.
 */
#include "game/bonuses/ui/BonusBannersUI.h"

#include <algorithm>

#include "engine/loop/UpdateList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraOperator.h"
#include "game/bonuses/ui/BonusBanner.h"
#include "game/bonuses/ui/BonusBannerBuilder.h"

namespace cf {

BonusBannersUI::BonusBannersUI(const BonusBannerSettings& settings, TweenRunner& tweens, UpdateList& updates)
    : _settings(settings), _tweens(tweens), _updates(updates) {}

void BonusBannersUI::OnAttach() {
    // The callback captures `this`, so its registration is tied to the owner's lifetime.
    OwnerLifetime().Add(_updates.Add([this](const Time&) { PlaceAll(); }));
}

BonusBanner& BonusBannersUI::Create(SceneObject& anchor, glm::vec3 worldOffset) {
    BonusBanner& banner = BonusBannerBuilder::Build(Owner(), _settings, _tweens);
    SceneObject& object = banner.Owner();
    // The anchor's clean-up holds a handle because the banner may go first, in which case there is
    // nothing left to destroy.
    const Handle<SceneObject> handle(&object, object.GetLifetime());
    // The banner goes with what it follows, whoever destroys that.
    anchor.GetLifetime().Add(Disposable([handle] {
        if (SceneObject* alive = handle.Get()) alive->Destroy();
    }));
    _followers.push_back({Handle<SceneObject>(&anchor, anchor.GetLifetime()), worldOffset, handle});
    // Placed at once, so it doesn't wait for the next update at its initial position.
    Place(_followers.back());
    return banner;
}

// Stricter than the pruning in PlaceAll: objects already marked destroyed are left out even while
// their handles still resolve.
std::size_t BonusBannersUI::Count() const {
    return static_cast<std::size_t>(std::count_if(_followers.begin(), _followers.end(), [](const Follower& f) {
        return f.Anchor && f.Banner && !f.Anchor->IsDestroyed() && !f.Banner->IsDestroyed();
    }));
}

void BonusBannersUI::PlaceAll() {
    std::erase_if(_followers, [](const Follower& f) { return !f.Anchor || !f.Banner; });
    for (const Follower& follower : _followers) Place(follower);
}

void BonusBannersUI::Place(const Follower& follower) const {
    SceneObject* anchor = follower.Anchor.Get();
    SceneObject* banner = follower.Banner.Get();
    if (!anchor || !banner) return;
    const Camera* camera = CameraOperator::GetCamera();
    const UiRect* layer = Owner().GetComponent<UiRect>();
    const Canvas* canvas = layer ? layer->GetCanvas() : nullptr;
    // Hidden but kept in the list, so the banner returns once the anchor is active again.
    if (!camera || !canvas || !anchor->ActiveInHierarchy()) {
        banner->SetActive(false);
        return;
    }
    const glm::vec3 projected = camera->WorldToScreenPoint(anchor->Position() + follower.Offset);
    banner->SetActive(projected.z > 0.0f);
    // At or behind the camera's plane the projected position is no use for placing.
    if (projected.z <= 0.0f) return;
    // The camera's screen and the canvas's may differ in size (an off-screen picture).
    const glm::vec2 cameraScreen(camera->ScreenSize());
    const glm::vec2 canvasScreen(canvas->ScreenSize());
    // A point at (100, 300) on a 500 by 1000 camera screen lands at (200, 600) on a 1000 by 2000
    // canvas. The lower bound of 1 prevents division by zero.
    const glm::vec2 pixels = glm::vec2(projected) * canvasScreen / glm::max(cameraScreen, glm::vec2(1.0f));
    UiRect::On(*banner).SetScreenPosition(pixels);
}

}  // namespace cf
