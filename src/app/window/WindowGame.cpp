#include "app/window/WindowGame.h"

#include "app/battle/PlayerBots.h"
#include "app/content/GameContent.h"
#include "app/window/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraConstantWidth.h"
#include "framework/input/InputObserver.h"
#include "framework/ui/Vibrator.h"
#include "game/frontend/audio/AudioMrg.h"
#include "game/frontend/hud/ConfettiVFX.h"
#include "game/frontend/hud/HudContent.h"
#include "game/frontend/hud/MainCanvas.h"
#include "game/frontend/localization/LocalizationContent.h"
#include "game/frontend/localization/LocalizationService.h"
#include "game/flow/DVR.h"
#include "game/map/Level.h"
#include "game/units/presentation/UnitsBalanceBarUI.h"

namespace cf {
namespace {

// The camera's vertical field of view at the authored 720 x 1280, degrees: wide enough that the
// top row of cells and its labels stay clear of the heads-up display.
constexpr float FIELD_OF_VIEW = 52.0f;

std::unique_ptr<IPlayerBot> BotFor(const std::string& name) {
    if (name.empty()) return std::make_unique<IdleBot>();
    if (auto bot = PlayerBots::Create(name)) return bot;
    Log::Error("There is no bot called '" + name + "'; the person plays alone");
    return std::make_unique<IdleBot>();
}

HudSettings LoadHudSettings(const std::filesystem::path& contentDir) {
    HudContentLoad load = HudContent::Load(contentDir);
    for (const std::string& problem : load.Problems) Log::Warning(problem);
    return load.Settings;
}

// Registered before any other part of the game, so the update time covers all a frame does.
Disposable StartStepClock(Runtime& runtime, FrameStats* stats) {
    if (!stats) return {};
    PerformanceClock& clock = runtime.GetPlatform().Clock();
    return runtime.Updates().Add([stats, &clock](const Time&) { stats->StepStarted(clock.Seconds()); });
}

}  // namespace

WindowGame::WindowGame(Runtime& runtime, const GameContent& content, PrefsStore& prefs, const WindowGameSettings& settings)
    : _runtime(runtime),
      _stats(settings.Stats),
      _stepClock(StartStepClock(runtime, settings.Stats)),
      _publisher(settings.Publisher,
                 PlatformHooks{.OpenUrl = [](const std::string& url) { return OpenUrl(url); },
                               .Quit = [&runtime] { runtime.Quit(); },
                               .Vibrate = [] { Vibrator::Vibrate(HapticPattern::MediumImpact); }}),
      _hudSettings(LoadHudSettings(settings.ContentDir)),
      _view(runtime.GetTime(), runtime.GetRandom(), runtime.Updates(), runtime.Tweens(),
            BattleViewContent::Load(settings.ContentDir)) {
    // The local services report initialised at their first update; the remote values are then
    // there, and the tuning is filled before anything of the game reads it.
    _publisher.Update(0.0);
    DVR::Fill(_publisher.Hub());
    _storage.Load(prefs);
    _frame.Add(runtime.Updates().Add([this](const Time& time) { _publisher.Update(time.UnscaledDeltaTime()); }));

    _services = &runtime.GetScene().CreateObject("Services");
    _services->DontDestroyOnLoad();
    _services->AddComponent<LocalizationService>(LocalizationContent::Load(settings.ContentDir).Config, settings.Lang);
    _services->AddComponent<AudioMrg>(AudioMrgSetup{runtime.GetPlatform().Audio(), prefs, runtime.GetTime(),
                                                    settings.ContentDir / "sounds",
                                                    [] { Vibrator::Vibrate(HapticPattern::MediumImpact); }});
    Vibrator::Instance().Bind(_storage.Vibro);

    BuildInterface();
    _flow = std::make_unique<InterimLevelFlow>(runtime.GetScheduler(), _hud->Confetti, [this] { LevelStarted(); });
    BattleSessionHooks hooks{.Feedback = &_feedback,
                             .Storage = &_storage,
                             .PartsBuilders = {&_view.PartsBuilder()},
                             .Colors = &_view.ColorsScheme(),
                             .OnDecided = [this](BattleOutcome outcome) { _flow->OnDecided(outcome); }};
    _session = std::make_unique<BattleSession>(runtime, content, settings.LevelIndex, BotFor(settings.Bot), std::move(hooks));
    _flow->Attach(*_session);
    _view.ListenFor(_session->Selector().Data);
    Camera& camera = _session->GetCamera();
    camera.FieldOfView = FIELD_OF_VIEW;
    camera.Owner().GetComponent<CameraConstantWidth>()->Recalculate();
    FollowScreen();
    LevelStarted();
    runtime.SetDraw([this](Renderer& renderer) { Draw(renderer); });
}

WindowGame::~WindowGame() {
    _runtime.SetDraw(nullptr);
    _frame.Dispose();
    _stepClock.Dispose();
    _session.reset();
    _flow.reset();
    InputObserver::SetUiHitTest({});
    // The interface's objects refer to this game's storage and settings: they go now, not at
    // the end of the frame.
    if (_canvasObject) _canvasObject->Destroy();
    if (_services) _services->Destroy();
    _runtime.GetScene().FlushDestroyed();
}

void WindowGame::BuildInterface() {
    _canvasObject = &_runtime.GetScene().CreateObject("Canvas");
    _canvas = &_canvasObject->AddComponent<Canvas>();
    _canvas->SetTextRenderer(_runtime.GetPlatform().Text());
    const HudServices services{_runtime.GetTime(), _runtime.GetScheduler(), _runtime.Updates(), _runtime.Tweens(),
                               _runtime.GetRandom()};
    _hud.emplace(HudBuilder::Build(*_canvasObject, HudDependencies{services, _hudSettings, _storage, _view.ColorsScheme(),
                                                                   _publisher.Core(), _adsBridge, &_publisher.AdProvider()}));
    InputObserver::SetUiHitTest(_canvas->HitTest());
    EventPump& events = _runtime.GetPlatform().Events();
    _frame.Add(_runtime.Updates().Add([this, &events](const Time&) {
        const InputState& input = events.State();
        if (input.WindowResized) FollowScreen();
        _canvas->ProcessInput(input);
    }));
}

// The camera's framing and the canvas follow the window's size.
void WindowGame::FollowScreen() {
    glm::ivec2 size = _runtime.GetPlatform().Events().State().WindowSize;
    if (Renderer* renderer = _runtime.GetPlatform().GetRenderer(); size.x <= 0 || size.y <= 0)
        size = renderer ? renderer->OutputSize() : glm::ivec2(540, 960);
    if (_canvas) _canvas->SetScreenSize(size);
    if (_session) _session->GetCamera().Owner().GetComponent<CameraConstantWidth>()->OnScreenResized(size);
}

void WindowGame::LevelStarted() {
    if (Level* level = _session->CurrentLevel(); level && _hud->Canvas.BalanceBar) _hud->Canvas.BalanceBar->SetupFor(*level);
}

void WindowGame::Draw(Renderer& renderer) {
    PerformanceClock& clock = _runtime.GetPlatform().Clock();
    const double start = clock.Seconds();
    _view.Draw(renderer, _runtime.GetPlatform().Text(), _session->GetCamera());
    _canvas->Draw(renderer);
    DrawMessage(renderer);
    renderer.Flush();
    if (_stats) _stats->Drawn(start, clock.Seconds());
}

// The interim level-end message, large over the middle of the map.
void WindowGame::DrawMessage(Renderer& renderer) {
    TextRenderer* text = _runtime.GetPlatform().Text();
    LocalizationService* texts = LocalizationService::Instance();
    if (!text || !texts || _flow->MessageKey().empty()) return;
    const glm::vec2 size(renderer.OutputSize());
    const float scale = size.x / 540.0f;
    const TextStyle style{.Size = static_cast<int>(64.0f * scale),
                          .Fill = _hudSettings.Palette.TextLight,
                          .Outline = static_cast<int>(5.0f * scale),
                          .OutlineColor = _hudSettings.Palette.TextOutline};
    text->Draw(texts->GetText(_flow->MessageKey()), style, {size.x * 0.5f, size.y * 0.42f}, {0.5f, 0.5f});
}

}  // namespace cf
