#pragma once

#include <memory>

#include "game/bonuses/BonusServices.h"
#include "game/map/ILevelPartsBuilder.h"

namespace cf {

class BaseBonusConfig;
struct BonusTemplate;

// Gives every freshly built level whose file has a "bonuses" section its schedule: a
// "Bonuses" object below the level's root with the LevelBonuses, its configurations made from
// the authored candidates and traits, and the level told of it.
//
// Lifetime: one for the game, registered with the level builder; the services must outlive it.
// What it builds lives with the level.
class LevelBonusesBuilder : public ILevelPartsBuilder {
public:
    static constexpr const char* EVOLVE_TEXT = "bonus_growth_banner";  // the growth banner's text key

    explicit LevelBonusesBuilder(BonusServices services) : _services(services) {}

    void BuildParts(Level& level, const LevelTemplate& levelTemplate) override;
    // The banners' layer, once the canvas is built; the levels built from then on use it.
    void SetBanners(BonusBannersUI* banners) { _services.Banners = banners; }

    // The configuration an authored bonus stands for.
    std::unique_ptr<BaseBonusConfig> MakeConfig(const BonusTemplate& bonus) const;

private:
    BonusServices _services;
};

}  // namespace cf
