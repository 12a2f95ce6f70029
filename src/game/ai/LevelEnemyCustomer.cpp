/*
 * Links each enemy reaction into a chain: a leaf with a remote getter and authored fallbacks,
 * under a decorator that asks PlayerDifficultyService for an increase, and for counter-attacks a
 * cacher on top. Init builds the chains, after which the ExtendedEnemyProperty members evaluate
 * them for the stored level index. The stop-attack chance has no decorators and is calculated
 * straight from its leaf. LevelFinished closes the loop by updating the win streak behind those
 * increases.
 */
#include "game/ai/LevelEnemyCustomer.h"

#include "engine/core/Log.h"
#include "game/ai/CounterAttackPercentCacher.h"
#include "game/ai/DifficultyIncreaseEnemyProperty.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"

namespace cf {

LevelEnemyCustomer::LevelEnemyCustomer(GameStorage& gameStorage, Observable<Unit> intersitialShowing,
                                       const EnemyTuning& tuning)
    : _gameStorage(gameStorage),
      _intersitialShowing(std::move(intersitialShowing)),
      _skipLevelsForDifficulty(tuning.SkipLevelsForDifficulty),
      _counterAttacks(tuning.CounterAttack.Chance.DefaultValue, tuning.CounterAttack.Chance.TestValues),
      _counterAttacksExtended(tuning.CounterAttack.Delay),
      _dodges(tuning.Dodge.Chance.DefaultValue, tuning.Dodge.Chance.TestValues),
      _dodgesExtended(tuning.Dodge.Delay),
      _defend(tuning.Defend.Chance.DefaultValue, tuning.Defend.Chance.TestValues),
      _defendExtended(tuning.Defend.Delay),
      _stopAttack(tuning.StopAttack.DefaultValue, tuning.StopAttack.TestValues) {}

LevelEnemyCustomer::~LevelEnemyCustomer() = default;

void LevelEnemyCustomer::Init() {
    // A second pass would append another set of decorators and a second interstitial subscription.
    // Before the first, the reactions have no chain, and GetPercentage reports an error and gives
    // 0.
    if (_initialised) {
        Log::Error("LevelEnemyCustomer::Init called twice; ignored");
        return;
    }
    _initialised = true;
    _difficultyService.SetWinstreakProperty(_gameStorage.WinStreak);
    // Decided anew at every calculation: the player's category may change between levels.
    _stopAttack.SetDynamicVarGetter([this] {
        return _difficultyService.InHighSkillCategory() ? DVR::STOP_ATTACK_SKILLED_PLAYERS.Get() : DVR::STOP_ATTACK.Get();
    });
    SetupCounterAttack();
    _dodges.SetDynamicVarGetter([] { return DVR::DODGE_PROBABILITY.Get(); });
    SetupReaction(_dodges, _dodgesExtended, &PlayerDifficultyService::DodgeIncrease);
    _defend.SetDynamicVarGetter([] { return DVR::DEFEND_PROBABILITY.Get(); });
    SetupReaction(_defend, _defendExtended, &PlayerDifficultyService::DefendAttackIncrease);
}

void LevelEnemyCustomer::SetupCounterAttack() {
    _counterAttacks.SetDynamicVarGetter([] { return DVR::COUNTER_ATTACK.Get(); });
    auto increase = std::make_unique<DifficultyIncreaseEnemyProperty>();
    increase->SetBaseProperty(&_counterAttacks);
    increase->SetIncreaseCallback([this] { return _difficultyService.CounterAttackIncrease(); });
    auto cacher = std::make_unique<CounterAttackPercentCacher>();
    cacher->SetBaseProperty(increase.get());
    // Taken before the unique_ptr is moved into _decorators; the move leaves the object where it
    // is, so the reference stays good even when the vector grows. The subscription using it ends
    // with _lifetime, which is destroyed before _decorators.
    CounterAttackPercentCacher& cacherRef = *cacher;
    _intersitialShowing.Subscribe([&cacherRef](const Unit&) { cacherRef.IntersitialShow(); }).AddTo(_lifetime);
    _counterAttacksExtended.Setup(cacherRef, _gameStorage.LevelIndex);
    _decorators.push_back(std::move(increase));
    _decorators.push_back(std::move(cacher));
}

void LevelEnemyCustomer::SetupReaction(CustomEnemyProperty& leaf, ExtendedEnemyProperty& extended,
                                       float (PlayerDifficultyService::*increase)() const) {
    auto decorator = std::make_unique<DifficultyIncreaseEnemyProperty>();
    decorator->SetBaseProperty(&leaf);
    decorator->SetIncreaseCallback([this, increase] { return (_difficultyService.*increase)(); });
    extended.Setup(*decorator, _gameStorage.LevelIndex);
    _decorators.push_back(std::move(decorator));
}

const IReadOnlyReactiveProperty<float>& LevelEnemyCustomer::StopAttackPercentage() {
    return _stopAttack.CalculatePercentForLevel(_gameStorage.LevelIndex.Value());
}

float LevelEnemyCustomer::SuicideInterval() const { return static_cast<float>(DVR::SUICIDE_INTERVAL); }

// With a threshold of 3, indexes 0 to 2 leave the streak alone, losses included, and index 3 is
// the first to count. Call it before the stored index advances, or the next level's index decides.
void LevelEnemyCustomer::LevelFinished(bool isComplete) {
    // Still the index of the level that just ended.
    if (_gameStorage.LevelIndex.Value() >= _skipLevelsForDifficulty) _difficultyService.LevelFinished(isComplete);
}

}  // namespace cf
