#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "publisher/local/LocalAdManager.h"

namespace cf {

class SceneObject;
class UiText;
class UpdateList;

// Stands in for the publisher's native adverts on this build: every native advert the ad
// manager shows in a rectangle gets a labelled card there ("AD" and the advert's name), so the
// frame and the video item can be seen and checked. The banner, which has no rectangle, is not
// drawn here.
//
// Lifetime: on a stretched canvas object above the windows; it follows the ad manager's
// displays once per frame by a callback tied to its object. `displays` and the update list must
// outlive it. Built by code; not copied with templates.
class NativeAdPlaceholdersUI : public Component {
public:
    using Displays = std::function<std::vector<DisplayAd>()>;

    NativeAdPlaceholdersUI(Displays displays, UpdateList& updates);

    // Follows the displays now (the per-frame callback does the same).
    void Refresh();
    // The cards shown now, in the ad manager's order.
    std::vector<SceneObject*> ShownCards() const;

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    struct Card {
        SceneObject* Object;
        UiText* Name;
    };
    Card& CardAt(std::size_t index);

    Displays _displays;
    UpdateList& _updates;
    std::vector<Card> _cards;
};

}  // namespace cf
