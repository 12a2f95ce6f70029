/*
 * Keeps a level's list of bonus figures current: a figure joins the nearest list, searching from
 * its own object upwards, and leaves it when destroyed.
 */
#include "game/map/presentation/BonusFigure.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace cf {

void BonusFigure::OnAttach() {
    for (SceneObject* object = &Owner(); object; object = object->Parent()) {
        if (auto* list = object->GetComponent<BonusFigures>()) {
            _list = Handle<BonusFigures>(list, object->GetLifetime());
            list->Add(*this);
            return;
        }
    }
}

void BonusFigure::OnDestroy() {
    if (BonusFigures* list = _list.Get()) list->Remove(*this);
    _list = {};
}

void BonusFigures::Remove(const BonusFigure& figure) {
    // A figure that is not listed changes nothing; the others keep their order.
    _figures.erase(std::remove(_figures.begin(), _figures.end(), &figure), _figures.end());
}

}  // namespace cf
