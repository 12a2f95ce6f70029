#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Disposable.h"
#include "engine/core/Lifetime.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Scene.h"
#include "framework/camera/CameraRig.h"
#include "game/ads/IntersitialAdDispatcher.h"
#include "game/ads/NoAdsMenuButtonUI.h"
#include "game/ads/PellAds.h"
#include "game/ads/ZLAdsManager.h"
#include "game/ads/ui/NativeAdPlaceholdersUI.h"
#include "game/ads/ui/ZLAdsBridge.h"
#include "game/ai/EnemiesAIPartsBuilder.h"
#include "game/ai/EngineRandomSource.h"
#include "game/ai/LevelEnemyCustomer.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/bonuses/BonusExecutor.h"
#include "game/bonuses/LevelBonusesBuilder.h"
#include "game/control/CellsAttacker.h"
#include "game/control/CellsSelector.h"
#include "game/control/LevelTutorSetupBuilder.h"
#include "game/control/MapCellTriggerBuilder.h"
#include "game/economy/EconomySettings.h"
#include "game/economy/PlayerSkinDistributor.h"
#include "game/economy/ShopButtonUI.h"
#include "game/economy/ShopManager.h"
#include "game/economy/UpgradeBarUI.h"
#include "game/economy/UpgradeStatConfig.h"
#include "game/economy/loot/LevelLootActivator.h"
#include "game/economy/loot/LevelLootBuilder.h"
#include "game/ads/CommonChannelSetting.h"
#include "game/ads/IAPRestorer.h"
#include "game/flow/GameStorageAuthoring.h"
#include "game/flow/MonoTimer.h"
#include "game/flow/states/GameContext.h"
#include "game/flow/states/GameQualityBootstrap.h"
#include "game/flow/states/MainStateMachine.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudSettings.h"
#include "game/frontend/hud/IHudAdsBridge.h"
#include "game/frontend/services/DebugInstance.h"
#include "game/frontend/services/DebugLevelParts.h"
#include "game/frontend/services/ExitDetector.h"
#include "game/frontend/services/GameReview.h"
#include "game/frontend/services/Level1TutorialBuilder.h"
#include "game/map/LevelBulder.h"
#include "game/map/LevelsDataConfig.h"
#include "game/map/LevelsStorageDistributor.h"
#include "game/units/BattleEvents.h"
#include "game/units/BattleServices.h"
#include "game/units/LevelCustomer.h"
#include "game/units/MutantFactoryConfig.h"
#include "game/units/RestartFactor.h"
#include "game/units/presentation/StacksConfig.h"

namespace cf {

struct BattlePalette;
class BonusBannersUI;
class Camera;
class Canvas;
class LevelTraitWindowUI;
class TutorialUI;
class ExitView;
class DebugOverlay;
class GameTip;
class CellsColorsScheme;
class EventPump;
class IAdProvider;
class IBattleFeedback;
class LocalStore;
class NoAdsMenuButtonUI;
class NoadsWindowUI;
class NetworkReachability;
class PellHub;
class PlayerMutantsStorage;
class PrefsStore;
class PublisherServices;
class Random;
class RestartGrowFactorConfig;
class Runtime;
class Scheduler;
class UiRect;
class UpgradeStatLevelsConfig;
struct EnemyTuning;
class GameStorage;

namespace Zl {
class AdManager;
class CoreManager;
class PayManager;
class TjManager;
class ToolManager;
}  // namespace Zl

// The engine pieces of one run that the game is built on; each must outlive the game.
struct GameEngineParts {
    Time& Clocks;
    Random& Randomness;          // the rules': the enemy's choices
    Random& PresentationRandom;  // everything only seen: confetti, flying coins, shakes
    UpdateList& Updates;
    Scheduler& Timers;
    TweenRunner& Tweens;
    Scene& GameScene;   // where the level, the camera and the canvas go
    EventPump& Events;  // the frame's pointer, for the canvas
    Observable<bool> AppPaused{};  // the application losing focus (true) and getting it back; empty: never

