#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/battle/BattleSession.h"
#include "app/window/AudioBattleFeedback.h"
#include "app/window/InterimLevelFlow.h"
#include "engine/core/Disposable.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudSettings.h"
#include "game/frontend/hud/IHudAdsBridge.h"
#include "game/frontend/localization/Language.h"
#include "game/map/presentation/BattleView.h"
#include "publisher/PublisherServices.h"

namespace cf {

class Canvas;
class FrameStats;
class PrefsStore;
class Renderer;
class Runtime;
class SceneObject;
struct GameContent;

// How a windowed game is set up from the command line.
struct WindowGameSettings {
    std::filesystem::path ContentDir;
    int LevelIndex = 0;
    std::string Bot;                   // a PlayerBots name that plays along; empty: only the person
    std::optional<Language> Lang;      // none: the device's language
    FrameStats* Stats = nullptr;       // measures every frame when given; outlives the game
    PublisherSettings Publisher;       // remote values, adverts, analytics, channel
};

// The battle as a person plays it in the window: the level drawn through the camera with its
// views, the heads-up display over it (level label, coins, balance bar, corner menu with the
// settings window, the simulated advert's overlay), the music and the battle's sounds, the
// texts of the run's language, and the interim level-end loop (InterimLevelFlow).
//
// Built in this order: storage, publisher services, localization, audio, battle views, the
// canvas and its heads-up display, the battle session with its feedback and views, the drawing.
//
// Lifetime: made and destroyed inside the runtime's life; the content and the preferences
// outlive it. Destroying it discards the level and the interface at once.
class WindowGame {
public:
    WindowGame(Runtime& runtime, const GameContent& content, PrefsStore& prefs, const WindowGameSettings& settings);
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;
    ~WindowGame();

    BattleSession& Session() { return *_session; }
    const Hud& GetHud() const { return *_hud; }
    const BattleView& View() const { return _view; }

private:
    void BuildInterface();
    void FollowScreen();
    void LevelStarted();
    void Draw(Renderer& renderer);
    void DrawMessage(Renderer& renderer);

    Runtime& _runtime;
    FrameStats* _stats;
    Disposable _stepClock;  // the frame's first per-frame callback, for the frame statistics
    GameStorage _storage;
    PublisherServices _publisher;
    NoHudAdsBridge _adsBridge;
    HudSettings _hudSettings;
    AudioBattleFeedback _feedback;
    BattleView _view;
    SceneObject* _services = nullptr;  // localization and audio, kept for the run
    SceneObject* _canvasObject = nullptr;
    Canvas* _canvas = nullptr;
    std::optional<Hud> _hud;
    std::unique_ptr<InterimLevelFlow> _flow;
    std::unique_ptr<BattleSession> _session;
    CompositeDisposable _frame;
};

}  // namespace cf
