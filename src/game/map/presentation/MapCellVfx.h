#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace cf {

class BattleEffects;
class CellsColorsScheme;
class MapCell;

// The particles a cell plays when it sends its stack out, when a friendly stack merges in and
// when a bonus or upgrade strengthens it, in the cell owner's colours.
//
// Lifetime: a component on the cell's object; its subscriptions are tied to that object. The
// effects and the scheme must outlive it.
class MapCellVfx : public Component {
public:
    explicit MapCellVfx(BattleEffects& effects) : _effects(effects) {}

    void Setup(MapCell& cell, const CellsColorsScheme& colorScheme);

    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    BattleEffects& _effects;
};

}  // namespace cf
