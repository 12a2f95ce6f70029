#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/EventPump.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "framework/camera/Camera.h"
#include "game/ai/EnemyTuning.h"
#include "game/fixtures/BattleFixture.h"
#include "game/economy/EconomySettings.h"
#include "game/frontend/hud/AdOverlayUI.h"
#include "game/economy/PlayerMutantsStorage.h"
#include "game/economy/SkinLockers.h"
#include "game/flow/states/GameServices.h"
#include "game/frontend/hud/HudSettings.h"
#include "game/frontend/localization/LocalizationContent.h"
#include "game/frontend/localization/LocalizationService.h"
#include "game/frontend/services/NetworkReachability.h"
#include "game/map/Level.h"
#include "game/map/LevelsCatalogLoader.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/presentation/BattlePalette.h"
#include "game/map/presentation/CellsColorsScheme.h"
#include "game/units/IBattleFeedback.h"
#include "game/units/MutantUnit.h"
#include "game/units/RestartGrowFactorConfig.h"
#include "game/units/UpgradeStatLevelsConfig.h"
#include "publisher/PublisherServices.h"

namespace cf::testing {

inline std::filesystem::path ShippedContentDir() {
    return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / ".." / "content";
}

// How a flow world starts.
struct FlowOptions {
    int StoredLevelIndex = 0;            // saved before start-up, as by an earlier run
    int StoredCoins = 0;                 // saved before start-up too
    std::string StoredUpgrades;          // the saved upgrade levels as stored; empty: none
    std::string Channel = "desktop";     // the publisher's store channel
    bool Adverts = false;                // simulated adverts: always ready, a success after 3 real seconds
    bool RewardSkin = false;             // a skin (REWARD_SKIN) that the first level's win offers
    std::string Levels = "flow_levels.json";  // the level catalogue among the fixtures
    Language Lang = Language::English;   // of the texts
    // The upgrades' level tables (value, cost of the next step).
    std::vector<UpgradeStatLevelData> PowerStart{{0.0f, 10}, {2.0f, 20}};
    std::vector<UpgradeStatLevelData> TroopsGrowth{{0.0f, 10}, {0.25f, 20}};
    std::vector<UpgradeStatLevelData> PerksFreq{{0.0f, 15}, {1.0f, 30}, {2.0f, 0}};
    float InterGrowthFactor = 1.0f;      // seconds of growth per unit of the interstitial's compensation
    std::int32_t LootMinReward = 0;      // the least a loot pays
    bool Offline = false;                // the device has no network
    bool StoredNoAds = false;            // the removal of adverts was bought and saved
    std::string PurchasesPath;           // the simulated store's record; empty: purchases last the run
};

// The whole game on a headless runtime: the real services built by GameServices from small
// fixture levels (flow_levels.json: "flow duel", then "flow outpost", unless told otherwise), the
// shipped texts, publisher services without adverts unless asked for (no rewarded video is ever
// ready), the classic skin (and a reward skin if asked for) and a saved game in memory. Frames are fixed
// steps of 1/60 s; the pointer is driven through the event pump, so presses go through the
// canvas and the pointer streams as a person's would.
class FlowWorld {
public:
    static constexpr double STEP = Time::FixedStep;
    static constexpr int REWARD_SKIN = 7;  // named by no remote sequence: it unlocks at level index 0

    explicit FlowWorld(FlowOptions flowOptions = {}) : options(std::move(flowOptions)) {
        for (const auto& problem : levels.Problems) ADD_FAILURE() << problem;
        if (options.StoredLevelIndex != 0) prefs.SetInt("LEVELINDEX", options.StoredLevelIndex);
        if (options.StoredCoins != 0) prefs.SetInt("COINS", options.StoredCoins);
        if (!options.StoredUpgrades.empty()) prefs.SetString("UPGRADELEVELS", options.StoredUpgrades);
        if (options.StoredNoAds) prefs.SetInt("NOADS", 1);
        hud.Advert.InterGrowthFactor = options.InterGrowthFactor;
        economy.Loot.MinReward = options.LootMinReward;
        const LocalizationConfig texts = LocalizationContent::Load(ShippedContentDir()).Config;
        runtime->GetScene().CreateObject("Localization").AddComponent<LocalizationService>(texts, options.Lang);
        game = std::make_unique<GameServices>(Setup());
    }

    ~FlowWorld() { game.reset(); }

    // Builds nothing more: makes the state machine, which runs the start-up.
    void Start() {
        game->Start([this](const std::string& state) {
            entered.push_back(state);
            enteredAt.push_back(FrameCount());
        });
    }

    // The frame in which `state` was last entered; 0 when it never was.
    std::uint64_t FrameEntered(std::string_view state) const {
        for (std::size_t i = entered.size(); i-- > 0;)
            if (entered[i] == state) return enteredAt[i];
        return 0;
    }

