#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"
#include "game/frontend/hud/BonusUiSettings.h"

namespace cf {

class BonusBanner;
class Canvas;
class SceneObject;
class TweenRunner;
class UpdateList;

// The layer of the canvas where the bonuses lying on cells show their banners. Each banner
// follows a world object: every frame its bottom centre is put where the object's position
// (plus an offset) appears through the main camera; it is hidden while the object is inactive
// or behind the camera. Presses on a banner go to it, not to the map, since the canvas takes
// presses over the interface first.
//
// Lifetime: on the layer's object, one for the game. A banner lives as long as the object it
// follows: it is destroyed with it (or with this layer, whichever goes first). The per-frame
// placement is tied to this object; the tween runner and update list must outlive it. Built by
// code; not copied with templates.
class BonusBannersUI : public Component {
public:
    BonusBannersUI(const BonusBannerSettings& settings, TweenRunner& tweens, UpdateList& updates);

    // A new banner over `anchor`, `worldOffset` world units from its position, placed at once.
    BonusBanner& Create(SceneObject& anchor, glm::vec3 worldOffset);

    // Puts every banner over its object; runs each frame.
    void PlaceAll();
    // Banners whose objects are still there.
    std::size_t Count() const;

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    struct Follower {
        Handle<SceneObject> Anchor;
        glm::vec3 Offset{0.0f};
        Handle<SceneObject> Banner;
    };

    void Place(const Follower& follower) const;

    BonusBannerSettings _settings;
    TweenRunner& _tweens;
    UpdateList& _updates;
    std::vector<Follower> _followers;
};

}  // namespace cf
