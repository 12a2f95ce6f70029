#pragma once

#include "game/economy/EconomySettings.h"
#include "game/map/ILevelPartsBuilder.h"

namespace cf {

class BattleEvents;

class LevelLootActivator;
class TweenRunner;

// Puts the authored loot on every freshly built level: for each cell whose template carries
// loot, a "Loot" object beside the cell's stack with its figure, its opening view and the
// LevelLoot that pays through the game's activator. Register it before the views builder, so
// the views list the figures.
//
// Lifetime: one for the game; the tween runner, the settings and the activator must outlive it.
// What it builds lives with the level.
class LevelLootBuilder : public ILevelPartsBuilder {
public:
    // Where a loot lies on its cell: towards the camera and to the side of the stack, in world
    // units from the cell's centre.
    static constexpr float OFFSET_X = 0.8f;
    static constexpr float OFFSET_Z = -0.5f;

    LevelLootBuilder(TweenRunner& tweens, const BattleEvents& battle, const LootSettings& settings,
                     LevelLootActivator& activator)
        : _tweens(tweens), _battle(battle), _settings(settings), _activator(activator) {}

    void BuildParts(Level& level, const LevelTemplate& levelTemplate) override;

private:
    TweenRunner& _tweens;
    const BattleEvents& _battle;
    const LootSettings& _settings;
    LevelLootActivator& _activator;
};

}  // namespace cf
