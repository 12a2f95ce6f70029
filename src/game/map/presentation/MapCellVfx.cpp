/*
 * Connects a cell's spawn, merge and bonus signals to the shared effects, reading the cell's
 * position and hit radius at the moment each one fires.
 */
#include "game/map/presentation/MapCellVfx.h"

#include "game/map/MapCell.h"
#include "game/map/presentation/BattleEffects.h"
#include "game/map/presentation/CellsColorsScheme.h"

namespace cf {

void MapCellVfx::Setup(MapCell& cell, const CellsColorsScheme& colorScheme) {
    MapCell* target = &cell;
    const CellsColorsScheme* scheme = &colorScheme;
    Lifetime& lifetime = OwnerLifetime();
    // Looked up on each call rather than once in Setup, so a captured cell plays its new owner's
    // colour; the bonus effect is passed no colour.
    auto color = [target, scheme] { return scheme->GetData(target->Owner().Value()).MaxPowerColor; };
    cell.SpawnVFXPlayed()
        .Subscribe([this, target, color](const Unit&) {
            _effects.PlaySpawn(target->Position(), target->HitRadius(), color());
        })
        .AddTo(lifetime);
    cell.MergeVFXPlayed()
        .Subscribe([this, target, color](const Unit&) {
            _effects.PlayMerge(target->Position(), target->HitRadius(), color());
        })
        .AddTo(lifetime);
    cell.BonusVFXPlayed()
        .Subscribe([this, target](const Unit&) { _effects.PlayBonus(target->Position(), target->HitRadius()); })
        .AddTo(lifetime);
}

}  // namespace cf
