#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace cf {

// What the battle's renderer draws for a loot object: its kind, and whether a chest's lid is
// up. The object's transform (the opening's hops, shakes and shrinking) places and sizes it.
//
// Lifetime: a component on the loot object, listed by the level's views while it lives.
class LootFigure : public Component {
public:
    enum class Kind { Chest, Pouch, Coin };

    explicit LootFigure(Kind kind) : _kind(kind) {}

    Kind GetKind() const { return _kind; }
    // Set by the chest's opening.
    bool Open = false;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<LootFigure>(*this); }

private:
    Kind _kind;
};

}  // namespace cf
