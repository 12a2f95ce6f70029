#pragma once

#include "engine/core/Lifetime.h"

namespace cf {

class MapCell;

// A reference to a cell that may outlive it: it resolves to null once the cell's object has
// ended (its level was discarded) instead of dangling. The selection keeps its target and
// attackers this way, because they stay set after a release until the next selection, which
// may come after the level is gone.
//
// Compares by the cell it resolves to, so every stale handle equals none, and reads as that
// cell (`MapCell* target = data.Target.Value();`), resolved at the moment it is read.
class MapCellHandle {
public:
    MapCellHandle() = default;
    // None for null.
    explicit MapCellHandle(MapCell* cell);

    MapCell* Get() const { return _handle.Get(); }
    MapCell* operator->() const { return Get(); }
    operator MapCell*() const { return Get(); }

    friend bool operator==(const MapCellHandle& a, const MapCellHandle& b) { return a.Get() == b.Get(); }

private:
    Handle<MapCell> _handle;
};

}  // namespace cf
