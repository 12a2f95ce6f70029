#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/CompositeDisposable.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/control/MapCellHandle.h"

namespace cf {

class MapCell;
class SelectionData;

// One attacker of an order and whether its straight path to the target is free now.
struct MapCellPathData {
    MapCell* Cell = nullptr;
    bool IsValid = true;
};

// The attackers of a selection, each with its path to the target tested when the walk reaches
// it, so every walk asks the path validator anew. Attackers whose level is gone are left out.
// A view of its selection, which must outlive it; an attacker removed during a walk is simply
// not reached.
class CellPathes {
public:
    class Iterator {
    public:
        using value_type = MapCellPathData;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const SelectionData& data, std::size_t index);

        MapCellPathData operator*() const;
        Iterator& operator++();
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

    private:
        bool AtEnd() const;
        void SkipStale();

        const SelectionData* _data = nullptr;
        std::size_t _index = 0;
    };

    explicit CellPathes(const SelectionData& data) : _data(data) {}

    Iterator begin() const { return Iterator(_data, 0); }
    std::default_sentinel_t end() const { return {}; }

private:
    const SelectionData& _data;
};

// The observable state of one order: the attacker cells in the order they joined, the target,
// the finger position, and whether a selection is in progress. The player's selector owns one,
// the tutorial another. Observers react when IsSelection drops to false: the attack launcher
// sends the stacks, the presenter clears the highlights, the enemy reacts.
//
// Target and Attackers keep their values after a release until the next StartSelection (the
// enemy reads them then). They are cell handles, so once the level is discarded they read as
// none instead of dangling. While a cell is an attacker its owner is watched: the moment it
// stops being the player's it leaves the attackers; the watches end with the selection.
//
// Lifetime: a plain object that lives as long as its owner; its watches end with it.
class SelectionData {
public:
    // (from, to) -> the straight path between the two cells is free.
    using PathValidator = std::function<bool(const MapCell* from, const MapCell* to)>;

    SelectionData() = default;
    SelectionData(const SelectionData&) = delete;
    SelectionData& operator=(const SelectionData&) = delete;

    ReactiveProperty<bool> IsSelection{false};
    ReactiveCollection<MapCellHandle> Attackers;
    ReactiveProperty<MapCellHandle> Target;
    ReactiveProperty<glm::vec3> ScreenPos{glm::vec3(0.0f)};  // last finger position, screen pixels, z = 0
    std::int32_t AttackerPower = 0;  // the attackers' stack powers summed at the last release

    // A new selection from `start` (none gives a selection without attackers): no target, the
    // finger at `screenPos`.
    void StartSelection(MapCell* start, glm::vec3 screenPos);
    // The finger is over `cell` (none: over no cell). The own cell it leaves joins the
    // attackers; `cell` becomes the target, except that the sole attacker never becomes its own
    // target (the old target then stays).
    void UpdateTargetCell(MapCell* cell, glm::vec3 screenPos);
    // The release: a target that is also an attacker is dropped, AttackerPower is summed, and
    // IsSelection drops. The argument is not used; the target is the one the finger last set.
    void FinishSelection(MapCell* target);
    // Cancels a running selection. IsSelection drops while the attackers and the target are
    // still set, so the release handlers see (and carry out) the order held at that moment;
    // then the attackers are cleared. Nothing happens when no selection runs.
    void Unselect();

    // The path test of GetCellPathes; without one every path counts as free.
    void SetValidatePathFunc(PathValidator validator) { _pathValidator = std::move(validator); }
    // Every attacker in Attackers order with its path to Target, tested lazily (CellPathes).
    CellPathes GetCellPathes() const { return CellPathes(*this); }

private:
    friend class CellPathes::Iterator;

    void TryAddToAttackers(MapCell* cell);
    bool IsPathValid(const MapCell* from) const;
    std::int32_t SumAttackersPower() const;

    PathValidator _pathValidator;
    // The owner watches of the current attackers; null between selections. Declared last so
    // that the watches end before the collection they change.
    std::unique_ptr<CompositeDisposable> _disposables;
};

}  // namespace cf
