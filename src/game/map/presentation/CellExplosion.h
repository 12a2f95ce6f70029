#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace cf {

class BattleEffects;
class CellsColorsScheme;
class MapCell;

// The burst a cell gives when it changes hands, in the new owner's full-power colour. The owner
// a cell starts the level with gives none.
//
// Lifetime: a component on the cell's object; its subscription is tied to that object. The
// effects and the scheme must outlive it.
class CellExplosion : public Component {
public:
    explicit CellExplosion(BattleEffects& effects) : _effects(effects) {}

    void Setup(MapCell& cell, const CellsColorsScheme& colorScheme);

    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    BattleEffects& _effects;
};

}  // namespace cf
