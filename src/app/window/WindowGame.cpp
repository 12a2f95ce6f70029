#include "app/window/WindowGame.h"

#include "app/battle/PlayerBots.h"
#include "app/content/GameContent.h"
#include "app/game/EventLog.h"
#include "app/game/FlowBot.h"
#include "app/replay/RunClock.h"
#include "app/window/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraConstantWidth.h"
#include "game/economy/EconomyScreensBuilder.h"
#include "framework/input/InputObserver.h"
#include "framework/storage/IStorageProperty.h"
#include "framework/ui/Vibrator.h"
#include "game/economy/ShopManager.h"
#include "game/economy/ShopSkinUnit.h"
#include "game/control/TutorialUI.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "game/flow/states/GameQualityBootstrap.h"
#include "game/frontend/services/DebugOverlay.h"
#include "game/flow/states/GameServices.h"
#include "game/frontend/audio/AudioMrg.h"
#include "game/frontend/hud/GameLoaderUI.h"
#include "game/frontend/hud/LoadingScreenBuilder.h"
#include "game/frontend/localization/LocalizationService.h"
#include "game/frontend/services/DesktopPushNotificator.h"
#include "game/units/MutantUnit.h"

namespace cf {
namespace {

constexpr float MAP_GAP = 16.0f;  // canvas units between the fitted map and the interface or the edge

// Registered before any other part of the game, so the update time covers all a frame does.
Disposable StartStepClock(Runtime& runtime, FrameStats* stats) {
    if (!stats) return {};
    PerformanceClock& clock = runtime.GetPlatform().Clock();
    return runtime.Updates().Add([stats, &clock](const Time&) { stats->StepStarted(clock.Seconds()); });
}

std::unique_ptr<IPlayerBot> BotFor(const std::string& name, const BotPaceSettings& pace, std::uint64_t seed) {
    if (name.empty()) return nullptr;
    if (auto bot = PlayerBots::Create(name, pace, seed)) return bot;
    Log::Error("There is no bot called '" + name + "'; the person plays alone");
    return nullptr;
}

std::string SaveNoticeText(const std::string& key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetText(key) : std::string();
}

std::string NotificationText(const std::string& key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetText(key) : key;
}

}  // namespace

WorldClocks WorldClocks::Of(const RunClock& clock, TimeRequests requests) {
    return WorldClocks{.UtcNow = [&clock] { return clock.UtcNow(); },
                       .LocalNow = [&clock] { return clock.LocalNow(); },
                       .TimeRequest = std::move(requests)};
}

WindowGame::WindowGame(Runtime& runtime, const GameContent& content, PrefsStore& prefs, WindowGameSettings settings)
    : _runtime(runtime),
      _prefs(prefs),
      _settings(std::move(settings)),
      _stepClock(StartStepClock(runtime, _settings.Stats)),
      _composition(content, _settings.ContentDir, _settings.Offline),
      _publisher(_settings.Publisher,
                 PlatformHooks{.OpenUrl = [](const std::string& url) { return OpenUrl(url); },
                               .Quit = [&runtime] { runtime.Quit(); },
                               .Vibrate = [] { Vibrator::Vibrate(HapticPattern::MediumImpact); }}),
      _view(runtime.GetTime(), runtime.PresentationRandom(), runtime.Updates(), runtime.Tweens(),
            BattleViewContent::Load(_settings.ContentDir)),
      _saveNotice(prefs, SaveNoticeText, _composition.Assets().Hud.Palette.TextOutline,
                  _composition.Assets().Hud.Palette.TextLight) {
    if (_settings.LevelIndex) prefs.SetInt(StorageKeyOf("LevelIndex"), *_settings.LevelIndex);
    _frame.Add(runtime.Updates().Add([this](const Time& time) { _publisher.Update(time.UnscaledDeltaTime()); }));
    _frame.Add(runtime.Updates().Add([this](const Time&) { _prefs.WritePending(); }));
    // Going to the background is a calm moment, and maybe the last one before the system ends us.
    _frame.Add(runtime.PausedAsObservable().Subscribe([this](const bool& paused) {
        if (paused) _prefs.Checkpoint();
    }));

    _services = &runtime.GetScene().CreateObject("Services");
    _services->DontDestroyOnLoad();
    _services->AddComponent<LocalizationService>(_composition.Assets().Texts, _settings.Lang);
    _services->AddComponent<AudioMrg>(AudioMrgSetup{runtime.GetPlatform().Audio(), prefs, runtime.GetTime(),
                                                    _settings.ContentDir / "sounds",
                                                    [] { Vibrator::Vibrate(HapticPattern::MediumImpact); }});

    ShowLoadingScreen();
    // The loading screen closes from inside a tween or the publisher's callback; the game is
    // built at the start of the next frame instead, outside both. The loading screen is always
    // the first picture, even when it closes at once: the game is built, and its first sprites
    // painted, behind it.
    _frame.Add(runtime.Updates().Add([this](const Time&) {
        if (_loaded && _loadingShown && !_game) StartGame();
    }));
    _frame.Add(runtime.Updates().Add([this](const Time&) {
        if (_runtime.GetPlatform().Events().State().WindowResized) FollowScreen();
    }));
    runtime.SetDraw([this](Renderer& renderer) { Draw(renderer); });
}

WindowGame::~WindowGame() {
    _runtime.SetDraw(nullptr);
    _frame.Dispose();
    _stepClock.Dispose();
    _bot.reset();
    _gameTime.reset();
    _game.reset();
    _notifications.reset();
    InputObserver::SetUiHitTest({});
    // The interface's objects refer to this game's storage and settings: they go now, not at
    // the end of the frame.
    if (_loadingObject) _loadingObject->Destroy();
    if (_services) _services->Destroy();
    _runtime.GetScene().FlushDestroyed();
}

void WindowGame::ShowLoadingScreen() {
    _loadingObject = &_runtime.GetScene().CreateObject("LoadingCanvas");
    _loadingCanvas = &_loadingObject->AddComponent<Canvas>();
    _loadingCanvas->SetTextRenderer(_runtime.GetPlatform().Text());
    const HudSettings& hud = _composition.Assets().Hud;
    LoadingScreenBuilder::Build(*_loadingObject, LoadingScreenDependencies{_runtime.Tweens(), hud.Loader, hud.Palette,
                                                                           _publisher.Hub(), _loadingAds,
                                                                           [this] { _loaded = true; }});
    FollowScreen();
}

void WindowGame::StartGame() {
    _loadingObject->Destroy();
    _loadingObject = nullptr;
    _loadingCanvas = nullptr;
    // The remote values are in once the publisher has initialised (or never will be): the tuning
    // is filled before anything of the game reads it.
    DVR::Fill(_publisher.Hub());
    _notifications = std::make_unique<MobilePushNotificator>(
        _composition.Assets().Notifications,
        std::make_unique<DesktopPushNotificator>(DesktopPushNotificatorParts{
            _runtime.Updates(), _desktopNotifications,
            _settings.Clocks.UtcNow ? _settings.Clocks.UtcNow : [] { return std::chrono::system_clock::now(); }}),
        NotificationText);
    GameSetup setup = _composition.Setup(_runtime, _prefs, _publisher, _feedback);
    setup.PushNotificator = _notifications.get();
    if (_settings.Clocks.UtcNow) setup.Authoring.UtcNow = _settings.Clocks.UtcNow;
    _game = std::make_unique<GameServices>(setup);
    _game->GameCanvas().SetTextRenderer(_runtime.GetPlatform().Text());
    _game->LevelBuilder().AddPartsBuilder(_view.PartsBuilder());
    _view.ListenFor(_game->Tutor().TutorSelectionData);
    _view.ListenFor(_game->Selector().Data);
    ShowShopPreview();
    if (_settings.Debug) _game->DebugTools().ShowAccessPoint(true);
    FollowScreen();
    if (!_settings.EventLogPath.empty())
        _eventLog = std::make_unique<EventLog>(_settings.EventLogPath, _runtime.GetTime());
    GameComposition::Start(*_game, _prefs, _eventLog.get(), _settings.OnStateEntered);
    // A player who leaves now is reminded later; a return before then schedules them anew.
    _notifications->Process();
    _loadingAds.PassOn();
    _frame.Add(_game->Context().GameQuality.Outliner().Subscribe([this](bool on) { _view.SetOutlineEnabled(on); }));
    FollowSettings();
    _gameTime = std::make_unique<GameTimeController>(
        _runtime.GetTime(), _runtime.GetScheduler(), _prefs, _settings.Time,
        _settings.Clocks.LocalNow ? _settings.Clocks.LocalNow : &GameTimeController::DeviceLocalNow,
        _settings.Clocks.TimeRequest ? _settings.Clocks.TimeRequest() : nullptr);
    if (_eventLog) _eventLog->WatchTime(*_gameTime);
    _gameTime->Start();
    if (std::unique_ptr<IPlayerBot> bot = BotFor(_settings.Bot, _composition.Content().Bots, _runtime.Seed()))
        _bot = std::make_unique<FlowBot>(_runtime, *_game, std::move(bot));
}

// The player's drawing settings: the team markers, and the outcome preview, whose default
// follows the level.
void WindowGame::FollowSettings() {
    GameStorage& storage = _game->Storage();
    _frame.Add(storage.TeamMarkers.Subscribe([this](const bool& shown) { _view.SetTeamMarkers(shown); }));
    auto preview = [this, &storage](const std::int32_t&) { _view.SetOutcomePreview(storage.OutcomePreviewShown()); };
    _frame.Add(storage.OutcomePreview.Subscribe(preview));
    _frame.Add(storage.LevelIndex.Subscribe(preview));
}

// The shop's preview stack is drawn with the battle's views, and its look changes with a burst.
void WindowGame::ShowShopPreview() {
    ShopSkinUnit* preview = _game->Shop().SkinUnit();
    if (!preview) return;
    const CellsColorsScheme* colors = &_composition.Assets().Colors;
    preview->SetViewAttacher([this, colors](MutantUnit& unit) { _view.Views().AttachUnitView(unit, colors); });
    _frame.Add(preview->LookChanged().Subscribe([this, preview](cf::Unit) {
        if (MutantUnit* unit = preview->Unit())
            _view.Effects().PlayBonus(unit->Object().Position() + glm::vec3(0.0f, 0.6f, 0.0f), 1.4f);
    }));
}

// The camera's framing and the canvas follow the window's size. On a screen wider than the
// reference the interface keeps the reference height, so that it doesn't grow over the map
// with the width, and the camera fits the map below the play screen's top row.
void WindowGame::FollowScreen() {
    glm::ivec2 size = _runtime.GetPlatform().Events().State().WindowSize;
    if (Renderer* renderer = _runtime.GetPlatform().GetRenderer(); size.x <= 0 || size.y <= 0)
        size = renderer ? renderer->OutputSize() : glm::ivec2(540, 960);
    const glm::vec2 reference = Canvas::DEFAULT_REFERENCE_RESOLUTION;
    const float match = static_cast<float>(size.x) * reference.y > static_cast<float>(size.y) * reference.x ? 1.0f : 0.0f;
    if (_loadingCanvas) {
        _loadingCanvas->SetMatchWidthOrHeight(match);
        _loadingCanvas->SetScreenSize(size);
    }
    if (!_game) return;
    Canvas& canvas = _game->GameCanvas();
    canvas.SetMatchWidthOrHeight(match);
    canvas.SetScreenSize(size);
    CameraConstantWidth& framing = *_game->MainCamera().Owner().GetComponent<CameraConstantWidth>();
    framing.SetScreenMargins((EconomyScreensBuilder::PLAY_BUTTONS_BOTTOM + MAP_GAP) * canvas.ScaleFactor(),
                             MAP_GAP * canvas.ScaleFactor());
    framing.OnScreenResized(size);
}

void WindowGame::Draw(Renderer& renderer) {
    PerformanceClock& clock = _runtime.GetPlatform().Clock();
    const double start = clock.Seconds();
    if (_game) {
        _view.Draw(renderer, _runtime.GetPlatform().Text(), _game->MainCamera());
        _game->GameCanvas().Draw(renderer);
    } else if (_loadingCanvas) {
        _loadingCanvas->Draw(renderer);
        _loadingShown = true;
    }
    _saveNotice.Draw(renderer, _runtime.GetPlatform().Text(), renderer.OutputSize());
    renderer.Flush();
    if (_settings.Stats) _settings.Stats->Drawn(start, clock.Seconds());
}

}  // namespace cf
