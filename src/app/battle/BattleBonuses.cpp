/*
 * Connects the game's bonus parts to a battle without adverts or store. The constructor registers
 * the parts builder, so it must run before the first level is built; LevelBuilt then hands each
 * level's bonuses to the executor, from which TakeOffered reads the current one.
 */
#include "app/battle/BattleBonuses.h"

#include "app/battle/BotFinger.h"
#include "framework/camera/Camera.h"
#include "game/bonuses/BaseBonusView.h"
#include "game/bonuses/BonusKinds.h"
#include "game/bonuses/LevelBonuses.h"
#include "game/flow/GameStorage.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/map/MapCellReads.h"

namespace cf {

PublisherSettings BattleBonuses::Publisher(const std::string& contentDir) {
    PublisherSettings settings;
    settings.Ads = AdsMode::None;
    settings.Store = StoreMode::None;
    settings.ContentDir = contentDir;
    return settings;
}

BattleBonuses::BattleBonuses(const BonusServices& services, Time& clocks, LevelBulder& builder, CellsSelector& selector,
                             GameStorage& storage, const std::string& contentDir)
    : _publisher(Publisher(contentDir), PlatformHooks{}),
      _ads(ZLAdsServices{_publisher.Ads(), _publisher.Core(), _publisher.Statistics(), clocks, storage,
                         [] { return true; }}),
      _analytic(_publisher.Hub(), storage, clocks),
      _parts(services),
      _window(services.Timers),
      _executor(selector, _analytic) {
    // The executor gets its window before any level can offer a bonus.
    _executor.SetWindow(_window);
    builder.AddPartsBuilder(_parts);
}

void BattleBonuses::LevelBuilt(Level& level) { _executor.LevelBonusesChanged(level.LevelBonuses()); }

bool BattleBonuses::TakeOffered(BotFinger& finger, const Camera& camera) {
    const LevelBonuses* bonuses = _executor.CurrentBonuses();
    BaseBonusView* bonus = bonuses ? bonuses->CurrentBonus() : nullptr;
    // A busy finger only postpones the attempt, since the bonus is not yet marked as tried.
    if (!bonus || !bonus->IsActive().Value() || _tried.Get() == bonus || finger.IsBusy()) return false;
    bool tapped = false;
    if (const MapCell* cell = bonus->Cell()) {
        const glm::vec3 screen = camera.WorldToScreenPoint(MapCellReads::Position(*cell));
        tapped = finger.Play({glm::vec2(screen.x, screen.y)});
    } else {
        tapped = _window.Press();
    }
    // Only a tap that started counts as tried. While a trait is still being announced, Press
    // returns false, and a later call tries the same bonus again.
    if (tapped) _tried = Handle<BaseBonusView>(bonus, bonus->OwnerLifetime());
    return tapped;
}

}  // namespace cf