    static GameEngineParts Of(Runtime& runtime);
};

// The authored content the game is built from; each must outlive the game.
struct GameContentParts {
    const LevelsStorageDistributor& Levels;
    const LevelsDataConfig& LevelsData;
    const UpgradeStatLevelsConfig& PowerStart;    // the start-power upgrade's table
    const UpgradeStatLevelsConfig& TroopsGrowth;  // the troop-growth upgrade's table
    const RestartGrowFactorConfig& RestartFactors;
    const EnemyTuning& Enemy;
    const CellsColorsScheme& Colors;
    const HudSettings& Hud;
    const BattlePalette& Battle;  // the battle's own colours, for the skin window's figure
    const EconomySettings& Economy;
    PlayerMutantsStorage& Skins;
    float CameraFieldOfView = 60.0f;  // vertical, degrees, at the authored 720 x 1280
    const UpgradeStatLevelsConfig* PerksFreq = nullptr;  // the perk-frequency upgrade's table; null: no card
    std::vector<UpgradeCardLook> UpgradeCards = UpgradeCardLook::Shipped();  // the upgrade bar, in order
    // The player's growth looks, which the shop's preview shows in turn.
    std::vector<MutantViewData> PlayerLooks = StacksConfig::DefaultTemplate(TeamID::Player).Data;
};

// The publisher services the game calls; each must outlive the game.
struct GamePublisherParts {
    PellHub& Hub;
    Zl::AdManager& Ads;
    Zl::CoreManager& Core;
    Zl::TjManager& Statistics;
    Zl::PayManager& Pay;     // the publisher's exit dialog
    Zl::ToolManager& Tools;  // quitting the application
    IAdProvider* AdProvider = nullptr;  // the simulated adverts' overlay attaches here; null: none
    LocalStore* Store = nullptr;        // the simulated store's confirmation attaches here; null: none
    // The calls of the menus into the ad bridge; null: the game's own bridge (ZLAdsBridge).
    IHudAdsBridge* AdsBridge = nullptr;
    // The native adverts on screen, for their placeholders; empty: none are drawn.
    NativeAdPlaceholdersUI::Displays DisplayAds{};

    static GamePublisherParts Of(PublisherServices& publisher);
};

// Everything GameServices is built from.
struct GameSetup {
    GameEngineParts Engine;
    PrefsStore& Prefs;  // the saved game; must outlive the game, which writes LastSession as it goes
    GameContentParts Content;
    GamePublisherParts Publisher;
    IBattleFeedback& Feedback;  // the battle's sounds and vibrations
    const NetworkReachability& Network;  // the device's network state, for the no-network window
    GameStorageAuthoring Authoring{};
    // The debug option that switches adverts off; empty: the debug overlay's No ads.
    std::function<bool()> DebugNoAds{};
    // The local notifications, for the context; null: none. Must outlive the game.
    MobilePushNotificator* PushNotificator = nullptr;
};

// The game scene: every scene-wide service, the main camera, the canvas with its screens, the
// context that refers to all of them and, once started, the state machine.
//
// Built in a fixed order, each piece handed what was built before it. First the members, in
// their order below:
//   1. the storage (loaded later, by the start-up state), the stack templates and the main camera
//      on its rig
//   2. the advert facade, the analytics, the interstitial pacing, PellAds, the bonus executor
//   3. the troop and enemy customers, the skins, the restart counter
//   4. the level builder, the selector and its attack launcher, the level parts (hit areas, enemy
//      controller), the demonstration set-ups
//   5. the canvas with the heads-up display
//   6. the shop, the quality switch, the debug access point, then the context
// then the wiring: the bonus executor to PellAds, the launcher to the
// selector, the colours, the skins and the level parts to the level builder; the bonus banners
// and window onto the heads-up display's bonus layer; the level-end
// screens, the play buttons and the windows onto the canvas (the advert overlay kept on top),
// which completes the context's canvas; last the pointer: the canvas takes it first each frame,
// and the pointer streams ask the canvas what lies over the interface.
// Start() then starts the advert facade and makes the state machine, which enters InitState.
//
// Lifetime: made inside the runtime's life and destroyed before it. The setup's references must
// outlive it. Destroying it stops the machine first, then discards the level and the canvas
// (their objects go at once), then the services; the storage writes LastSession as it goes.
// Parts of a level (views, for instance) may be added to LevelBuilder() before Start().
class GameServices {
public:
    static constexpr glm::vec3 SHOP_STAGE{400.0f, 0.0f, 0.0f};       // world units, far from any level
    static constexpr glm::vec3 SHOP_CAMERA_OFFSET{0.0f, 7.5f, -4.45f};  // from the stage, looking down at 60°

    explicit GameServices(const GameSetup& setup);
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;
    ~GameServices();

    // Starts the advert facade (the banner, "app_home_show") and makes the state machine, which
    // enters InitState; `onStateEntered` hears every state entered from the first on. Once; a
    // second call is reported and ignored.
    void Start(std::function<void(const std::string&)> onStateEntered = {});

    GameContext& Context() { return _context; }
    // Null before Start.
    MainStateMachine* Machine() const { return _machine.get(); }

