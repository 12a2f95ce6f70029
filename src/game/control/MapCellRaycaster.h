#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Lifetime.h"

namespace cf {

class Level;
class LevelBulder;
class MapCell;

// Turns a screen point into the cell under it: the ray from the main camera through the point,
// up to MAX_DISTANCE world units, against the answering hit areas (MapCellTrigger) of the
// current level's cells.
//
// Where areas overlap, the nearest hit along the ray wins: a cell's own area standing up over its
// stack and label is met before the ground behind it, just as the figure is drawn over that
// ground. Areas lying on one ground plane are hit at the same distance; then a cell's own area
// beats another cell's larger area (a finger on a cell picks that cell, even inside a
// neighbour's enlarged area), and among areas of the same kind the one whose centre is nearest
// the hit point wins.
//
// Lifetime: one for the game; the level builder must outlive it. Finds the camera through
// CameraOperator at every cast.
class MapCellRaycaster {
public:
    static constexpr float MAX_DISTANCE = 1000.0f;

    explicit MapCellRaycaster(const LevelBulder& levelBuilder) : _levelBuilder(levelBuilder) {}

    // `screenPos` in screen pixels (z ignored). Null over no answering area, without a level
    // or without a main camera.
    MapCell* Raycast(glm::vec3 screenPos) const;

private:
    void ReportMissingAreas(const Level& level) const;

    const LevelBulder& _levelBuilder;
    mutable bool _reportedNoCamera = false;
    mutable Handle<const Level> _reportedLevel;  // the level last reported without hit areas
};

}  // namespace cf
