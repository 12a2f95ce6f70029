#pragma once

#include "engine/core/Lifetime.h"

namespace cf {

class CellsSelector;
class LevelBulder;
class SelectionData;

// Mirrors the player's selection onto the cells' highlight flags, which the cell views draw as
// rings: every attacker Selected, the target Selected and Targeted, every other cell of the
// current level neither. Redrawn when an attacker joins or leaves and when the target changes;
// cleared when the selection ends. A flag is only written when it changes, so the ring of a
// cell that stays chosen keeps its animation.
//
// Lifetime: one for the game; the selector and the level builder must outlive it. Its
// subscriptions end with it.
class CellsSelectorPresenter {
public:
    CellsSelectorPresenter(const CellsSelector& cellSelector, const LevelBulder& levelBuilder);
    CellsSelectorPresenter(const CellsSelectorPresenter&) = delete;
    CellsSelectorPresenter& operator=(const CellsSelectorPresenter&) = delete;

private:
    void Clear() const;
    void Redraw() const;
    // The highlights of `data`, or none at all for null.
    void Show(const SelectionData* data) const;

    const CellsSelector& _cellSelector;
    const LevelBulder& _levelBuilder;
    Lifetime _lifetime;  // declared last: ends first
};

}  // namespace cf
