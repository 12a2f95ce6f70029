/*
 * Turns a level's authored bonus section into a schedule component. BuildParts has MakeConfig make
 * a configuration for each authored candidate and trait, then moves both lists into a LevelBonuses
 * on a new object below the level's root. Nothing is timed here: the schedule stays idle until its
 * StartCount is called.
 */
#include "game/bonuses/LevelBonusesBuilder.h"

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/bonuses/BonusKinds.h"
#include "game/bonuses/LevelBonuses.h"
#include "game/map/Level.h"
#include "game/map/LevelTemplate.h"

namespace cf {

// Each kind reads just the template fields passed in its case. DontShowOnUI, for one, reaches the
// bomb and growth configurations and has no effect on the other three.
std::unique_ptr<BaseBonusConfig> LevelBonusesBuilder::MakeConfig(const BonusTemplate& bonus) const {
    LocalizationString name(bonus.Name);
    switch (bonus.Type) {
        case BonusType::Bomb:
            return std::make_unique<BombBonusConfig>(_services, bonus.DontShowOnUI, name, bonus.RequiredUnitsCount,
                                                     BonusLook{bonus.AnimationDuration});
        case BonusType::Multiply:
            return std::make_unique<GrowthBonusConfig>(_services, bonus.DontShowOnUI, name, bonus.UnitsCount,
                                                       LocalizationString(EVOLVE_TEXT));
        case BonusType::Boost:
            return std::make_unique<BoostBonusConfig>(_services, name, bonus.EnemyPowerAdvantageFactor,
                                                      bonus.BonusDuration, bonus.BoostFactor);
        case BonusType::Freeze:
            return std::make_unique<FreezeBonusConfig>(_services, name, bonus.EnemyPowerAdvantageFactor,
                                                       bonus.BonusDuration);
        case BonusType::Poison:
            return std::make_unique<PoisonBonusConfig>(_services, name, bonus.EnemyPowerAdvantageFactor,
                                                       bonus.EnemyPowerDecreaseFactor);
    }
    // Reached only by a type without a case above. LevelBonuses dereferences its entries without a
    // check, so a new kind needs its case here before a level uses it.
    return nullptr;
}

void LevelBonusesBuilder::BuildParts(Level& level, const LevelTemplate& levelTemplate) {
    if (!levelTemplate.Bonuses) return;
    const LevelBonusesTemplate& authored = *levelTemplate.Bonuses;
    std::vector<std::unique_ptr<BaseBonusConfig>> bonuses;
    // The authored order is kept because it is the priority: SpawnBonus offers the first entry
    // that can spawn.
    for (const BonusTemplate& bonus : authored.Bonuses) bonuses.push_back(MakeConfig(bonus));
    std::vector<std::unique_ptr<BaseBonusConfig>> traits;
    for (const BonusTemplate& trait : authored.Traits) traits.push_back(MakeConfig(trait));
    SceneObject& object = level.Owner().GetScene().CreateObject("Bonuses", &level.Owner());
    auto& schedule = object.AddComponent<LevelBonuses>(level, _services.Timers, _services.Randomness, _services.Events,
                                                       authored.BonusDuration, std::move(bonuses),
                                                       authored.TraitDuration, std::move(traits));
    level.SetLevelBonuses(&schedule);
}

}  // namespace cf
