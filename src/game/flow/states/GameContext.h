#pragma once

#include "game/flow/states/CanvasScreens.h"

namespace cf {

class CellsSelector;
class ConfettiVFX;
class DebugInstance;
class GameQualityBootstrap;
class GameReview;
class GameStorage;
class CommonChannelSetting;
class IAPRestorer;
class LevelAnalytic;
class LevelBulder;
class LevelCustomer;
class LevelEnemyCustomer;
class MobilePushNotificator;
class PellAds;
class PlayerSkinDistributor;
class PrefsStore;
class ShopManager;
class Time;
class TweenRunner;
class UpdateList;

// The composition root's one reference to every game service the states use; the states reach
// the services only through it. No logic of its own.
//
// Lifetime: filled by the composition root (GameContextBuilder) before the state machine is
// made; every referenced service outlives the machine. The two pointers may stay null: no state
// calls the notificator, and the start-up state restores purchases only when there is a restorer.
struct GameContext {
    // The engine pieces the states act on directly.
    Time& Clocks;         // the time scale the restart menu holds at 0
    TweenRunner& Tweens;  // the menu's camera move, the level-end delays and drains
    UpdateList& Updates;  // where the machine drops its exited states once per frame
    PrefsStore& Prefs;    // where Storage is loaded from

    GameStorage& Storage;
    LevelBulder& LevelBuilder;
    cf::CellsSelector& CellsSelector;
    CanvasScreens Canvas;
    cf::LevelAnalytic& LevelAnalytic;
    PlayerSkinDistributor& PlayerSkin;
    ShopManager& Shop;
    PellAds& Ads;
    cf::LevelCustomer& LevelCustomer;
    cf::LevelEnemyCustomer& LevelEnemyCustomer;
    MobilePushNotificator* PushNotificator = nullptr;
    cf::GameReview& GameReview;
    GameQualityBootstrap& GameQuality;
    ConfettiVFX& Confetti;
    cf::IAPRestorer* IAPRestorer = nullptr;
    // The common channel's grant to a new installation, run at start-up; null: none.
    cf::CommonChannelSetting* CommonChannel = nullptr;
    // The debug overlay, told when a level ends.
    DebugInstance& Debug;
};

}  // namespace cf
