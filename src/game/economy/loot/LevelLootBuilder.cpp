/*
 * Walks a level's cells and hangs a loot object on those whose authored data carries loot. The
 * figure and opening view go on first, then the LevelLoot that receives the view's pointer, so a
 * capture can start the opening and the opening can lead to the shared activator. View and loot
 * sit on one object and go together.
 */
#include "game/economy/loot/LevelLootBuilder.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/economy/loot/LevelLoot.h"
#include "game/economy/loot/LootViews.h"
#include "game/map/Level.h"
#include "game/map/CellTemplate.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/presentation/LootFigure.h"

namespace cf {

namespace {

// The opening and the figure of a loot's kind; no view for "none", which then pays nothing.
LevelLootView* AddView(SceneObject& object, LootViewKind kind, TweenRunner& tweens, const LootSettings& settings) {
    switch (kind) {
        case LootViewKind::Chest: {
            // Kept by reference because the chest's view switches this figure to open; the other
            // two views take no figure.
            auto& figure = object.AddComponent<LootFigure>(LootFigure::Kind::Chest);
            return &object.AddComponent<ChestLootView>(tweens, settings.ChestLook, &figure);
        }
        case LootViewKind::Pouch:
            object.AddComponent<LootFigure>(LootFigure::Kind::Pouch);
            return &object.AddComponent<PouchLootView>(tweens, settings.PouchLook);
        case LootViewKind::Coin:
            object.AddComponent<LootFigure>(LootFigure::Kind::Coin);
            return &object.AddComponent<DefaultLootView>(tweens, settings.CoinLook);
        case LootViewKind::None: return nullptr;
    }
    // A kind that matches no case counts as None: no figure and no view.
    return nullptr;
}

}  // namespace

void LevelLootBuilder::BuildParts(Level& level, const LevelTemplate&) {
    for (MapCell* built : level.CellContainer().Cells()) {
        const auto& loot = MapCellReads::Authored(*built).Loot;
        if (!loot) continue;
        MapCell& cell = *built;
        SceneObject& cellObject = MapCellReads::Object(cell);
        // Being a child of the cell's object, the loot takes its offset relative to the cell,
        // wherever the cell stands on the map.
        SceneObject& object = cellObject.GetScene().CreateObject("Loot", &cellObject);
        object.SetLocalPosition({OFFSET_X, 0.0f, OFFSET_Z});
        // May be null. The LevelLoot is added all the same, and a capture then marks it looted
        // without paying.
        LevelLootView* view = AddView(object, loot->View, _tweens, _settings);
        object.AddComponent<LevelLoot>(cell, _battle, loot->RewardFactor, loot->RewardView, view, &_activator);
    }
}

}  // namespace cf