    GameStorage& Storage() { return *_storage; }
    ShopManager& Shop() { return _shop; }
    PlayerSkinDistributor& PlayerSkin() { return _playerSkin; }
    LevelBulder& LevelBuilder() { return _levelBuilder; }
    // What happens in the battles of every level, for listeners that follow play.
    const BattleEvents& Battle() const { return _battleEvents; }
    CellsSelector& Selector() { return _selector; }
    const CellsAttacker& Attacker() const { return _attacker; }
    LevelAnalytic& Analytic() { return _levelAnalytic; }
    ZLAdsManager& AdsManager() { return _zlAds; }
    IntersitialAdDispatcher& IntersitialDispatcher() { return _intersitialDispatcher; }
    MonoTimer& InterTimer() { return _interTimer; }
    ZLAdsBridge& AdsBridge() { return _zlBridge; }
    NativeAdPlaceholdersUI* NativeAdPlaceholders() const { return _nativeAdPlaceholders; }
    Canvas& GameCanvas() const { return *_canvas; }
    const Hud& HeadsUpDisplay() const { return _hud; }
    Camera& MainCamera() const { return _camera->GetCamera(); }
    TutorialUI& Tutor() const { return *_tutor; }
    ExitView& Exit() const { return *_exitView; }
    DebugOverlay& DebugTools() const { return *_debugOverlay; }
    const LevelLootActivator& LootActivator() const { return *_lootActivator; }
    NoadsWindowUI& NoadsWindow() const { return *_noadsWindow; }
    NoAdsMenuButtonUI& NoAdsMenuButton() const { return *_noAdsButton; }
    BonusExecutor& Bonuses() { return _bonusExecutor; }
    // The bonus window and the banners of the bonuses lying on cells, over the map and the
    // heads-up display, under the windows and the advert overlay.
    LevelTraitWindowUI& BonusWindow() const { return *_bonusWindow; }
    BonusBannersUI& BonusBanners() const { return *_bonusBanners; }
    GameTip& Tip() const { return *_tip; }

private:
    static MutantFactoryConfig MakeStackTemplates(Scene& templates);
    Hud BuildHud(const GameSetup& setup);
    void BuildScreens(const GameSetup& setup);
    UpgradeBarUI& UpgradeBar(const GameSetup& setup, const HudDependencies& hud);
    void BuildShop(const GameSetup& setup, const HudDependencies& hud, SceneObject& windows);
    const UiRect& CoinCounter() const;
    void ConnectPointer();
    GameContext MakeContext();

    GameEngineParts _engine;
    PrefsStore& _prefs;

    std::unique_ptr<GameStorage> _storage;
    Scene _templates;
    MutantFactoryConfig _mutants;
    std::optional<CameraRig> _camera;  // reset by the destructor before the scene is flushed

    ZLAdsManager _zlAds;
    LevelAnalytic _levelAnalytic;
    MonoTimer _interTimer;
    IntersitialAdDispatcher _intersitialDispatcher;
    PellAds _pellAds;

    LevelCustomer _levelCustomer;
    LevelEnemyCustomer _levelEnemyCustomer;
    PlayerSkinDistributor _playerSkin;
    RestartFactor _restartFactor;

    BattleEvents _battleEvents;
    BattleServices _battle;
    SceneObject& _levelsRoot;
    LevelBulder _levelBuilder;
    CellsSelector _selector;
    CellsAttacker _attacker;
    MapCellTriggerBuilder _hitAreas;
    EngineRandomSource _enemyRandom;
    EnemiesAIPartsBuilder _enemies;
    LevelTutorSetupBuilder _tutorSetups;
    LevelBonusesBuilder _bonusParts;
    BonusExecutor _bonusExecutor;

    ZLAdsBridge _zlBridge;
    IHudAdsBridge& _adsBridge;
    SceneObject* _canvasObject = nullptr;
    Canvas* _canvas = nullptr;
    TutorialUI* _tutor = nullptr;  // on the canvas
    std::unique_ptr<Level1TutorialBuilder> _instructions;
    ExitView* _exitView = nullptr;  // on the canvas, over every window
    DebugOverlay* _debugOverlay = nullptr;  // on the canvas, over the exit panel
    GameTip* _tip = nullptr;                // on the canvas, over the debug overlay
    DebugLevelParts _debugLevelParts;
    // Built with the screens, since the loot pays through the flying coins.
    std::optional<LevelLootActivator> _lootActivator;
    std::optional<LevelLootBuilder> _lootBuilder;
    Hud _hud;
    UpgradeBarUI* _upgradeBar = nullptr;
    ShopButtonUI* _shopButton = nullptr;
    NoadsWindowUI* _noadsWindow = nullptr;
    NoAdsMenuButtonUI* _noAdsButton = nullptr;
    IAPRestorer _iapRestorer;
    CommonChannelSetting _commonChannel;
    GameReview _gameReview;
    NativeAdPlaceholdersUI* _nativeAdPlaceholders = nullptr;
    LevelTraitWindowUI* _bonusWindow = nullptr;  // on the canvas
    BonusBannersUI* _bonusBanners = nullptr;     // on the canvas, under the bonus window
    Disposable _canvasInput;

    ShopManager _shop;
    SceneObject* _shopStage = nullptr;  // the preview's stage, in the game scene
    GameQualityBootstrap _gameQuality;
    DebugInstance _debug;
    GameContext _context;
    std::optional<ExitDetector> _exitDetector;

    std::unique_ptr<MainStateMachine> _machine;
    Lifetime _lifetime;  // declared last: ends first
};

}  // namespace cf
