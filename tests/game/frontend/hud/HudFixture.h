#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/UpdateList.h"
#include "engine/platform/EventPump.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/fixtures/LoadedStorage.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudContent.h"
#include "game/frontend/hud/HudServices.h"
#include "game/frontend/hud/IHudAdsBridge.h"
#include "game/frontend/localization/LocalizationContent.h"
#include "game/frontend/localization/LocalizationService.h"
#include "game/map/presentation/CellsColorsScheme.h"
#include "publisher/local/SimulatedAdProvider.h"
#include "publisher/zl/CoreManager.h"

namespace cf::testing {

inline std::filesystem::path ContentDir() {
    return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / ".." / "content";
}

// The publisher's core manager, counting the pages it was asked to open.
class FakeCoreManager final : public Zl::CoreManager {
public:
    int PrivacyOpened = 0;
    int AgreementOpened = 0;

    std::string GetChannel() const override { return "desktop"; }
    std::string getConfigPubkitValue(const std::string&) const override { return {}; }
    void OpenPrivacyPolicy() override { ++PrivacyOpened; }
    void OpenUserAgreementByWeb() override { ++AgreementOpened; }
};

// The ad bridge, writing down every call in order.
class RecordingAdsBridge final : public IHudAdsBridge {
public:
    std::vector<std::string> Calls;

    void HideCurrentZLPushItem() override { Calls.push_back("HideCurrentZLPushItem"); }
    void ShowCurrentZLPushItem() override { Calls.push_back("ShowCurrentZLPushItem"); }
    void showOriginAds(bool forceToShow) override { Calls.push_back(forceToShow ? "showOriginAds(true)" : "showOriginAds(false)"); }
    void hideOriginAds() override { Calls.push_back("hideOriginAds"); }
    void showZlPushItem() override { Calls.push_back("showZlPushItem"); }
    void hideZlPushItem() override { Calls.push_back("hideZlPushItem"); }
    void OnLoading() override { Calls.push_back("OnLoading"); }
};

// The engine of an interface run, stepped by hand (1/64 s frames add up exactly), a canvas at
// the reference resolution (one pixel per canvas unit), the game's storage, the texts (English
// unless told otherwise)
// and the publisher pieces the interface calls. Frames run in the game's order: input (the
// canvas), per-frame callbacks (the advert provider among them), timers, tweens, destruction.
class HudWorld {
public:
    static constexpr double STEP = 1.0 / 64.0;

    explicit HudWorld(Language language = Language::English) {
        loop.SetInputHook([this](const Time&) { canvas.ProcessInput(pump.PollEvents()); });
        loop.SetTweenHook([this](const Time& clocks) { tweens.Advance(clocks); });
        loop.SetDestroyHook([this](const Time&) { scene.FlushDestroyed(); });
        scene.CreateObject("Localization")
            .AddComponent<LocalizationService>(LocalizationContent::Load(ContentDir()).Config, language);
    }

    void Frame(double seconds = STEP) { loop.Step(seconds); }
    // Frames of STEP until `seconds` have passed.
    void RunFor(double seconds) {
        for (; seconds > 1e-9; seconds -= STEP) Frame();
    }

    // A press and a release on the middle of an element, in two frames.
    void Tap(const UiRect& rect) {
        const glm::vec2 at = rect.ScreenPoint({0.5f, 0.5f});
        pump.InjectPress(at);
        Frame();
        pump.InjectRelease(at);
        Frame();
    }

    Hud BuildHud() {
        return HudBuilder::Build(canvasObject, HudDependencies{services, settings, storage, colors, core, ads, &adProvider});
    }

    // Declared so that the scene goes before the timers and tweens its objects are tied to.
    Time time;
    Random random{7};
    UpdateList updates;
    Scheduler scheduler{time};
    TweenRunner tweens{random, time};
    EventPump pump;
    FrameLoop loop{time, updates, scheduler};
    SimulatedAdProvider adProvider;
    Disposable providerUpdates = updates.Add([this](const Time& clocks) { adProvider.Update(clocks.UnscaledDeltaTime()); });
    PrefsStore prefs = PrefsStore::InMemory();
    LoadedStorage loadedStorage{prefs};
    GameStorage& storage = loadedStorage.Get();
    FakeCoreManager core;
    RecordingAdsBridge ads;
    HudSettings settings;
    CellsColorsScheme colors = CellsColorsScheme::Default();
    HudServices services{time, scheduler, updates, tweens, random};
    Scene scene;
    ScopedEngineServices engine{EngineServices{.time = &time,
                                               .random = &random,
                                               .updates = &updates,
                                               .scheduler = &scheduler,
                                               .tweens = &tweens,
                                               .scene = &scene,
                                               .events = &pump}};
    SceneObject& canvasObject = scene.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
};

struct HudTest : ::testing::Test, HudWorld {};

}  // namespace cf::testing
