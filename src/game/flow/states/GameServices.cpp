/*
 * Builds the game's services, wires them to each other and takes them down again. The constructor
 * first makes the services and the heads-up display, then links those that need each other, builds
 * the screens and connects the pointer. BuildScreens fills the canvas part of the shared context,
 * so the context is complete before Start hands it to the state machine. Start is a separate step,
 * and no state runs until it is called. The destructor undoes the work from the users down to the
 * used: exit detector and machine first, then the level, the scene objects and the camera.
 */
#include "game/flow/states/GameServices.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/platform/EventPump.h"
#include "engine/runtime/Runtime.h"
#include "game/flow/GameStorage.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/bonuses/ui/BonusBannerBuilder.h"
#include "game/bonuses/ui/BonusBannersUI.h"
#include "game/bonuses/ui/LevelTraitWindowBuilder.h"
#include "game/bonuses/ui/LevelTraitWindowUI.h"
#include "game/control/TutorialUI.h"
#include "framework/input/InputObserver.h"
#include "framework/ui/Audio.h"
#include "framework/ui/Vibrator.h"
#include "game/ads/NoAdsMenuButtonUI.h"
#include "game/ads/NoadsWindowUI.h"
#include "game/ads/ui/IntersitialMessageBuilder.h"
#include "game/ads/ui/NoadsWindowBuilder.h"
#include "game/ads/ui/PublisherAdsBuilder.h"
#include "game/economy/EconomyDependencies.h"
#include "game/economy/EconomyScreensBuilder.h"
#include "game/economy/SkinWindowBuilder.h"
#include "game/economy/ShopBuilder.h"
#include "game/economy/ShopSkinUnit.h"
#include "game/economy/ShopWindowUI.h"
#include "game/economy/UpgradeBarBuilder.h"
#include "game/frontend/hud/AdOverlayUI.h"
#include "game/frontend/hud/PurchaseOverlayUI.h"
#include "game/frontend/hud/CoinsLabelUI.h"
#include "game/frontend/hud/GameTipBuilder.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/hud/MainCanvas.h"
#include "game/frontend/hud/TutorialBuilder.h"
#include "game/frontend/services/DebugOptions.h"
#include "game/frontend/services/DebugOverlay.h"
#include "game/frontend/services/DebugOverlayBuilder.h"
#include "game/frontend/services/ExitView.h"
#include "game/frontend/services/ExitViewBuilder.h"
#include "game/frontend/services/NetworkReachabilityWindowBuilder.h"
#include "game/frontend/services/NetworkReachabilityWindowUI.h"
#include "game/map/presentation/BattlePalette.h"
#include "game/units/MutantUnit.h"
#include "publisher/PublisherServices.h"

