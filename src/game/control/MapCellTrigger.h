#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/control/IMapCellTrigger.h"

namespace cf {

// One hit area of a cell: a disc on the ground around its object's position. Every cell has
// its own area, which always answers the hit test, and a larger area around it, which answers
// only when it is independent of the remote switch or when "B_LOCATION_MAGNET" is on. The
// switch is read once, when the area is attached, so a change takes effect with the next level.
//
// Lifetime: on an object at or below its cell's object, so it goes with the cell; the cell is
// the nearest MapCell at or above that object, found when the area is attached.
class MapCellTrigger : public Component, public IMapCellTrigger {
public:
    enum class Area {
        Own,       // the cell's own area
        Enlarged,  // the larger area the selection may also answer to
    };

    MapCellTrigger(Area area, float radius, bool isDvrIndepend)
        : _area(area), _radius(radius), _isDvrIndepend(isDvrIndepend) {}

    MapCell* Cell() const override { return _cell; }
    Area Kind() const { return _area; }
    float Radius() const { return _radius; }  // world units
    // The area takes part in the hit test: the switch allowed it and its object is active.
    bool Answers() const;

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override;

private:
    MapCell* _cell = nullptr;
    Area _area;
    float _radius;
    bool _isDvrIndepend;          // answers whatever the remote switch says
    bool _colliderEnabled = true; // decided when attached
};

}  // namespace cf
