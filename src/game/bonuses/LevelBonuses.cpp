#include "game/bonuses/LevelBonuses.h"

#include <memory>
#include <utility>

#include "engine/core/Random.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "game/bonuses/BaseBonusConfig.h"
#include "game/bonuses/BaseBonusView.h"
#include "game/flow/DVR.h"
#include "game/units/BattleEvents.h"

namespace cf {

LevelBonuses::LevelBonuses(Level& level, Scheduler& timers, Random& random, BattleEvents& battle, float bonusDuration,
                           std::vector<std::unique_ptr<BaseBonusConfig>> bonuses, float traitDuration,
                           std::vector<std::unique_ptr<BaseBonusConfig>> traits)
    : _level(level),
      _timers(timers),
      _random(random),
      _battle(battle),
      _bonusDuration(bonusDuration),
      _bonuses(std::move(bonuses)),
      _traitDuration(traitDuration),
      _traits(std::move(traits)) {}

LevelBonuses::~LevelBonuses() = default;

float LevelBonuses::BonusInterval() { return static_cast<float>(DVR::RW_INTERVAL_MOD) * INTERVAL_SECONDS; }

void LevelBonuses::StartCount() {
    if (_started) return;
    _started = true;
    SetTimer(FIRST_ATTEMPT_SECONDS);
}

void LevelBonuses::SetTimer(float seconds) {
    _timer.Dispose();
    _timer = _timers.After(Clock::Game, seconds, [this] { SpawnBonus(); });
}

void LevelBonuses::SpawnBonus() {
    for (const auto& config : _bonuses) {
        if (!config->CanSpawn(_level)) continue;
        Spawn(*config, _bonusDuration, false);
        SetTimer(BonusInterval());
        return;
    }
    // Nothing can spawn: the schedule ends for this level.
}

void LevelBonuses::ActivateTrait() {
    if (_traits.empty()) return;
    BaseBonusConfig& config = *_traits[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_traits.size())))];
    if (!config.DontShowOnUI()) Spawn(config, _traitDuration, true);
}

void LevelBonuses::Spawn(BaseBonusConfig& config, float duration, bool isTrait) {
    BaseBonusView* view = config.Spawn(_level);
    if (!view) return;
    SceneObject& object = view->Owner();
    object.SetParent(&Owner(), true);
    _currentBonus = Handle<BaseBonusView>(view, object.GetLifetime());
    (isTrait ? _traitSpawned : _bonusSpawned).OnNext(SpawnedBonus{view, &config});
    _battle.Raise(BonusOffered{{view->Type(), view->Cell(), isTrait}});
    Lifetime& viewLifetime = object.GetLifetime();
    view->Clicked().Subscribe([this](BaseBonusView* const& clicked) { _bonusClicked.OnNext(clicked); }).AddTo(viewLifetime);
    auto announced = std::make_shared<bool>(false);
    const auto offOffer = [this, view, isTrait, announced] {
        if (std::exchange(*announced, true)) return;
        OffOffer(*view, isTrait);
    };
    view->IsActive()
        .Subscribe([offOffer](const bool& active) {
            if (!active) offOffer();
        })
        .AddTo(viewLifetime);
    // A view torn down while still on offer (with its level, children first) goes off offer too.
    Disposable(offOffer).AddTo(viewLifetime);
    // The offer's own time: a newer bonus that replaced it as the current one is not cut short.
    if (config.DontShowOnUI()) _timers.After(Clock::Game, duration, [view] { view->Deactivate(); }).AddTo(viewLifetime);
}

// However a bonus leaves the offer (taken, timed out, its cell lost, the level gone), it is
// announced here, once. A view that goes with its level may have lost its cell by then. A newer bonus that replaced it as the current one stays current.
void LevelBonuses::OffOffer(BaseBonusView& view, bool isTrait) {
    if (_currentBonus.Get() == &view) _currentBonus = {};
    _bonusDeactivated.OnNext(&view);
    const BonusOffer offer{view.Type(), view.Cell(), isTrait};
    if (view.Taken())
        _battle.Raise(BonusTaken{offer});
    else
        _battle.Raise(BonusExpired{offer});
}

void LevelBonuses::DeactivateBonus() {
    // Its going off offer is announced as it goes inactive.
    if (BaseBonusView* current = _currentBonus.Get()) current->Deactivate();
}

void LevelBonuses::OnDestroy() {
    _timer.Dispose();
    DeactivateBonus();
}

}  // namespace cf
