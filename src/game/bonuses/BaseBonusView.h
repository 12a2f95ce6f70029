#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "game/flow/BonusType.h"

namespace cf {

class MapCell;

// A bonus on offer, as a scene object: lying on a cell (bomb, growth) or acting on the whole map
// (boost, freeze, poison). IsActive is true while it can still be taken; Activate starts its
// effect, Deactivate takes it away untaken; either way the view destroys itself once its effect
// or animation is over, undoing what it changed.
//
// Lifetime: made by its kind's configuration under the level's bonus set, so it never outlives
// its level; a cell-bound view must go before its cell (it lies below the same level root). Not
// copied with templates.
class BaseBonusView : public Component {
public:
    explicit BaseBonusView(BonusType type) : _type(type) {}

    BonusType Type() const { return _type; }
    // Null for a global kind, and once the cell is gone.
    MapCell* Cell() const { return _cell.Get(); }
    const IReadOnlyReactiveProperty<bool>& IsActive() const { return _isActive; }
    // The player tapped the bonus on the map (its banner).
    Observable<BaseBonusView*> Clicked() const { return _clicked.AsObservable(); }

    // Lays the bonus on `cell`: the cell's CurrentBonus is this view, and it is on offer.
    virtual void SetCell(MapCell& cell);
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // The player took it (its video was watched): Activate, and its going off offer counts as
    // taken, not as expired.
    void Take();
    bool Taken() const { return _taken; }

    // However the view goes, its cell no longer names it.
    void OnDestroy() override { LeaveCell(); }
    std::unique_ptr<Component> Clone() const override { return nullptr; }

protected:
    void SetActive(bool active) { _isActive.SetValue(active); }
    void RaiseClicked() { _clicked.OnNext(this); }
    // The cell no longer carries this bonus (when it still names it).
    void LeaveCell();

private:
    BonusType _type;
    Handle<MapCell> _cell;
    ReactiveProperty<bool> _isActive{false};
    bool _taken = false;
    Subject<BaseBonusView*> _clicked;
};

}  // namespace cf
