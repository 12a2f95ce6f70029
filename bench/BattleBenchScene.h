// The battle scene the drawing benches measure: a 30-cell level (5 columns by 6 rows, each
// column one team's) with its defenders and 100 stacks marching up and down their columns,
// labels on, framed by the game's camera for a 540 x 960 screen and drawn with SDL's software
// renderer into an off-screen picture. Update() steps the battle by one fixed step (the
// dispatcher's pass, timers, tweens, effects); DrawViews() draws the level through the camera.
//
// One scene per benchmark run; it owns everything it draws with and must be the only SDL user
// while it lives.

#pragma once

#include <SDL.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/UpdateList.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/SdlContext.h"
#include "engine/platform/TextRenderer.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraConstantWidth.h"
#include "game/flow/GameStorage.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/map/LevelTemplate.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/presentation/BattleView.h"
#include "game/units/BattleServices.h"
#include "game/units/IBattleFeedback.h"
#include "game/units/LevelCustomer.h"
#include "game/units/MutantFactoryConfig.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"
#include "game/units/UpgradeStatLevelsConfig.h"
#include "tests/game/fixtures/BattleEngine.h"

namespace cf::bench {

inline constexpr int COLUMNS = 5;
inline constexpr int ROWS = 6;
inline constexpr int MARCHING = 100;
inline constexpr float SPACING = 2.6f;      // world units between columns
inline constexpr float ROW_SPACING = 3.1f;  // and between rows
inline constexpr glm::ivec2 SCREEN{540, 960};

inline std::filesystem::path ContentDir() { return std::filesystem::path(__FILE__).parent_path() / "../content"; }

inline TeamID ColumnTeam(int column) {
    constexpr TeamID TEAMS[COLUMNS] = {TeamID::Player, TeamID::Player, TeamID::None, TeamID::Enemy_1,
                                       TeamID::Enemy_2};
    return TEAMS[column];
}

// Columns far enough apart that stacks of different teams never meet; marching so slowly that
// nobody arrives during the run.
inline std::shared_ptr<const LevelTemplate> ThirtyCells() {
    auto level = std::make_shared<LevelTemplate>();
    level->Name = "views bench";
    level->MarchingSpeed = 0.02f;
    level->CameraPosition = {0.0f, 24.0f, -13.9f};
    for (TeamID team : {TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2})
        level->Rules.Set(team, {1000.0f, 0, 100});
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            CellTemplate cell;
            cell.Name = "cell" + std::to_string(row * COLUMNS + column);
            cell.Position = {(static_cast<float>(column) - 2.0f) * SPACING, (static_cast<float>(row) - 2.5f) * ROW_SPACING};
            cell.Team = ColumnTeam(column);
            cell.Power = 4 + (row * 7 + column * 5) % 50;
            level->Cells.push_back(cell);
        }
    }
    level->Obstacles.push_back({ObstacleTemplate::Shape::Segment, {-4.0f, 0.0f}, {-1.6f, 0.4f}, 0.3f});
    return level;
}

// The busy field tools/frame_stats.sh has the game play: 5 columns by 6 rows, two rows of the
// player's cells, two of neutral ones and two of two enemies', growing every 1.5 s up to 60,
// marching at the game's speed, so that stacks meet, fight, capture and burst into particles.
inline std::shared_ptr<const LevelTemplate> BusyField() {
    constexpr TeamID ROW_TEAMS[ROWS] = {TeamID::Player, TeamID::Player, TeamID::None, TeamID::None, TeamID::Enemy_1,
                                        TeamID::Enemy_2};
    auto level = std::make_shared<LevelTemplate>();
    level->Name = "frame_field";
    level->MarchingSpeed = 2.0f;
    level->CameraPosition = {0.0f, 18.0f, -10.2f};
    for (TeamID team : {TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2})
        level->Rules.Set(team, {1.5f, 1, 60});
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            TeamID team = ROW_TEAMS[row];
            if (team == TeamID::Enemy_1 && column >= 3) team = TeamID::Enemy_2;
            if (team == TeamID::Enemy_2 && column < 2) team = TeamID::Enemy_1;
            CellTemplate cell;
            cell.Name = "c" + std::to_string(row) + std::to_string(column);
            cell.Position = {-4.0f + 2.0f * static_cast<float>(column), -5.0f + 2.0f * static_cast<float>(row)};
            cell.HitRadius = 0.7f;
            cell.TriggerRadius = 0.95f;
            cell.Team = team;
            cell.Power = team == TeamID::None ? 6 : 12;
            level->Cells.push_back(cell);
        }
    }
    return level;
}

// SDL with the software renderer drawing into an off-screen picture; a base of the scene, so it
// is there before the scene's objects and goes after them.
struct SoftwareScreen {
    SoftwareScreen() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        sdl = SdlContext::Create();
        renderer = Renderer::Offscreen(SCREEN);
        text = TextRenderer::Create(*renderer);
    }

    std::unique_ptr<SdlContext> sdl;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<TextRenderer> text;
};

