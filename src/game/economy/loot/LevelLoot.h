#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace cf {

class LevelLootActivator;
class LevelLootView;
class BattleEvents;
class MapCell;

// Coins lying on a cell: the first time the player captures the cell the loot opens (its view
// plays) and, at the view's moment, the activator pays. Captures by other teams do nothing; a
// cell lost and taken again pays no second time. Without a view the loot is marked looted and
// pays nothing; without an activator nothing is paid either.
//
// Lifetime: a component on the loot object, a child of its cell's object, so it lives and goes
// with its level; its subscription to the cell ends with it. The cell, the view (on the same
// object) and the activator must outlive it. Not copied with templates.
class LevelLoot : public Component {
public:
    LevelLoot(MapCell& cell, const BattleEvents& battle, float rewardFactor, std::int32_t rewardView,
              LevelLootView* view, LevelLootActivator* activator);

    MapCell& Cell() const { return _cell; }
    float RewardFactor() const { return _rewardFactor; }
    std::int32_t RewardView() const { return _rewardView; }
    bool IsLooted() const { return _isLooted; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void OnPlayerCapture();
    void ActivateLoot();

    MapCell& _cell;
    const BattleEvents& _battle;
    float _rewardFactor;
    std::int32_t _rewardView;
    LevelLootView* _view;
    LevelLootActivator* _activator;
    bool _isLooted = false;
};

}  // namespace cf
