#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"

namespace cf {

class BonusFigures;

// What the battle's renderer draws for a part of a bonus: a bomb with its burning fuse (and its
// burst once it goes off), the growth arrows turning round a cell and the magic field rising
// from it, the green field under a boosted cell, the ice block on a frozen cell, a poison cloud.
// The object's transform places, turns and sizes it; the flags say what shows.
//
// Lifetime: a component on an object below a level's root. It lists itself, while it lives,
// with the level's BonusFigures (which the level's views put on the root); without one, as in
// headless runs, it is only data.
class BonusFigure : public Component {
public:
    enum class Kind { Bomb, GrowthArrows, MagicField, GrowthField, Ice, PoisonCloud };

    explicit BonusFigure(Kind kind) : _kind(kind) {}

    Kind GetKind() const { return _kind; }
    // The effect shows: a fuse burns, a field glows, a cloud drifts.
    bool Playing = true;
    // The bomb itself shows (it is hidden as it goes off).
    bool Visible = true;
    // Game seconds at which the bomb went off or the cloud appeared; negative: not yet.
    double StartedAt = -1.0;

    void OnAttach() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    Kind _kind;
    Handle<BonusFigures> _list;  // the level's root may go first
};

// The bonus figures alive on a level, for the renderer.
//
// Lifetime: a component on the level's root, put there by the level's views; its figures lie
// below the root, so they go no later than it does.
class BonusFigures : public Component {
public:
    const std::vector<const BonusFigure*>& Figures() const { return _figures; }
    void Add(const BonusFigure& figure) { _figures.push_back(&figure); }
    void Remove(const BonusFigure& figure);

    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    std::vector<const BonusFigure*> _figures;
};

}  // namespace cf