class BattleBenchScene : public SoftwareScreen, public testing::BattleEngine<NullBattleFeedback> {
public:
    // `march`: start the 100 marching stacks.
    explicit BattleBenchScene(std::shared_ptr<const LevelTemplate> map = ThirtyCells(), bool march = true)
        : BattleBenchScene(std::move(map), march, false) {}

protected:
    // `busy`: the sides order in turns (Order()) and the field is framed as the game frames it.
    BattleBenchScene(std::shared_ptr<const LevelTemplate> map, bool march, bool busy) : BattleEngine(7), _busy(busy) {
        std::vector<LevelsStorage> storages;
        storages.emplace_back("bench", std::vector<std::shared_ptr<const LevelTemplate>>{std::move(map)});
        builder = std::make_unique<LevelBulder>(scene.CreateObject("Levels"), services, mutants,
                                                LevelsStorageDistributor(-1, std::move(storages)),
                                                LevelsDataConfig({LevelData{100}}), storage);
        builder->AddPartsBuilder(view.PartsBuilder());
        builder->SetColorsScheme(&view.ColorsScheme());
        level = builder->BuildLevel();
        level->Init(customer.GrowthSpeedCustomer());
        level->StartCounting();

        SceneObject& rig = scene.CreateObject("Camera Rig");
        rig.SetPosition(level->CameraPositon());
        SceneObject& cameraObject = scene.CreateObject("Main Camera", &rig);
        cameraObject.SetLocalRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        camera = &cameraObject.AddComponent<Camera>();
        // The busy field is framed as the game frames it (content/camera.json).
        camera->FieldOfView = busy ? 52.0f : 44.0f;
        auto& fit = cameraObject.AddComponent<CameraConstantWidth>();
        fit.Recalculate();
        fit.OnScreenResized(SCREEN);
        if (march) March();
    }

public:
    BattleBenchScene(const BattleBenchScene&) = delete;
    BattleBenchScene& operator=(const BattleBenchScene&) = delete;
    ~BattleBenchScene() { builder.reset(); }

    MapCell& Cell(int row, int column) const {
        return *level->CellContainer().Cells()[static_cast<std::size_t>(row * COLUMNS + column)];
    }

    // Every cell sends stacks along its column, to the cell at the other end, one after the
    // other; each new stack is put a little further along so they walk in a file.
    void March() {
        for (int i = 0; i < MARCHING; ++i) {
            const int column = i % COLUMNS;
            const int row = (i / COLUMNS) % ROWS;
            MapCell& from = Cell(row, column);
            MapCell& to = Cell(row < ROWS / 2 ? ROWS - 1 : 0, column);
            MutantUnit& unit = *from.CurrentUnit().Value();
            unit.Power.SetValue(3 + (i * 11) % 60);
            from.Attack(to);
            const glm::vec3 along = glm::normalize(to.Position() - from.Position());
            unit.Object().SetPosition(from.Position() + along * (0.4f + 0.45f * static_cast<float>(i / (COLUMNS * ROWS))));
        }
    }

    // One side's order, the sides in turns: its strongest cell sends its stack to another cell
    // picked by the bench's own random source (not the battle's), as a player or an enemy
    // would every second or so.
    void Order() {
        constexpr TeamID SIDES[] = {TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2};
        const TeamID side = SIDES[_orders++ % 3];
        const auto& cells = level->CellContainer().Cells();
        MapCell* strongest = nullptr;
        int power = 3;
        for (MapCell* cell : cells) {
            MutantUnit* unit = cell->CurrentUnit().Value();
            if (cell->Owner().Value() != side || !unit || unit->Power.Value() <= power) continue;
            strongest = cell;
            power = unit->Power.Value();
        }
        if (!strongest) return;
        MapCell* target = cells[_pick() % cells.size()];
        if (target != strongest) strongest->Attack(*target);
    }

    void Update() {
        loop.Step(Time::FixedStep);
        // Every third of a second one side orders, so each orders every second.
        if (_busy && ++_frames % 20 == 0) Order();
    }
    void DrawViews() { view.Draw(*renderer, text.get(), *camera); }

    UpgradeStatLevelsConfig startPower{{{0.0f, 0}}};
    UpgradeStatLevelsConfig growthSpeed{{{0.0f, 0}}};
    LevelCustomer customer{storage, startPower, growthSpeed};
    BattleView view{time, random, updates, tweens, BattleViewContent::Load(ContentDir())};
    std::unique_ptr<LevelBulder> builder;
    Level* level = nullptr;
    Camera* camera = nullptr;

private:
    bool _busy = false;
    int _frames = 0;
    unsigned _orders = 0;
    std::minstd_rand _pick{1};
};

// The value below which `share` (0..1) of `values` lie, the nearest rank.
inline double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// The whole frame's and the drawing's times of every measured frame, reported as their median
// and 95th percentile in milliseconds.
class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    FrameTimes() {
        _frames.reserve(100000);
        _draws.reserve(100000);
    }

    void Add(Clock::time_point start, Clock::time_point drawStart, Clock::time_point end) {
        _frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        _draws.push_back(std::chrono::duration<double, std::milli>(end - drawStart).count());
    }
    std::size_t Count() const { return _frames.size(); }
    double P50() const { return Percentile(_frames, 0.5); }
    double P95() const { return Percentile(_frames, 0.95); }

    void Report(benchmark::State& state) const {
        state.counters["frame_p50_ms"] = Percentile(_frames, 0.5);
        state.counters["frame_p95_ms"] = Percentile(_frames, 0.95);
        state.counters["draw_p50_ms"] = Percentile(_draws, 0.5);
        state.counters["draw_p95_ms"] = Percentile(_draws, 0.95);
    }
    // The reference's frames beside these: its median and p95, and the ratio of the p95s.
    void ReportAgainst(benchmark::State& state, const FrameTimes& reference) const {
        const double referenceP95 = reference.P95();
        state.counters["reference_p50_ms"] = reference.P50();
        state.counters["reference_p95_ms"] = referenceP95;
        state.counters["ratio_p95"] = referenceP95 > 0.0 ? P95() / referenceP95 : 0.0;
    }

private:
    std::vector<double> _frames;
    std::vector<double> _draws;
};

}  // namespace cf::bench
