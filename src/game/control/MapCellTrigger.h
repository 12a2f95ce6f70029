#pragma once

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "game/control/IMapCellTrigger.h"

namespace cf {

// One hit area of a cell: a disc on the ground around its object's position. Every cell has
// its own area, which always answers the hit test, and a larger area around it, which answers
// only when it is independent of the remote switch or when "B_LOCATION_MAGNET" is on. The
// switch is read once, when the area is attached, so a change takes effect with the next level.
//
// An area may also stand up from its disc as a column of the same radius, as tall as what
// stands on the cell (its stack and power label, as drawn): the cell's own area does once the
// views say how tall that is, so a press on the figure or its number hits the cell.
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
    // World units above the disc that the column reaches; 0: the disc alone.
    float Height() const { return _height ? std::max(0.0f, _height()) : 0.0f; }
    // Asked at every hit test, since a stack grows and shrinks; empty: the disc alone.
    void SetStandingHeight(std::function<float()> height) { _height = std::move(height); }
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
    std::function<float()> _height;
};

}  // namespace cf
