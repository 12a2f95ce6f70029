#pragma once

#include <utility>

#include <glm/vec3.hpp>

#include "engine/core/CompositeDisposable.h"
#include "game/control/presentation/ArrowsContainer.h"
#include "game/control/presentation/ArrowsPlane.h"

namespace cf {

class Camera;
class SelectionData;

// The authored shape of the attack arrows, in world units.
struct ArrowsSettings {
    int ArrowsCapacity = 8;
    float ArrowStartOffset = 0.85f;  // kept free at the attacker end
    float ArrowEndOffset = 0.55f;    // kept free at the target end
    float TopArrowRadius = 0.45f;    // the head's length
    float AlphaDistance = 2.0f;      // length from which an arrow is fully opaque
    float MaxAlpha = 0.95f;
    float PlaneHeight = 0.03f;
};

// Draws an order while it is being given: from every attacker an arrow towards the target
// cell's centre (when snapping is on) or the ground under the finger, in the invalid material
// where the straight path is blocked. Follows every selection it listens for; the most
// recently started one wins.
//
// Lifetime: one for the game. The selections it listens for must outlive it or be dropped with
// StopListening(); its subscriptions end with it.
class ArrowsPresenter {
public:
    explicit ArrowsPresenter(ArrowsSettings settings = {});
    ArrowsPresenter(const ArrowsPresenter&) = delete;
    ArrowsPresenter& operator=(const ArrowsPresenter&) = delete;

    void ListenFor(const SelectionData& data);
    void StopListening();

    // One step of the arrow routine: places the arrows for the running selection as the camera
    // sees it now. The renderer calls it once per frame before drawing.
    void Refresh(const Camera& camera);

    // The remote switch "B_ARROW_SNAPPING".
    static bool SnapArrows();
    // The arrow's two ends between an attacker at `from` and a target at `to`, each end kept
    // free by its offset.
    std::pair<glm::vec3, glm::vec3> CalculateArrowPoints(const glm::vec3& from, const glm::vec3& to) const;

    const ArrowsContainer& Container() const { return _arrowsContainer; }
    const ArrowsSettings& Settings() const { return _settings; }
    const ArrowsPlane& Plane() const { return _arrowsPlane; }
    // The selection the arrows follow now; null when none runs.
    const SelectionData* Running() const { return _running; }

private:
    void SelectionStarted(const SelectionData& data);
    void SelectionEnded(const SelectionData& data);

    ArrowsSettings _settings;
    ArrowsContainer _arrowsContainer;
    ArrowsPlane _arrowsPlane;
    const SelectionData* _running = nullptr;
    CompositeDisposable _subscriptions;
};

}  // namespace cf
