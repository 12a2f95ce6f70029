/*
 * Decides when each kind of bonus may appear on a level and builds the view that offers it.
 * CanSpawn weighs the current stacks and cell owners, then asks whether the rewarded video for
 * that kind is ready; Spawn creates an object under the level's root, adds the matching view and
 * hands it its cell or the whole cell container. The two cell-bound kinds search the cells again
 * in Spawn and return null when none fits, while the global kinds build their view without
 * repeating the power test.
 */
#include "game/bonuses/BonusKinds.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/ZLAdsManager.h"
#include "game/bonuses/BonusExecutor.h"
#include "game/bonuses/CellBonusViews.h"
#include "game/bonuses/GlobalBonusViews.h"
#include "game/map/Level.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/TeamIDExtensions.h"
#include "game/units/MutantUnit.h"

namespace cf {

namespace {

std::int32_t PowerOf(const MapCell& cell) {
    const MutantUnit* unit = MapCellReads::CurrentUnit(cell).Value();
    // A cell without a unit counts as power 0, so an empty enemy cell is no bomb target while the
    // required count is above 0.
    return unit ? unit->Power.Value() : 0;
}

// A bonus object below the level's root, where its figures are drawn from.
template <class View, class... Args>
View& MakeView(Level& level, const char* name, glm::vec3 position, Args&&... args) {
    SceneObject& object = level.Owner().GetScene().CreateObject(name, &level.Owner());
    object.SetPosition(position);
    return object.AddComponent<View>(std::forward<Args>(args)...);
}

}  // namespace

PowerSums PowerSums::Of(const Level& level) {
    PowerSums sums;
    for (const MapCell* cell : level.CellContainer().Cells()) {
        const TeamID owner = MapCellReads::Owner(*cell).Value();
        if (owner == TeamID::Player)
            sums.Player += static_cast<float>(PowerOf(*cell));
        else if (TeamIDExtensions::IsEnemy(owner))
            sums.Enemy += static_cast<float>(PowerOf(*cell));
    }
    return sums;
}

bool VideoReadyFor(BonusType type) {
    return ZLAdsManager::isRewardedAvailableImmediately_event(type == BonusType::Multiply ? BonusExecutor::GROWTH_PLACEMENT
                                                                                          : BonusExecutor::BONUS_PLACEMENT);
}

bool BombBonusConfig::CanSpawn(Level& level) {
    bool target = false;
    for (const MapCell* cell : level.CellContainer().Cells())
        target = target ||
                 (TeamIDExtensions::IsEnemy(MapCellReads::Owner(*cell).Value()) && PowerOf(*cell) >= _requiredUnitsCount);
    return target && VideoReadyFor(BonusType::Bomb);
}

BaseBonusView* BombBonusConfig::Spawn(Level& level) {
    std::vector<MapCell*> targets;
    for (MapCell* cell : level.CellContainer().Cells())
        if (TeamIDExtensions::IsEnemy(MapCellReads::Owner(*cell).Value()) && PowerOf(*cell) >= _requiredUnitsCount)
            targets.push_back(cell);
    // Nothing is kept from CanSpawn, so a stack that shrank or changed hands since then is left
    // out, and the caller must be ready for null.
    if (targets.empty()) return nullptr;
    // The upper bound passed is the number of targets, so Range has to exclude it: with three
    // targets the valid indices are 0 to 2.
    MapCell& cell = *targets[static_cast<std::size_t>(_services.Randomness.Range(0, static_cast<int>(targets.size())))];
    auto& view = MakeView<BombBonusView>(level, "BombBonus", MapCellReads::Position(cell), _services, _look);
    view.SetCell(cell);
    return &view;
}

bool GrowthBonusConfig::CanSpawn(Level& level) {
    bool owned = false;
    for (const MapCell* cell : level.CellContainer().Cells()) owned = owned || MapCellReads::IsPlayerCell(*cell);
    return owned && VideoReadyFor(BonusType::Multiply);
}

// The player's strongest stack; the first in container order on equal power.
BaseBonusView* GrowthBonusConfig::Spawn(Level& level) {
    MapCell* strongest = nullptr;
    for (MapCell* cell : level.CellContainer().Cells())
        if (MapCellReads::IsPlayerCell(*cell) && (!strongest || PowerOf(*cell) > PowerOf(*strongest))) strongest = cell;
    if (!strongest) return nullptr;
    auto& view = MakeView<GrowthBonusView>(level, "GrowthBonus", MapCellReads::Position(*strongest), _services);
    // SetCell has to come before Setup, which reads the cell to watch its owner; the other way
    // round, losing the cell would not remove the bonus.
    view.SetCell(*strongest);
    view.Setup(_unitsCount, _evolveText);
    return &view;
}

bool GlobalBonusConfig::CanSpawn(Level& level) {
    const PowerSums sums = PowerSums::Of(level);
    // With a factor of 1.5 and player power 20, enemy power 30 passes (30 <= 30) and 29 does not.
    // A player with no power passes for any enemy sum, 0 included. The video is asked about only
    // once the powers allow the bonus.
    return _enemyPowerAdvantageFactor * sums.Player <= sums.Enemy && VideoReadyFor(Type());
}

BaseBonusView* BoostBonusConfig::Spawn(Level& level) {
    auto& view = MakeView<BoostBonusView>(level, "BoostBonus", glm::vec3(0.0f), _services);
    view.Setup(level.CellContainer(), _bonusDuration, _boostFactor);
    return &view;
}

BaseBonusView* FreezeBonusConfig::Spawn(Level& level) {
    auto& view = MakeView<FreezeBonusView>(level, "FreezeBonus", glm::vec3(0.0f), _services);
    view.Setup(level.CellContainer(), _bonusDuration);
    return &view;
}

BaseBonusView* PoisonBonusConfig::Spawn(Level& level) {
    auto& view = MakeView<PoisonBonusView>(level, "PoisonBonus", glm::vec3(0.0f), _services);
    view.Setup(level.CellContainer(), _enemyPowerDecreaseFactor);
    return &view;
}

}  // namespace cf
