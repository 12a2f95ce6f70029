#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game/GameComposition.h"
#include "app/window/AudioBattleFeedback.h"
#include "app/window/LoadingAdsBridge.h"
#include "app/window/SaveNotice.h"
#include "engine/core/Disposable.h"
#include "engine/platform/DesktopNotifications.h"
#include "game/frontend/hud/IHudAdsBridge.h"
#include "game/flow/GameTimeController.h"
#include "game/frontend/localization/Language.h"
#include "game/frontend/services/MobilePushNotificator.h"
#include "game/map/presentation/BattleView.h"
#include "publisher/PublisherServices.h"

namespace cf {

class Canvas;
class RunClock;
class EventLog;
class FlowBot;
class FrameStats;
class GameServices;
class PrefsStore;
class Renderer;
class Runtime;
class SceneObject;
struct GameContent;

// The clocks of the world outside that the rules read (the offline earnings, the last session,
// the day's reset, the trusted time) and the trusted time's requests. Empty members: the
// device's clocks and the network. A recorded run and its replay set them all.
struct WorldClocks {
    using TimeRequests = std::function<std::unique_ptr<IAsyncHttpHead>()>;
    std::function<std::chrono::system_clock::time_point()> UtcNow;
    GameTimeController::LocalClock LocalNow;
    TimeRequests TimeRequest;

    // Both wall clocks read `clock`, which must outlive the game.
    static WorldClocks Of(const RunClock& clock, TimeRequests requests);
};

// How a windowed game is set up from the command line.
struct WindowGameSettings {
    std::filesystem::path ContentDir;
    std::optional<int> LevelIndex;     // set: saved as the level index before start-up
    std::string Bot;                   // a PlayerBots name that plays for the person; empty: the person plays
    std::optional<Language> Lang;      // none: the device's language
    FrameStats* Stats = nullptr;       // measures every frame when given; outlives the game
    PublisherSettings Publisher;       // remote values, adverts, analytics, channel
    std::filesystem::path EventLogPath;  // non-empty: every event of the game, one JSON line each
    bool Offline = false;              // the device has no network all run long
    bool Debug = false;                // the debug overlay's access point shows from the start
    GameTimeSettings Time;               // the trusted time's server; none: the device's clock
    WorldClocks Clocks;
    // Told of every state the game enters, by class name, from the first on; may be empty.
    std::function<void(const std::string&)> OnStateEntered;
};

// The whole game as a person plays it in the window: first the loading screen, which waits for
// the publisher's services (or its time-out); then the game's services and state machine with
// the level drawn through the main camera by the battle's views, the canvas over it with the
// heads-up display, the menus and the windows, the music and the battle's sounds, the texts of
// the run's language. A bot, when named, plays through the same pointer a person uses.
//
// Built in this order: the publisher services, localization and audio, the loading screen; once
// it has closed, the tuning is filled from the remote values, the loading screen goes, and the
// game's services are built with the views among the level's parts and started, and the local
// notifications are scheduled (shown by the desktop's notification service, when one runs).
//
// While the progress is not being saved, a one-line notice at the top of the window says why;
// writes that failed are tried again every frame.
//
// Lifetime: made and destroyed inside the runtime's life; the content and the preferences
// outlive it. Destroying it stops the game (which saves LastSession) and discards the level and
// the interface at once.
class WindowGame {
public:
    WindowGame(Runtime& runtime, const GameContent& content, PrefsStore& prefs, WindowGameSettings settings);
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;
    ~WindowGame();

    // Null while the loading screen shows.
    GameServices* Game() const { return _game.get(); }
    BattleView& View() { return _view; }

private:
    void ShowLoadingScreen();
    void StartGame();
    void ShowShopPreview();
    void FollowSettings();
    void FollowScreen();
    void Draw(Renderer& renderer);

    Runtime& _runtime;
    PrefsStore& _prefs;
    WindowGameSettings _settings;
    Disposable _stepClock;  // the frame's first per-frame callback, for the frame statistics
    GameComposition _composition;
    PublisherServices _publisher;
    LoadingAdsBridge _loadingAds;
    AudioBattleFeedback _feedback;
    BattleView _view;
    SceneObject* _services = nullptr;  // localization and audio, kept for the run
    SceneObject* _loadingObject = nullptr;
    Canvas* _loadingCanvas = nullptr;
    bool _loaded = false;
    bool _loadingShown = false;  // the loading screen has been drawn once
    std::unique_ptr<EventLog> _eventLog;
    FreedesktopNotifications _desktopNotifications;
    std::unique_ptr<MobilePushNotificator> _notifications;  // scheduled once the game has started
    std::unique_ptr<GameServices> _game;
    std::unique_ptr<GameTimeController> _gameTime;  // for the whole run, from the game's start
    std::unique_ptr<FlowBot> _bot;
    SaveNotice _saveNotice;
    CompositeDisposable _frame;
};

}  // namespace cf