    void Frame() { runtime->StepOnce(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void RunFor(double seconds) {
        for (double left = seconds; left > 1e-9; left -= STEP) Frame();
    }

    std::string State() const { return game->Machine() ? game->Machine()->CurrentStateName() : std::string(); }
    CanvasScreens& Screens() { return game->Context().Canvas; }
    Level& CurrentLevel() { return *game->LevelBuilder().CurrentLevel(); }
    Time& Clocks() { return runtime->GetTime(); }
    std::uint64_t FrameCount() const { return runtime->GetTime().FrameCount(); }

    MapCell& Cell(std::string_view name) {
        for (MapCell* cell : CurrentLevel().CellContainer().Cells())
            if (cell->Name() == name) return *cell;
        ADD_FAILURE() << "no cell " << name;
        return *CurrentLevel().CellContainer().Cells().front();
    }

    glm::vec2 ScreenPoint(const MapCell& cell) const {
        return glm::vec2(game->MainCamera().WorldToScreenPoint(cell.Position()));
    }
    static glm::vec2 ScreenPoint(const UiButton& button) {
        return button.Owner().GetComponent<UiRect>()->ScreenPoint({0.5f, 0.5f});
    }

    // The pointer goes down at `at` this frame.
    void Press(glm::vec2 at) {
        Events().InjectPress(at);
        Frame();
    }
    void Move(glm::vec2 to) {
        Events().InjectMove(to);
        Frame();
    }
    void Release(glm::vec2 at) {
        Events().InjectRelease(at);
        Frame();
    }
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    void Tap(const UiButton& button) { Tap(ScreenPoint(button)); }

    EventPump& Events() { return runtime->GetPlatform().Events(); }

    // The advert that is open plays out and is closed as soon as it may, as a player would.
    void WatchAdvert() {
        AdOverlayUI& advert = *game->HeadsUpDisplay().AdOverlay;
        ASSERT_TRUE(advert.IsShowing());
        RunFor(advert.Remaining() + 0.5);
        Tap(advert.CloseButton());
        RunFor(0.5);
    }

    FlowOptions options;
    // Declared so that the runtime outlives everything built in it.
    std::unique_ptr<Runtime> runtime = HeadlessRuntime();
    PrefsStore prefs = PrefsStore::InMemory();
    int quits = 0;  // the publisher's tools asked to quit the application
    std::vector<std::string> opened;  // the web pages the publisher's services opened
    PublisherServices publisher{PublisherSettingsFor(options),
                                PlatformHooks{.OpenUrl = [this](const std::string& url) {
                                                  opened.push_back(url);
                                                  return true;
                                              },
                                              .Quit = [this] { ++quits; }}};
    Disposable publisherUpdates =
        runtime->Updates().Add([this](const Time& clocks) { publisher.Update(clocks.UnscaledDeltaTime()); });
    LevelsCatalog levels = LevelsCatalogLoader::Load(FixturePath(options.Levels));
    UpgradeStatLevelsConfig powerStart{options.PowerStart};
    UpgradeStatLevelsConfig troopsGrowth{options.TroopsGrowth};
    UpgradeStatLevelsConfig perksFreq{options.PerksFreq};
    RestartGrowFactorConfig restartFactors{{{0, 1.25f}, {2, 1.5f}}};
    EnemyTuning enemy;
    CellsColorsScheme colors = CellsColorsScheme::Default();
    HudSettings hud;
    BattlePalette battle;
    EconomySettings economy;
    PlayerMutantsStorage skins{Skins(options)};
    RecordingFeedback feedback;  // the battle's sounds and vibrations, as played
    NetworkReachability network{options.Offline};
    std::unique_ptr<GameServices> game;
    std::vector<std::string> entered;  // every state entered, by class name
    std::vector<std::uint64_t> enteredAt;  // the frame each of them was entered in

private:
    static std::unique_ptr<Runtime> HeadlessRuntime() {
        RuntimeOptions options;
        options.Headless = true;
        options.Platform.Audio = false;
        options.Platform.Haptics = false;
        return Runtime::Create(options);
    }

    static std::vector<PlayerSkinData> Skins(const FlowOptions& options) {
        std::vector<PlayerSkinData> skins;
        skins.push_back(PlayerMutantsStorage::ClassicSkin());
        if (options.RewardSkin)
            skins.emplace_back(REWARD_SKIN, LocalizationString("skin_name_classic"), SkinLook{},
                               std::make_unique<LevelSkinLocker>(0, LocalizationString("skin_unlock")));
        return skins;
    }

    static PublisherSettings PublisherSettingsFor(const FlowOptions& options) {
        PublisherSettings settings;
        settings.Ads = options.Adverts ? AdsMode::Simulated : AdsMode::None;
        settings.Channel = options.Channel;
        settings.ContentDir = ShippedContentDir().string();
        settings.PurchasesPath = options.PurchasesPath;
        return settings;
    }

    GameSetup Setup() {
        return GameSetup{
            .Engine = GameEngineParts::Of(*runtime),
            .Prefs = prefs,
            .Content = GameContentParts{levels.Distributor, levels.LevelsData, powerStart, troopsGrowth, restartFactors,
                                        enemy, colors, hud, battle, economy, skins, 60.0f, &perksFreq},
            .Publisher = GamePublisherParts::Of(publisher),
            .Feedback = feedback,
            .Network = network,
        };
    }
};

}  // namespace cf::testing
