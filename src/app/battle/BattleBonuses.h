#pragma once

#include <string>

#include "app/battle/BattleBonusWindow.h"
#include "game/ads/ZLAdsManager.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/bonuses/BonusExecutor.h"
#include "game/bonuses/BonusServices.h"
#include "game/bonuses/LevelBonusesBuilder.h"
#include "engine/core/Lifetime.h"
#include "publisher/PublisherServices.h"

namespace cf {

class BotFinger;
class Camera;
class CellsSelector;
class GameStorage;
class Level;
class LevelBulder;
class Time;

// The bonuses of a battle played on its own: each level's schedule as the game builds it, and
// the player (the bot) taking every bonus offered. There are no adverts in such a battle, so the
// advert facade runs switched off, as on the channels without adverts: a video is always ready
// and granted at once. A bonus lying on a cell is taken by tapping its cell with the bot's
// finger, through the pointer and the selector as a person's tap; a bonus of the whole map
// through the button of a window that shows nothing.
//
// Lifetime: made by the battle session before its first level and kept until after its last;
// the services, the level builder, the selector and the storage must outlive it. While it lives
// its advert facade is the installed one.
class BattleBonuses {
public:
    // `clocks` are the services' own, which the advert facade pauses while a video is open.
    BattleBonuses(const BonusServices& services, Time& clocks, LevelBulder& builder, CellsSelector& selector,
                  GameStorage& storage, const std::string& contentDir);
    BattleBonuses(const BattleBonuses&) = delete;
    BattleBonuses& operator=(const BattleBonuses&) = delete;

    // A level was built: its schedule is the one offered from now on.
    void LevelBuilt(Level& level);
    // Takes the bonus on offer, once, if there is one and the finger is free; true when it
    // started to (the bot then leaves the finger alone this frame).
    bool TakeOffered(BotFinger& finger, const Camera& camera);

private:
    static PublisherSettings Publisher(const std::string& contentDir);

    PublisherServices _publisher;
    ZLAdsManager _ads;
    LevelAnalytic _analytic;
    LevelBonusesBuilder _parts;
    BattleBonusWindow _window;
    BonusExecutor _executor;
    Handle<BaseBonusView> _tried;  // the bonus last tapped: tapped once
};

}  // namespace cf
