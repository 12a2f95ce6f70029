#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"
#include "game/ai/CustomEnemyProperty.h"
#include "game/ai/EnemyTuning.h"
#include "game/ai/ExtendedEnemyProperty.h"
#include "game/ai/PlayerDifficultyService.h"

namespace cf {

class BaseCustomEnemyProperty;
class CounterAttackPercentCacher;
class GameStorage;

// How aggressive the enemy is on the current level: the chances of a counter-attack, a dodge,
// a defence and of sparing the player, the reactions' delays, and the suicide interval. The
// chances come from the remote per-level lists with authored fallbacks, raised for a player
// on a win streak, and the counter-attack is softened on a replay and, if switched on
// remotely, after an interstitial.
//
// Lifetime: one for the game, a service next to the game context. Init() once at start-up,
// after the advert facade is set up. The storage must outlive it, and so must the source of
// the interstitial stream; the subscription to that stream ends with this object.
class LevelEnemyCustomer {
public:
    // `intersitialShowing` fires each time an interstitial advert starts showing.
    LevelEnemyCustomer(GameStorage& gameStorage, Observable<Unit> intersitialShowing, const EnemyTuning& tuning);
    LevelEnemyCustomer(const LevelEnemyCustomer&) = delete;
    LevelEnemyCustomer& operator=(const LevelEnemyCustomer&) = delete;
    ~LevelEnemyCustomer();

    // Assembles the chance chains; a second call is reported and ignored.
    void Init();

    ExtendedEnemyProperty& CounterAttack() { return _counterAttacksExtended; }
    ExtendedEnemyProperty& Dodges() { return _dodgesExtended; }
    ExtendedEnemyProperty& Defend() { return _defendExtended; }
    // The chance that an enemy team spares the player on a turn, for the stored level index.
    const IReadOnlyReactiveProperty<float>& StopAttackPercentage();
    // Seconds between suicide turns; 0 or less switches them off.
    float SuicideInterval() const;

    // A level ended by a win or a loss (not left through the restart button). Counts for the
    // win streak from the authored level index on.
    void LevelFinished(bool isComplete);

    const PlayerDifficultyService& DifficultyService() const { return _difficultyService; }

private:
    void SetupCounterAttack();
    void SetupReaction(CustomEnemyProperty& leaf, ExtendedEnemyProperty& extended, float (PlayerDifficultyService::*increase)() const);

    GameStorage& _gameStorage;
    Observable<Unit> _intersitialShowing;
    int _skipLevelsForDifficulty;
    CustomEnemyProperty _counterAttacks;
    ExtendedEnemyProperty _counterAttacksExtended;
    CustomEnemyProperty _dodges;
    ExtendedEnemyProperty _dodgesExtended;
    CustomEnemyProperty _defend;
    ExtendedEnemyProperty _defendExtended;
    PlayerDifficultyService _difficultyService;
    CustomEnemyProperty _stopAttack;
    std::vector<std::unique_ptr<BaseCustomEnemyProperty>> _decorators;  // the chain links made by Init
    bool _initialised = false;
    Lifetime _lifetime;  // declared last: ends first
};

}  // namespace cf
