#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/core/Lifetime.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "game/map/ILevelBonuses.h"

namespace cf {

class BaseBonusConfig;
class BaseBonusView;
class BattleEvents;
class Level;
class Random;
class Scheduler;

// A bonus that appeared, with the configuration that made it.
struct SpawnedBonus {
    BaseBonusView* View = nullptr;
    const BaseBonusConfig* Config = nullptr;
};

// When and which bonus a level offers. Play's start sets the first attempt 20 s of game time
// in; each attempt offers the first candidate, in priority order, that can spawn, and the next
// attempt comes BonusInterval() later; when none can, no bonus shows up for the rest of the
// level. At most one bonus is current. A trait (ActivateTrait) is one of the traits at random.
// Each bonus is announced once as it appears and once as it goes off offer (taken or expired),
// on the streams below and on the battle's events.
//
// Lifetime: a component on an object below the level's root, owning its configurations; the
// views it spawns lie below its object, and its timers and subscriptions end with it. The
// scheduler, the random source and the battle's events must outlive it.
class LevelBonuses : public Component, public ILevelBonuses {
public:
    static constexpr float FIRST_ATTEMPT_SECONDS = 20.0f;
    static constexpr float INTERVAL_SECONDS = 30.0f;  // times the remote RW_INTERVAL_MOD

    LevelBonuses(Level& level, Scheduler& timers, Random& random, BattleEvents& battle, float bonusDuration,
                 std::vector<std::unique_ptr<BaseBonusConfig>> bonuses, float traitDuration,
                 std::vector<std::unique_ptr<BaseBonusConfig>> traits);
    ~LevelBonuses() override;

    void StartCount() override;
    void ActivateTrait() override;

    Level& GetLevel() const { return _level; }
    float BonusDuration() const { return _bonusDuration; }
    float TraitDuration() const { return _traitDuration; }
    // RW_INTERVAL_MOD x 30 s, read anew each time.
    static float BonusInterval();
    BaseBonusView* CurrentBonus() const { return _currentBonus.Get(); }
    const std::vector<std::unique_ptr<BaseBonusConfig>>& Bonuses() const { return _bonuses; }

    Observable<BaseBonusView*> BonusClicked() const { return _bonusClicked.AsObservable(); }
    Observable<SpawnedBonus> BonusSpawned() const { return _bonusSpawned.AsObservable(); }
    // The bonus that stopped being on offer (taken or expired), once for each.
    Observable<BaseBonusView*> BonusDeactivated() const { return _bonusDeactivated.AsObservable(); }
    Observable<SpawnedBonus> TraitSpawned() const { return _traitSpawned.AsObservable(); }

    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void SpawnBonus();
    void Spawn(BaseBonusConfig& config, float duration, bool isTrait);
    void DeactivateBonus();
    void OffOffer(BaseBonusView& view, bool isTrait);
    void SetTimer(float seconds);

    Level& _level;
    Scheduler& _timers;
    Random& _random;
    BattleEvents& _battle;
    float _bonusDuration;
    std::vector<std::unique_ptr<BaseBonusConfig>> _bonuses;
    float _traitDuration;
    std::vector<std::unique_ptr<BaseBonusConfig>> _traits;
    Handle<BaseBonusView> _currentBonus;
    bool _started = false;
    Disposable _timer;
    Subject<BaseBonusView*> _bonusClicked;
    Subject<SpawnedBonus> _bonusSpawned;
    Subject<BaseBonusView*> _bonusDeactivated;
    Subject<SpawnedBonus> _traitSpawned;
};

}  // namespace cf
