#pragma once

#include <cstdint>

#include "game/bonuses/BaseBonusConfig.h"
#include "game/bonuses/BonusServices.h"

namespace cf {

class Level;

// The sums the global kinds weigh: the player's power P (the stacks on the player's cells) and
// the enemies' power E (the stacks on every enemy team's cells); neutral cells count for neither.
struct PowerSums {
    float Player = 0.0f;
    float Enemy = 0.0f;
    static PowerSums Of(const Level& level);
};

// A rewarded video can be shown now for the placement that taking a bonus of `type` uses.
bool VideoReadyFor(BonusType type);

// How long the bonus objects take to grow in and out.
struct BonusLook {
    float AnimationDuration = 0.5f;  // seconds, game time
};

// Bomb: on a random enemy cell whose stack has at least RequiredUnitsCount; taking it drops
// that stack to 0.
class BombBonusConfig : public BaseBonusConfig {
public:
    BombBonusConfig(BonusServices services, bool dontShowOnUI, LocalizationString name, std::int32_t requiredUnitsCount,
                    BonusLook look)
        : BaseBonusConfig(BonusType::Bomb, dontShowOnUI, std::move(name)),
          _services(services),
          _requiredUnitsCount(requiredUnitsCount),
          _look(look) {}

    bool CanSpawn(Level& level) override;
    BaseBonusView* Spawn(Level& level) override;

private:
    BonusServices _services;
    std::int32_t _requiredUnitsCount;
    BonusLook _look;
};

// Growth: on the player's strongest cell; taking it adds UnitsCount to that stack.
class GrowthBonusConfig : public BaseBonusConfig {
public:
    GrowthBonusConfig(BonusServices services, bool dontShowOnUI, LocalizationString name, std::int32_t unitsCount,
                      LocalizationString evolveText)
        : BaseBonusConfig(BonusType::Multiply, dontShowOnUI, std::move(name)),
          _services(services),
          _unitsCount(unitsCount),
          _evolveText(std::move(evolveText)) {}

    bool CanSpawn(Level& level) override;
    BaseBonusView* Spawn(Level& level) override;

private:
    BonusServices _services;
    std::int32_t _unitsCount;
    LocalizationString _evolveText;
};

// What the three global kinds share: they may appear only while the enemies are at least
// EnemyPowerAdvantageFactor times as strong as the player.
class GlobalBonusConfig : public BaseBonusConfig {
public:
    GlobalBonusConfig(BonusType type, BonusServices services, LocalizationString name, float enemyPowerAdvantageFactor)
        : BaseBonusConfig(type, false, std::move(name)),
          _services(services),
          _enemyPowerAdvantageFactor(enemyPowerAdvantageFactor) {}

    bool CanSpawn(Level& level) override;

protected:
    BonusServices _services;

private:
    float _enemyPowerAdvantageFactor;
};

// Boost: the player's growth intervals are multiplied by BoostFactor for BonusDuration real
// seconds.
class BoostBonusConfig : public GlobalBonusConfig {
public:
    BoostBonusConfig(BonusServices services, LocalizationString name, float enemyPowerAdvantageFactor,
                     float bonusDuration, float boostFactor)
        : GlobalBonusConfig(BonusType::Boost, services, std::move(name), enemyPowerAdvantageFactor),
          _bonusDuration(bonusDuration),
          _boostFactor(boostFactor) {}

    BaseBonusView* Spawn(Level& level) override;

private:
    float _bonusDuration;
    float _boostFactor;
};

// Freeze: every enemy cell stops growing and attacking for BonusDuration real seconds.
class FreezeBonusConfig : public GlobalBonusConfig {
public:
    FreezeBonusConfig(BonusServices services, LocalizationString name, float enemyPowerAdvantageFactor,
                      float bonusDuration)
        : GlobalBonusConfig(BonusType::Freeze, services, std::move(name), enemyPowerAdvantageFactor),
          _bonusDuration(bonusDuration) {}

    BaseBonusView* Spawn(Level& level) override;

private:
    float _bonusDuration;
};

// Poison: every enemy stack keeps EnemyPowerDecreaseFactor of its power, truncated.
class PoisonBonusConfig : public GlobalBonusConfig {
public:
    PoisonBonusConfig(BonusServices services, LocalizationString name, float enemyPowerAdvantageFactor,
                      float enemyPowerDecreaseFactor)
        : GlobalBonusConfig(BonusType::Poison, services, std::move(name), enemyPowerAdvantageFactor),
          _enemyPowerDecreaseFactor(enemyPowerDecreaseFactor) {}

    BaseBonusView* Spawn(Level& level) override;

private:
    float _enemyPowerDecreaseFactor;
};

}  // namespace cf
