#include "game/bonuses/BaseBonusView.h"

#include "game/map/MapCell.h"

namespace cf {

void BaseBonusView::SetCell(MapCell& cell) {
    _cell = Handle<MapCell>(&cell, cell.OwnerLifetime());
    cell.SetBonus(this);
    _isActive.SetValue(true);
}

void BaseBonusView::Take() {
    // Only an offer can be taken; one that went already stays expired.
    if (!_isActive.Value()) return;
    _taken = true;
    Activate();
}

void BaseBonusView::LeaveCell() {
    MapCell* cell = _cell.Get();
    if (cell && cell->CurrentBonus() == this) cell->SetBonus(nullptr);
}

}  // namespace cf
