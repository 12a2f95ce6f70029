// The whole frame of the battle in the window, interface included: the battle's update and the
// canvas's input pass, then the level drawn through the camera and the heads-up display over it
// (god rays and confetti inactive, the top bar with the level label, the coin counter and the
// balance bar, the corner menu button, the hidden prompt, settings window and advert overlay),
// with SDL's software renderer into an off-screen 540 x 960 picture.
//
// BM_HudFrame: the 30-cell, 100-stack scene of BattleBenchScene.h with the display built by the
// game's HudBuilder. BM_HudFrameWithGodrays: the same with the turning god rays of a reward
// window shown behind the bar. Reported: the median and the 95th percentile of the whole frame
// and of its drawing alone. Goal: p95 of the whole frame under 8 ms. The god rays' reference is
// run in the same loop: after every frame the same picture is drawn again with the rays and
// shines unturned (reference_p95_ms, and ratio_p95 of the frame's p95 to it).
//
// BM_BusyFieldFrame: the busy 30-cell field of tools/frame_stats.sh played for 30 s of frames,
// its three sides ordering in turns, with the display over it: growth, fights, captures,
// particles and the sprites they need painted as the game paints them. Its reference is run in
// the same loop: after every frame, that frame's texture copies alone are replayed through the
// same renderer (the least the picture can cost), so a busy machine slows both alike. Reported:
// frame_p95_ms, reference_p95_ms and their ratio; goal: frame p95 under 6 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/BattleBenchScene.h"
#include "engine/core/Log.h"
#include "engine/platform/InputState.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/hud/GodraysUI.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudContent.h"
#include "game/frontend/hud/HudServices.h"
#include "game/frontend/hud/IHudAdsBridge.h"
#include "game/frontend/hud/MainCanvas.h"
#include "game/frontend/hud/MenuBarUI.h"
#include "game/frontend/localization/LocalizationContent.h"
#include "game/frontend/localization/LocalizationService.h"
#include "game/units/presentation/UnitsBalanceBarUI.h"
#include "publisher/local/SimulatedAdProvider.h"
#include "publisher/zl/CoreManager.h"

namespace cf {
namespace {

using bench::BattleBenchScene;
using bench::FrameTimes;

class BenchCoreManager final : public Zl::CoreManager {
public:
    std::string GetChannel() const override { return "desktop"; }
    std::string getConfigPubkitValue(const std::string&) const override { return {}; }
    void OpenPrivacyPolicy() override {}
    void OpenUserAgreementByWeb() override {}
};

HudSettings LoadHudSettings() {
    HudContentLoad load = HudContent::Load(bench::ContentDir());
    for (const std::string& problem : load.Problems) Log::Warning(problem);
    return load.Settings;
}

// The battle scene with the heads-up display on a canvas over it, as the window game builds it.
class HudBenchScene : public BattleBenchScene {
public:
    explicit HudBenchScene(bool busy = false) : BattleBenchScene(busy ? bench::BusyField() : bench::ThirtyCells(), !busy, busy) {
        scene.CreateObject("Services")
            .AddComponent<LocalizationService>(LocalizationContent::Load(bench::ContentDir()).Config, Language::English);
        canvas.SetTextRenderer(text.get());
        canvas.SetScreenSize(bench::SCREEN);
        hud.emplace(HudBuilder::Build(canvasObject, HudDependencies{hudServices, settings, storage, view.ColorsScheme(),
                                                                    core, ads, &adProvider}));
        // The busy field's bar recounts as the game's does; the other benches keep it still.
        if (busy) hud->Canvas.BalanceBar->Init();
        hud->Canvas.BalanceBar->SetupFor(*level);
        hud->Canvas.MenuButton->Show();
        input.WindowSize = bench::SCREEN;
    }

    void DrawFrame() {
        renderer->Clear(Colors::Black);
        DrawViews();
        canvas.Draw(*renderer);
        renderer->Present();
    }

    BenchCoreManager core;
    NoHudAdsBridge ads;
    SimulatedAdProvider adProvider;
    HudSettings settings = LoadHudSettings();
    HudServices hudServices{time, scheduler, updates, tweens, random};
    ScopedEngineServices engine{EngineServices{.time = &time,
                                               .random = &random,
                                               .updates = &updates,
                                               .scheduler = &scheduler,
                                               .tweens = &tweens,
                                               .scene = &scene}};
    InputState input;
    Disposable frameWork = updates.Add([this](const Time& clocks) {
        adProvider.Update(clocks.UnscaledDeltaTime());
        canvas.ProcessInput(input);
    });
    SceneObject& canvasObject = scene.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    std::optional<Hud> hud;
};

// The god rays' reference: copies of their two pictures that never turn, drawn in their place
// in a frame of their own after each measured one. Each picture keeps its own resting place, so
// both kinds are copies of kept pictures, as in the game.
class UnturnedRays {
public:
    explicit UnturnedRays(HudBenchScene& bench)
        : _bench(bench),
          _rays(bench.hud->Godrays.Rays()),
          _shines(bench.hud->Godrays.Shines()),
          _stillRays(Copy(_rays)),
          _stillShines(Copy(_shines)) {
        Show(false);
    }

