/*
 * Sets up one battle on a runtime and runs it to a decision. The constructor wires the services,
 * builders, selector and bot together and starts the level; from then on a per-frame update drives
 * the finger and the bot. The level's completion, the time limit or a failed build all end in
 * Decide, which fixes the result. Restart plays the stored level again with the same wiring.
 */
#include "app/battle/BattleSession.h"

#include "app/battle/BattleBonuses.h"
#include "app/content/GameContent.h"
#include "engine/reactive/Operators.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/input/InputObserver.h"
#include "game/map/Level.h"
#include "game/map/LevelCompleteChecker.h"
#include "game/map/LevelTemplate.h"
#include "game/units/MutantUnit.h"

namespace cf {

namespace {

// MakeStackTemplates makes one template for each entry, so a new team has to be added here too.
constexpr TeamID ALL_TEAMS[] = {TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3};

}  // namespace

BattleSession::BattleSession(Runtime& runtime, const GameContent& content, int levelIndex,
                             std::unique_ptr<IPlayerBot> bot, BattleSessionHooks hooks)
    : _runtime(runtime),
      _hooks(std::move(hooks)),
      _storage(_hooks.Storage ? *_hooks.Storage : _ownStorage),
      _services{runtime.GetTime(), runtime.GetScheduler(), runtime.Updates(), runtime.Tweens(),
                _hooks.Feedback ? *_hooks.Feedback : _feedback, _events},
      _customer(_storage, content.Upgrades.PowerStart, content.Upgrades.TroopsGrowth),
      _enemyCustomer(_storage, _intersitialShowing.AsObservable(), content.Enemy),
      _random(runtime.GetRandom()),
      _levelsRoot(runtime.GetScene().CreateObject("Levels")),
      _builder(_levelsRoot, _services, _mutants, content.Distributor, content.LevelsData, _storage),
      _selector(_builder, runtime.GetTime()),
      _attacker(_selector.Data, runtime.GetTime(), _turns),
      _enemies(EnemiesAIServices{runtime.GetScheduler(), _random, _enemyCustomer, _selector}),
      _camera(runtime.GetScene(), content.Camera.FieldOfView),
      _finger(runtime.GetPlatform().Events()),
      _bot(std::move(bot)) {
    // A storage passed in through the hooks is used as it stands; only the session's own is loaded
    // here.
    if (!_hooks.Storage) _storage.Load(_prefs);
    _enemyCustomer.Init();
    MakeStackTemplates();
    _selector.SetCellsAttacker(&_attacker);
    // All parts builders are registered before StartLevel, so that the first level is already
    // built with them.
    _builder.AddPartsBuilder(_hitAreas);
    _builder.AddPartsBuilder(_enemies);
    for (ILevelPartsBuilder* parts : _hooks.PartsBuilders) _builder.AddPartsBuilder(*parts);
    if (_hooks.Bonuses) {
        const BonusServices bonuses{runtime.GetTime(), runtime.GetScheduler(), runtime.Tweens(), runtime.Updates(),
                                    runtime.GetRandom(), _customer, _services.Feedback, _events};
        _bonuses = std::make_unique<BattleBonuses>(bonuses, runtime.GetTime(), _builder, _selector, _storage,
                                                   _hooks.ContentDir);
        _bonusCount = _events.BonusesTaken().Subscribe([this](const BonusTaken&) { ++_bonusesTaken; });
    }
    _builder.SetColorsScheme(_hooks.Colors);
    // The pointer is polled from the first frame on, before the bot's first gesture.
    InputObserver::Instance();
    // Comes last because it needs everything above. If the level can't be built, the decision hook
    // is called from inside this constructor.
    StartLevel(levelIndex);
}

BattleSession::~BattleSession() {
    // The subscriptions go first, so that taking the level down cannot call back into the session.
    // The level is cleared before the root it was built under is destroyed.
    _bonusCount.Dispose();
    _botUpdate.Dispose();
    _completion.Dispose();
    _selector.FinishControll();
    _builder.ClearLevel();
    _levelsRoot.Destroy();
}

// Headless stacks are the model alone; their look comes with the views.
void BattleSession::MakeStackTemplates() {
    for (TeamID team : ALL_TEAMS) {
        SceneObject& mutant = _templates.CreateObject("Mutant " + std::to_string(static_cast<int>(team)));
        mutant.AddComponent<MutantUnit>();
        _mutants.SetTemplate(team, &mutant);
    }
}

void BattleSession::StartLevel(int levelIndex) {
    // Stored before the build, since the builder is given the storage and not the index; Restart
    // reads it back from there.
    _storage.LevelIndex.SetValue(levelIndex);
    _result.LevelIndex = levelIndex;
    _bonusesTaken = 0;
    Level* level = _builder.BuildLevel();
    if (!level) {
        Decide(BattleOutcome::Undecided);
        return;
    }
    _result.LevelName = level->Template().Name;
    level->Init(_customer.GrowthSpeedCustomer());
    if (_bonuses) _bonuses->LevelBuilt(*level);
    _camera.MoveTo(*level);
    _customer.LevelStarted();
    _customer.RecalculateUnitsPower(*level);

    // Only the first completion counts; true means the player won.
    _completion = First(level->CompleteChecker().LevelCompleted()).Subscribe([this](bool won) {
        Decide(won ? BattleOutcome::Won : BattleOutcome::Lost);
    });
    // Replaces the board of the previous level, whose references must not be used after a rebuild.
    _board.emplace(BotBoard{*level, _selector.PathRaycaster(), _camera.GetCamera(), _runtime.GetTime(), _finger});
    _botUpdate = _runtime.Updates().Add([this](const Time&) {
        if (_decided || !_board) return;
        // The finger moves on before anyone asks whether it is free. A bonus comes before the
        // bot's own move, and when its tap has started the bot skips this frame, as both share the
        // one finger.
        _finger.Update();
        if (_bonuses && _bonuses->TakeOffered(_finger, _camera.GetCamera())) return;
        _bot->Think(*_board);
    });

    // Taken after the setup, so building the level does not count as play. A start at 2.5 s and a
    // decision at 86.75 s give a game time of 84.25 s.
    _startTime = _runtime.GetTime().GameTime();
    _selector.StartControll();
    level->StartCounting();
}

void BattleSession::Decide(BattleOutcome outcome) {
    // The first decision stands; a time limit that fires after a win changes nothing.
    if (_decided) return;
    _decided = true;
    _result.Outcome = outcome;
    _result.GameTime = _runtime.GetTime().GameTime() - _startTime;
    _result.Turns = _turns.Count;
    if (_bonuses) _result.BonusesTaken = _bonusesTaken;
    _selector.FinishControll();
    // With a hook the runtime keeps running and the owner chooses what follows; without one,
    // quitting is what makes Run return in Play.
    if (_hooks.OnDecided)
        _hooks.OnDecided(outcome);
    else
        _runtime.Quit();
}

void BattleSession::Restart() {
    // The old level's update and completion are dropped before the rebuild. The decided flag must
    // be cleared before StartLevel, or a failed build could not record its outcome.
    _botUpdate.Dispose();
    _completion.Dispose();
    _selector.FinishControll();
    _decided = false;
    _result = BattleResult{};
    StartLevel(_storage.LevelIndex.Value());
}

BattleResult BattleSession::Result() const {
    if (_decided) return _result;
    // A battle still running is reported from a copy, with the time and turns so far and the
    // outcome still undecided.
    BattleResult running = _result;
    running.GameTime = _runtime.GetTime().GameTime() - _startTime;
    running.Turns = _turns.Count;
    if (_bonuses) running.BonusesTaken = _bonusesTaken;
    return running;
}

BattleResult BattleSession::Play(double timeLimit) {
    // A battle already decided, for example because its level could not be built, must not enter
    // Run, as no further decision would come to end it.
    if (!_decided) {
        // The limit counts game time from this call. The handle is kept in a local so that the
        // timer lasts for the run.
        Disposable limit = _runtime.GetScheduler().After(Clock::Game, timeLimit, [this] { Decide(BattleOutcome::Undecided); });
        _runtime.Run();
    }
    return Result();
}

}  // namespace cf
