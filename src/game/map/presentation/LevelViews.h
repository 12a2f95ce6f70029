#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "game/map/ILevelPartsBuilder.h"
#include "game/units/presentation/UnitViewServices.h"

namespace cf {

class BattleEffects;
class BonusFigures;
class CellsColorsScheme;
class Level;
class LootFigure;
class MapCellPresenter;
class MutantGrowthView;
class MutantUnit;
class ObstaclesView;
class StacksConfig;
class TweenRunner;

// Gives every built level its views and keeps the list of them for the renderer: a presenter,
// a capture burst and the cell effects on each cell, the obstacles on the level's root, and a
// stack view on every stack the level's factory makes (announced by MutantCreated); and it lists
// the loot figures found below the cells.
//
// Lifetime: one for the game, registered with the LevelBulder. Each view lives with its object;
// the lists drop a view when its object's life ends and empty when the level is discarded.
// Everything handed to the constructor must outlive it.
class LevelViews : public ILevelPartsBuilder {
public:
    LevelViews(const StacksConfig& stacks, UnitViewServices unitServices, TweenRunner& tweens, BattleEffects& effects);
    LevelViews(const LevelViews&) = delete;
    LevelViews& operator=(const LevelViews&) = delete;
    ~LevelViews() override;

    void BuildParts(Level& level, const LevelTemplate& levelTemplate) override;

    // The level whose views are listed; null before the first build and once it is discarded.
    Level* CurrentLevel() const { return _level.Get(); }
    const std::vector<MapCellPresenter*>& Cells() const { return _cells; }
    const std::vector<MutantGrowthView*>& Units() const { return _units; }
    const ObstaclesView* Obstacles() const { return _obstacles; }
    // The loot lying on the level's cells (put there by part builders registered before this).
    const std::vector<const LootFigure*>& Loot() const { return _loot; }
    // The bonus figures alive on the level; null before the first build.
    const BonusFigures* Bonuses() const { return _bonusFigures; }

    // Every stack view lists itself here; public for stacks given a view some other way.
    void AddUnitView(MutantGrowthView& view);
    // Gives a stack its view and lists it: those of the level's factory, and stacks of no level
    // (the shop's preview), which are drawn until their object goes or the next level is built.
    void AttachUnitView(MutantUnit& unit, const CellsColorsScheme* colorsScheme);

private:
    void Forget();

    const StacksConfig& _stacks;
    UnitViewServices _unitServices;
    TweenRunner& _tweens;
    BattleEffects& _effects;
    Handle<Level> _level;
    std::vector<MapCellPresenter*> _cells;
    std::vector<MutantGrowthView*> _units;
    std::vector<const LootFigure*> _loot;
    const ObstaclesView* _obstacles = nullptr;
    const BonusFigures* _bonusFigures = nullptr;
    // Ends the lists' ties to the objects when this goes first.
    Lifetime _lifetime;
};

}  // namespace cf