    void Draw() {
        Show(true);
        _bench.DrawFrame();
        Show(false);
    }

private:
    UiImage& Copy(UiImage& image) {
        SceneObject& copy = _bench.scene.Instantiate(image.Owner(), image.Owner().Parent());
        copy.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return *copy.GetComponent<UiImage>();
    }
    void Show(bool still) {
        _rays.SetEnabled(!still);
        _shines.SetEnabled(!still);
        _stillRays.SetEnabled(still);
        _stillShines.SetEnabled(still);
    }

    HudBenchScene& _bench;
    UiImage& _rays;
    UiImage& _shines;
    UiImage& _stillRays;
    UiImage& _stillShines;
};

void RunFrames(benchmark::State& state, HudBenchScene& bench, bool unturnedReference = false) {
    std::optional<UnturnedRays> unturned;
    if (unturnedReference) unturned.emplace(bench);
    // Warm the caches and let the menu button's slide-in finish.
    for (int i = 0; i < 180; ++i) {
        bench.Update();
        bench.DrawFrame();
    }
    if (const char* shot = std::getenv("CF_FRAME_BENCH_SHOT")) {
        bench.renderer->Clear(Colors::Black);
        bench.DrawViews();
        bench.canvas.Draw(*bench.renderer);
        bench.renderer->SaveScreenshot(shot);
    }
    const std::size_t paintedBefore = bench.renderer->Sprites().Painted();
    FrameTimes times;
    FrameTimes reference;
    for (auto _ : state) {
        const auto start = FrameTimes::Clock::now();
        bench.Update();
        const auto drawStart = FrameTimes::Clock::now();
        bench.DrawFrame();
        const auto end = FrameTimes::Clock::now();
        times.Add(start, drawStart, end);
        if (!unturned) continue;
        unturned->Draw();
        reference.Add(end, end, FrameTimes::Clock::now());
    }
    times.Report(state);
    if (unturnedReference) times.ReportAgainst(state, reference);
    state.counters["ui_sprites"] = static_cast<double>(bench.renderer->Sprites().Size());
    state.counters["ui_painted_per_frame"] =
        static_cast<double>(bench.renderer->Sprites().Painted() - paintedBefore) / static_cast<double>(times.Count());
}

void BM_BusyFieldFrame(benchmark::State& state) {
    HudBenchScene bench(true);
    // A second of play first: the level's first sprites are painted and the first orders go.
    for (int i = 0; i < 60; ++i) {
        bench.Update();
        bench.DrawFrame();
    }
    std::vector<RecordedCopy> copies;
    copies.reserve(1024);
    FrameTimes times;
    FrameTimes reference;
    for (auto _ : state) {
        copies.clear();
        bench.renderer->RecordCopies(&copies);
        const auto start = FrameTimes::Clock::now();
        bench.Update();
        const auto drawStart = FrameTimes::Clock::now();
        bench.DrawFrame();
        const auto end = FrameTimes::Clock::now();
        times.Add(start, drawStart, end);
        bench.renderer->RecordCopies(nullptr);
        bench.renderer->Clear(Colors::Black);
        for (const RecordedCopy& copy : copies) bench.renderer->Replay(copy);
        bench.renderer->Present();
        reference.Add(end, end, FrameTimes::Clock::now());
    }
    times.Report(state);
    times.ReportAgainst(state, reference);
    state.counters["copies"] = static_cast<double>(copies.size());
    state.counters["painted_per_frame"] = static_cast<double>(bench.view.GetRenderer().Sprites().Painted()) /
                                          static_cast<double>(times.Count() + 60);
    if (const char* shot = std::getenv("CF_BUSY_BENCH_SHOT")) {
        bench.renderer->Clear(Colors::Black);
        bench.DrawViews();
        bench.canvas.Draw(*bench.renderer);
        bench.renderer->SaveScreenshot(shot);
    }
}
// 30 s of frames, as tools/frame_stats.sh measures.
BENCHMARK(BM_BusyFieldFrame)->Unit(benchmark::kMillisecond)->Iterations(1800);

void BM_HudFrame(benchmark::State& state) {
    HudBenchScene bench;
    RunFrames(state, bench);
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_HudFrameWithGodrays(benchmark::State& state) {
    HudBenchScene bench;
    bench.hud->Godrays.Owner().SetActive(true);
    RunFrames(state, bench, true);
}
BENCHMARK(BM_HudFrameWithGodrays)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
}  // namespace cf
