#include "app/game/HeadlessGame.h"

#include <cstdio>
#include <memory>

#include "app/battle/PlayerBots.h"
#include "app/content/GameContent.h"
#include "app/game/EventLog.h"
#include "app/game/FlowBot.h"
#include "app/game/GameComposition.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/reactive/Operators.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/storage/IStorageProperty.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "game/flow/states/GameServices.h"
#include "game/frontend/localization/LocalizationService.h"
#include "game/map/Level.h"
#include "game/map/LevelCompleteChecker.h"
#include "game/units/IBattleFeedback.h"

namespace cf {
namespace {

// Real seconds the flow may spend outside play without entering a state before the run gives up.
constexpr double STALL_SECONDS = 120.0;

PrefsStore OpenPrefs(const GameRunRequest& request) {
    PrefsStore prefs = request.PrefsPath.empty() ? PrefsStore::InMemory() : PrefsStore(request.PrefsPath);
    if (request.LevelIndex) prefs.SetInt(StorageKeyOf("LevelIndex"), *request.LevelIndex);
    return prefs;
}

// One headless game: everything the game's services are built from, the services, the bot, and
// the watch over the levels. Made and destroyed inside the runtime's life.
class GameRun {
public:
    GameRun(Runtime& runtime, const GameContent& content, const GameRunRequest& request,
            std::unique_ptr<IPlayerBot> bot, const std::function<void(const LevelReport&)>& onLevel)
        : _runtime(runtime),
          _request(request),
          _onLevel(onLevel),
          _composition(content, request.ContentDir, request.Offline),
          _prefs(OpenPrefs(request)),
          _publisher(request.Publisher, PlatformHooks{}) {
        // The local services report initialised at their first update; the tuning is filled
        // from their remote values before anything of the game reads it.
        _publisher.Update(0.0);
        DVR::Fill(_publisher.Hub());
        _publisherUpdates = runtime.Updates().Add([this](const Time& time) { _publisher.Update(time.UnscaledDeltaTime()); });
        // Writes that failed are made again every frame.
        _prefsRetry = runtime.Updates().Add([this](const Time&) { _prefs.WritePending(); });
        runtime.GetScene().CreateObject("Localization").AddComponent<LocalizationService>(_composition.Assets().Texts,
                                                                                    Language::English);
        if (!request.EventLogPath.empty()) _eventLog = std::make_unique<EventLog>(request.EventLogPath, runtime.GetTime());
        _game = std::make_unique<GameServices>(_composition.Setup(runtime, _prefs, _publisher, _feedback));
        GameComposition::Start(*_game, _prefs, _eventLog.get(), [this](const std::string& state) { Entered(state); });
        _bot = std::make_unique<FlowBot>(runtime, *_game, std::move(bot), request.BuysUpgrades);
    }

    ~GameRun() {
        _completion.Dispose();
        _bot.reset();
        _game.reset();
    }

    // Steps the runtime until every level is paid out or the run must give up.
    bool Run() {
        while (_reported < _request.Levels) {
            if (_request.Frames && _runtime.GetTime().FrameCount() >= *_request.Frames) {
                Log::Error("The frame limit came before the last level's end");
                return false;
            }
            _runtime.StepOnce();
            if (_runtime.QuitRequested()) {
                // Leaving here tears the game down as a quit does, which saves what a quit saves.
                Log::Warning("The run was stopped before its last level");
                return false;
            }
            if (Stuck()) return false;
        }
        return true;
    }

private:
    void Entered(const std::string& state) {
        _lastStateAt = _runtime.GetTime().UnscaledTime();
        if (state == "LoadLevelState") PayOut();
        if (state == "GameState" && !_current) Begin();
    }

    // Play of a new level starts; resuming after the restart menu is not a new level.
    void Begin() {
        Level* level = _game->LevelBuilder().CurrentLevel();
        if (!level) return;
        _current = LevelReport{.LevelIndex = _game->Storage().LevelIndex.Value()};
        _startedAt = _runtime.GetTime().GameTime();
        _completion = First(level->CompleteChecker().LevelCompleted()).Subscribe([this](bool won) {
            if (!_current || _current->Won) return;
            _current->Won = won;
            _current->GameSeconds = _runtime.GetTime().GameTime() - _startedAt;
        });
    }

    // The level-end chain is over once the next level loads: the coins are all paid.
    void PayOut() {
        _completion.Dispose();
        if (!_current || !_current->Won || _reported >= _request.Levels) return;
        _current->CoinsAfter = _game->Storage().Coins.Value();
        ++_reported;
        _onLevel(*_current);
        _current.reset();
    }

    bool Stuck() {
        const Time& time = _runtime.GetTime();
        if (_current && !_current->Won && time.GameTime() - _startedAt > _request.TimeLimit) {
            _current->GameSeconds = time.GameTime() - _startedAt;
            _onLevel(*_current);
            Log::Error("Level " + std::to_string(_current->LevelIndex) + " was not decided within the time limit");
            return true;
        }
        if (_game->Machine()->CurrentStateName() != "GameState" && time.UnscaledTime() - _lastStateAt > STALL_SECONDS) {
            Log::Error("The game stayed in " + _game->Machine()->CurrentStateName() + " without moving on");
            return true;
        }
        return false;
    }

    Runtime& _runtime;
    const GameRunRequest& _request;
    const std::function<void(const LevelReport&)>& _onLevel;
    GameComposition _composition;
    PrefsStore _prefs;
    PublisherServices _publisher;
    Disposable _publisherUpdates;
    Disposable _prefsRetry;
    NullBattleFeedback _feedback;
    std::unique_ptr<EventLog> _eventLog;
    std::unique_ptr<GameServices> _game;
    std::unique_ptr<FlowBot> _bot;

    std::optional<LevelReport> _current;
    double _startedAt = 0.0;
    double _lastStateAt = 0.0;
    int _reported = 0;
    Disposable _completion;
};

}  // namespace

std::string LevelReport::Line() const {
    const char* result = !Won ? "undecided" : *Won ? "won" : "lost";
    char line[128];
    std::snprintf(line, sizeof line, "level %d %s in %.1f s, coins %d", LevelIndex, result, GameSeconds, CoinsAfter);
    return line;
}

bool HeadlessGame::Play(const GameContent& content, const GameRunRequest& request,
                        const std::function<void(const LevelReport&)>& onLevel) {
    std::unique_ptr<IPlayerBot> bot = PlayerBots::Create(request.Bot, content.Bots, request.Seed);
    if (!bot) {
        Log::Error("There is no bot called '" + request.Bot + "'");
        return false;
    }
    auto runtime = Runtime::Create(RuntimeOptions::Silent(request.Seed));
    if (!runtime) return false;
    GameRun run(*runtime, content, request, std::move(bot), onLevel);
    return run.Run();
}

}  // namespace cf