namespace cf {

namespace {

// MakeStackTemplates makes one template for each team listed here, so a new team must be added to
// get one.
constexpr TeamID ALL_TEAMS[] = {TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3};

}  // namespace

// The values are given by position, so their order must follow the struct's.
GameEngineParts GameEngineParts::Of(Runtime& runtime) {
    return GameEngineParts{runtime.GetTime(),      runtime.GetRandom(), runtime.PresentationRandom(),
                           runtime.Updates(),      runtime.GetScheduler(), runtime.Tweens(),
                           runtime.GetScene(),     runtime.GetPlatform().Events(), runtime.PausedAsObservable()};
}

// The last entry is a callable, so DisplayAds() is asked at the moment of use and not here. It
// holds the publisher by reference, so the publisher must outlive these parts.
GamePublisherParts GamePublisherParts::Of(PublisherServices& publisher) {
    return GamePublisherParts{publisher.Hub(), publisher.Ads(), publisher.Core(), publisher.Statistics(),
                              publisher.Pay(), publisher.Tools(),
                              &publisher.AdProvider(), &publisher.Store(), nullptr,
                              [&publisher] { return publisher.DisplayAds(); }};
}

// Members are built in the order the class declares them, whatever the order of this list. Moving
// a declaration can therefore hand a service a reference to one that is not yet built. The storage
// is an example: it is dereferenced by many of the later initializers. Without an AdsBridge in the
// setup, the object's own _zlBridge serves the adverts.
GameServices::GameServices(const GameSetup& setup)
    : _engine(setup.Engine),
      _prefs(setup.Prefs),
      _storage(std::make_unique<GameStorage>(setup.Authoring)),
      _mutants(MakeStackTemplates(_templates)),
      _camera(std::in_place, _engine.GameScene, setup.Content.CameraFieldOfView),
      _zlAds(ZLAdsServices{setup.Publisher.Ads, setup.Publisher.Core, setup.Publisher.Statistics, _engine.Clocks,
                           *_storage, setup.DebugNoAds ? setup.DebugNoAds : [] { return DebugOptions::NoAds_; }}),
      _levelAnalytic(setup.Publisher.Hub, *_storage, _engine.Clocks),
      _interTimer(_engine.Clocks, _engine.Timers, setup.Content.Hud.Advert.InterTimerUnscaled),
      _intersitialDispatcher(IntersitialAdDispatcherServices{_interTimer, _levelBuilder, _selector, _levelAnalytic,
                                                             *_storage, _engine.Timers, _engine.Clocks,
                                                             setup.Content.Hud.Advert.InterGrowthFactor}),
      _pellAds(setup.Publisher.Hub, _intersitialDispatcher),
      _levelCustomer(*_storage, setup.Content.PowerStart, setup.Content.TroopsGrowth),
      _levelEnemyCustomer(*_storage, _pellAds.IntersitialAd().Showing(), setup.Content.Enemy),
      _playerSkin(setup.Content.Skins, *_storage),
      _restartFactor(setup.Content.RestartFactors, *_storage),
      _battle{_engine.Clocks, _engine.Timers, _engine.Updates, _engine.Tweens, setup.Feedback, _battleEvents},
      _levelsRoot(_engine.GameScene.CreateObject("Levels")),
      _levelBuilder(_levelsRoot, _battle, _mutants, setup.Content.Levels, setup.Content.LevelsData, *_storage),
      _selector(_levelBuilder, _engine.Clocks),
      _attacker(_selector.Data, _engine.Clocks, _levelAnalytic),
      _enemyRandom(_engine.Randomness),
      _enemies(EnemiesAIServices{_engine.Timers, _enemyRandom, _levelEnemyCustomer, _selector}),
      _bonusParts(BonusServices{_engine.Clocks, _engine.Timers, _engine.Tweens, _engine.Updates, _engine.Randomness,
                                _levelCustomer, setup.Feedback, _battleEvents}),
      _bonusExecutor(_selector, _levelAnalytic),
      _adsBridge(setup.Publisher.AdsBridge ? *setup.Publisher.AdsBridge : _zlBridge),
      _hud(BuildHud(setup)),
      _iapRestorer(setup.Publisher.Hub, setup.Content.Economy.NoAds.Product, *_storage),
      _commonChannel(setup.Publisher.Core, _prefs, *_storage),
      _gameReview(*_storage),
      _shop(*_storage, _playerSkin, _levelAnalytic),
      _debug(*_storage, _prefs),
      _context(MakeContext()) {
    // MakeContext does not see the setup and leaves this pointer null, so it is set here.
    _context.PushNotificator = setup.PushNotificator;
    _interTimer.FollowPause(_engine.AppPaused);
    // The executor is built from the selector and the analytics, after _pellAds in the list above,
    // so it is handed over afterwards.
    _pellAds.SetBonusExecutor(_bonusExecutor);
    // The selector and the attacker need each other: the attacker takes the selector's Data when
    // built, so the selector gets its attacker only now.
    _selector.SetCellsAttacker(&_attacker);
    _levelBuilder.SetColorsScheme(&setup.Content.Colors);
    _levelBuilder.SetPlayerSkin(&_playerSkin);
    // Two more builders, the level instructions and the loot, join in BuildScreens, because they
    // need screens that do not exist yet.
    _levelBuilder.AddPartsBuilder(_hitAreas);
    _levelBuilder.AddPartsBuilder(_enemies);
    _levelBuilder.AddPartsBuilder(_tutorSetups);
    _levelBuilder.AddPartsBuilder(_bonusParts);
    _levelBuilder.AddPartsBuilder(_debugLevelParts);
    // Needs the canvas object and the display layers that BuildHud made in the initializer list.
    BuildScreens(setup);
    ConnectPointer();
}

GameServices::~GameServices() {
    // The detector's callback writes to _storage and it was given _exitView, so it goes while both
    // are still there.
    _exitDetector.reset();
    // The machine was given _context, which refers to the services; it must go before they are
    // taken down.
    _machine.reset();
    // The frame callback holds a bare pointer to the canvas, so it is cut off before the canvas
    // object is destroyed.
    _canvasInput.Dispose();
    _selector.FinishControll();
    // The level is cleared while its root object and the registered parts builders still exist.
    _levelBuilder.ClearLevel();
    _levelsRoot.Destroy();
    // The stage was created without a parent, so destroying the canvas would not remove it.
    if (_shopStage) _shopStage->Destroy();
    if (_canvasObject) _canvasObject->Destroy();
    _camera.reset();
    // The switches were bound to stored values that go with this object.
    if (Audio::Exists()) Audio::Instance().Owner().Destroy();
    if (Vibrator::Exists()) Vibrator::Instance().Owner().Destroy();
    // Nothing in the scene may refer to these services any longer.
    _engine.GameScene.FlushDestroyed();
}

void GameServices::Start(std::function<void(const std::string&)> onStateEntered) {
    // The existing machine marks a started game: a second call only logs a warning, keeps the
    // running machine and drops its callback.
    if (_machine) {
        Log::Warning("GameServices: the game was started already");
        return;
    }
    _zlAds.Start(_engine.Timers);
    // The lambda looks up _machine when it is called, so it can be set before the machine exists.
    // It must not be called until the assignment below is done, since it dereferences the pointer
    // without a check.
    _debug.MainStateMachineToLoadLevel = [this] { _machine->ToNext<LoadLevelState>(); };
    _machine = std::make_unique<MainStateMachine>(_context, std::move(onStateEntered));
}

// Headless stacks are the model alone: their looks come with the views, the player's from the
// active skin.
MutantFactoryConfig GameServices::MakeStackTemplates(Scene& templates) {
    // The configuration receives pointers to objects in the templates scene, so that scene must be
    // built before this call and must outlive the configuration.
    MutantFactoryConfig mutants;
    for (TeamID team : ALL_TEAMS) {
        SceneObject& mutant = templates.CreateObject("Mutant " + std::to_string(static_cast<int>(team)));
        mutant.AddComponent<MutantUnit>();
        mutants.SetTemplate(team, &mutant);
    }
    return mutants;
}

// Runs inside the constructor's initializer list, so it may use only members declared before _hud.
// The same goes for _canvasObject and _canvas, which it assigns: declared after _hud, a default
// initializer of theirs would wipe the pointers again.
Hud GameServices::BuildHud(const GameSetup& setup) {
    _canvasObject = &_engine.GameScene.CreateObject("Canvas");
    _canvas = &_canvasObject->AddComponent<Canvas>();
    const HudServices services{_engine.Clocks, _engine.Timers, _engine.Updates, _engine.Tweens,
                               _engine.PresentationRandom};
    return HudBuilder::Build(*_canvasObject, HudDependencies{services, setup.Content.Hud, *_storage,
                                                             setup.Content.Colors, setup.Publisher.Core, _adsBridge,
                                                             setup.Publisher.AdProvider, setup.Publisher.Store,
                                                             &setup.Publisher.Pay});
}

// The level-end screens lie over the heads-up display; the advert overlay stays on top of all.
void GameServices::BuildScreens(const GameSetup& setup) {
    const HudServices services{_engine.Clocks, _engine.Timers, _engine.Updates, _engine.Tweens,
                               _engine.PresentationRandom};
    const EconomyDependencies economy{services,
                                      _engine.Clocks,
                                      setup.Content.Hud,
                                      setup.Content.Economy,
                                      setup.Content.Colors,
                                      *_storage,
                                      _restartFactor,
                                      _levelAnalytic,
                                      _adsBridge,
                                      CoinCounter(),
                                      // The offline earnings reckon on the clock LastSession is written by.
                                      setup.Authoring.UtcNow};
    // Order of creation under the canvas decides what covers what. Play comes before Windows, so
    // windows lie over the play elements, and both lie over the display built earlier by BuildHud.
    SceneObject& play = _engine.GameScene.CreateObject("Play", _canvasObject);
    SceneObject& windows = _engine.GameScene.CreateObject("Windows", _canvasObject);
    const EconomyScreens built = EconomyScreensBuilder::Build(play, windows, economy);
    const HudDependencies hud{services,           setup.Content.Hud,     *_storage, setup.Content.Colors,
                              setup.Publisher.Core, _adsBridge, setup.Publisher.AdProvider, setup.Publisher.Store,
                              &setup.Publisher.Pay};
    // The instruction lies under the demonstration's hand.
    SceneObject& instructions = _engine.GameScene.CreateObject("Instructions", &play);
    UiRect::On(instructions).StretchToParent();
    _tutor = &TutorialBuilder::Build(play, hud, _selector, MainCamera());
    // Takes the tutor by reference, so the tutor must have been built just before.
    _instructions = std::make_unique<Level1TutorialBuilder>(
        Level1TutorialServices{instructions, setup.Content.Hud, *_tutor, _debug, _levelBuilder, _engine.Timers});
    _levelBuilder.AddPartsBuilder(*_instructions);

    // A reference into the context, not a copy: the assignments below set every field of
    // CanvasScreens that the states will read.
    CanvasScreens& screens = _context.Canvas;
    screens.Winscreen = &built.Winscreen;
    screens.TapToStart = _hud.Canvas.TapToStart;
    screens.Tutor = _tutor;
    screens.RestartButton = &built.RestartButton;
    screens.SkipButton = &built.SkipButton;
    screens.RestartMenu = &built.RestartMenu;
    screens.UpgradeBar = &UpgradeBar(setup, hud);
    screens.SkinWindow = &SkinWindowBuilder::Build(windows, hud, setup.Content.Battle);
    // Sets _shopButton, which the next line reads; swapping the two would store a stale pointer.
    BuildShop(setup, hud, windows);
    screens.ShopButton = _shopButton;
    const NoAdsSettings& noAds = setup.Content.Economy.NoAds;
    // The no-ads window comes first because both its menu button and the network window are given
    // it.
    _noadsWindow = &NoadsWindowBuilder::BuildWindow(windows, hud, setup.Publisher.Hub, noAds.Product);
    _noAdsButton = &NoadsWindowBuilder::BuildMenuButton(*_hud.MenuLayer, hud, *_noadsWindow, noAds.MenuButtonFromLevel);
    screens.NetworkReachability = &NetworkReachabilityWindowBuilder::Build(windows, hud, setup.Network, _noadsWindow);
    screens.NoAdsButton = _noAdsButton;
    screens.CoinsSpreader = &built.CoinsSpreader;
    // The activator needs the coins spreader, so it is made in place here and not in the
    // initializer list. The builder after it refers to the activator, which must therefore be made
    // first and stay in place.
    _lootActivator.emplace(_levelBuilder, *_storage, &built.CoinsSpreader, setup.Content.Economy.Loot.MinReward);
    _lootBuilder.emplace(_engine.Tweens, _battleEvents, setup.Content.Economy.Loot, *_lootActivator);
    _levelBuilder.AddPartsBuilder(*_lootBuilder);
    screens.BalanceBar = _hud.Canvas.BalanceBar;
    screens.OfflineEarning = &built.OfflineEarning;
    screens.MenuButton = _hud.Canvas.MenuButton;
    // Banners and window share one layer, and the banners are built first, so the window lies over
    // them.
    _bonusBanners = &BonusBannerBuilder::BuildLayer(*_hud.BonusLayer, hud);
    _bonusWindow = &LevelTraitWindowBuilder::Build(*_hud.BonusLayer, hud);
    // The executor and the bonus parts were made before any screen, so they receive the window and
    // the banners now.
    _bonusExecutor.SetWindow(*_bonusWindow);
    _bonusParts.SetBanners(_bonusBanners);

    // The dispatcher, too, is older than the windows and gets its message only here.
    _intersitialDispatcher.SetIntersitialMessage(
        &IntersitialMessageBuilder::Build(windows, setup.Content.Hud.Palette, _engine.Timers));
    // The exit panel opens over anything, even a window; only an advert covers it.
    _exitView = &ExitViewBuilder::Build(windows, hud, _engine.Clocks, setup.Publisher.Tools);
    // The callback stamps the session's end time into storage, from which the offline earnings are
    // reckoned. It captures this, so the destructor resets the detector first.
    _exitDetector.emplace(ExitDetectorParts{_engine.Events, _engine.Updates, setup.Publisher.Pay, _exitView,
                                            [this] { _storage->LastSession.SetToNow(); }});

    // Created after Windows, so the publisher's adverts lie over the windows, the exit panel among
    // them.
    SceneObject& publisherAds = HudWidgets::Stretched(*_canvasObject, "PublisherAds");
    _nativeAdPlaceholders =
        &PublisherAdsBuilder::Build(publisherAds, setup.Content.Hud.PublisherAds, setup.Publisher.Ads, _zlBridge, _engine.Updates,
                                    setup.Publisher.DisplayAds)
             .Placeholders;
    _debugOverlay = &DebugOverlayBuilder::Build(*_canvasObject, hud, _engine.Events);
    // The toast shows over every window and the debug overlay.
    _tip = &GameTipBuilder::Build(*_canvasObject, hud);
    // The debug service was made in the initializer list, before there was a tutor to give it.
    _debug.Tutor = _tutor;

    // The store's confirmation covers every window; the adverts cover it too.
    if (_hud.PurchaseOverlay) _hud.PurchaseOverlay->Owner().SetParent(_canvasObject, false);
    // Moved after the purchase overlay, so it ends up above it. Either overlay may be missing,
    // hence the checks.
    if (_hud.AdOverlay) _hud.AdOverlay->Owner().SetParent(_canvasObject, false);
}

// The shop's stage lies far from every level, so the camera sees only the preview there.
void GameServices::BuildShop(const GameSetup& setup, const HudDependencies& hud, SceneObject& windows) {
    // Spreads the shop over three places: the button goes into the menu layer, the window among
    // the windows, and the preview onto a stage of its own in the scene. The members set here are
    // read by BuildScreens and the destructor.
    _shopButton = &ShopBuilder::BuildButton(*_hud.MenuLayer, hud);
    ShopWindowUI& window = ShopBuilder::BuildWindow(windows, hud, setup.Content.Battle);
    SceneObject& stage = _engine.GameScene.CreateObject("ShopStage");
    stage.SetPosition(SHOP_STAGE);
    ShopSkinUnit& unit = stage.AddComponent<ShopSkinUnit>(setup.Content.Economy.Shop.SkinChangeDuration,
                                                          &setup.Content.Colors, setup.Content.PlayerLooks, _battle,
                                                          _engine.Updates);
    // As a child of the stage, the view is placed relative to it, so moving SHOP_STAGE moves the
    // unit and its view together.
    SceneObject& view = _engine.GameScene.CreateObject("ShopCamera", &stage);
    view.SetLocalPosition(SHOP_CAMERA_OFFSET);
    // A turn of 60 degrees about the x axis takes the local direction (0, 0, 1) to about (0,
    // -0.87, 0.5).
    view.SetLocalRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    // The stage starts switched off, so the preview is not active while the shop is closed.
    stage.SetActive(false);
    _shopStage = &stage;
    // The shop service exists since the initializer list; only now are there a window, a unit and
    // a view to attach.
    _shop.Attach(window, unit, view);
}

UpgradeBarUI& GameServices::UpgradeBar(const GameSetup& setup, const HudDependencies& hud) {
    const GameContentParts& content = setup.Content;
    // The lookup captures the content by reference and returns pointers into it, so the content
    // must outlive any use of the callable.
    const UpgradeBarContent bar{content.UpgradeCards, [&content](UpgradeType type) -> const UpgradeStatLevelsConfig* {
                                    switch (type) {
                                        case UpgradeType::PowerStart: return &content.PowerStart;
                                        case UpgradeType::TroopsGrowth: return &content.TroopsGrowth;
                                        // This one is already a pointer in the content and is
                                        // passed on as it is, null included, while the other two
                                        // cases take an address.
                                        case UpgradeType::PerksFreq: return content.PerksFreq;
                                    }
                                    // Reached only by a value outside the enumeration; the caller
                                    // then gets null, as for an upgrade without levels.
                                    return nullptr;
                                }};
    _upgradeBar = &UpgradeBarBuilder::Build(*_hud.MenuLayer, hud, _levelAnalytic, bar);
    return *_upgradeBar;
}

// Where the flying coins land: the coin counter of the heads-up display.
const UiRect& GameServices::CoinCounter() const {
    // The result is a reference, so some rectangle must be found: a counter without one is logged
    // as an error and the canvas's own rectangle stands in, letting the build go on.
    if (const UiRect* rect = _hud.CoinsLabel.Owner().GetComponent<UiRect>()) return *rect;
    Log::Error("GameServices: the coin counter has no rectangle; coins fly to the canvas's corner");
    return _canvas->Rect();
}

// The canvas takes the frame's pointer first; the pointer streams then ask it what lies over
// the interface, so a press on a button starts nothing on the map.
void GameServices::ConnectPointer() {
    // Plain local pointers are captured instead of this, so the callback depends on the canvas and
    // the event pump alone. Both must live until _canvasInput is disposed.
    Canvas* canvas = _canvas;
    EventPump* events = &_engine.Events;
    // The returned subscription is kept so that the destructor can end it.
    _canvasInput = _engine.Updates.Add([canvas, events](const Time&) { canvas->ProcessInput(events->State()); });
    InputObserver::SetUiHitTest(canvas->HitTest());
}

GameContext GameServices::MakeContext() {
    // Designated initializers must stand in the order GameContext declares its fields. Most
    // entries bind references to members, so those members must keep their place for as long as
    // the context is used. Canvas starts empty and is filled by BuildScreens, and Confetti is
    // taken from _hud, which must be built before this call.
    return GameContext{
        .Clocks = _engine.Clocks,
        .Tweens = _engine.Tweens,
        .Updates = _engine.Updates,
        .Prefs = _prefs,
        .Storage = *_storage,
        .LevelBuilder = _levelBuilder,
        .CellsSelector = _selector,
        .Canvas = {},
        .LevelAnalytic = _levelAnalytic,
        .PlayerSkin = _playerSkin,
        .Shop = _shop,
        .Ads = _pellAds,
        .LevelCustomer = _levelCustomer,
        .LevelEnemyCustomer = _levelEnemyCustomer,
        .PushNotificator = nullptr,
        .GameReview = _gameReview,
        .GameQuality = _gameQuality,
        .Confetti = _hud.Confetti,
        .IAPRestorer = &_iapRestorer,
        .CommonChannel = &_commonChannel,
        .Debug = _debug,
    };
}

}  // namespace cf
