#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/platform/EventPump.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraOperator.h"
#include "framework/input/InputObserver.h"
#include "game/control/CellsAttacker.h"
#include "game/control/CellsSelector.h"
#include "game/control/CellsSelectorPresenter.h"
#include "game/control/MapCellTriggerBuilder.h"
#include "game/fixtures/BattleFixture.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/map/LevelTemplateLoader.h"
#include "game/map/LevelsDataConfig.h"
#include "game/map/LevelsStorageDistributor.h"
#include "game/map/MapCell.h"
#include "game/units/ITurnAnalytics.h"

namespace cf::testing {

class RecordingTurns final : public ITurnAnalytics {
public:
    std::vector<bool> IsAttack;  // one entry per reported turn
    std::vector<float> Durations;
    void TrackTurn(bool isAttack, float duration) override {
        IsAttack.push_back(isAttack);
        Durations.push_back(duration);
    }
};

// The battle world with the player's control on top, wired as the game wires it: the level
// builder gives every cell its hit areas, the selector listens to the real pointer path
// (injected events -> EventPump -> InputObserver), the attack launcher carries out released
// orders and the presenter sets the highlights. The main camera looks down at 60 degrees onto
// the ground around the origin of a 720 x 1280 screen.
class ControlWorld : public BattleWorld {
public:
    ControlWorld() {
        loop.SetInputHook([this](const Time&) { pump.PollEvents(); });
        rig.SetPosition({0.0f, 12.0f, -6.0f});
        cameraObject.SetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
        CameraOperator::Reset();
    }

    // Builds the level from a fixture file, starts it and turns control on.
    Level& Play(std::string_view fixture) {
        LevelTemplateLoad load = LevelTemplateLoader::Load(FixturePath(fixture));
        for (const auto& problem : load.Problems) ADD_FAILURE() << problem;
        std::vector<LevelsStorage> storages;
        storages.emplace_back("control", std::vector<std::shared_ptr<const LevelTemplate>>{load.Template});
        builder = std::make_unique<LevelBulder>(*levelsRoot, services, mutants,
                                                LevelsStorageDistributor(-1, std::move(storages)),
                                                LevelsDataConfig({LevelData{100}}), storage);
        builder->AddPartsBuilder(triggers);
        Level& level = Rebuild();
        selector = std::make_unique<CellsSelector>(*builder, time);
        attacker = std::make_unique<CellsAttacker>(selector->Data, time, turns);
        selector->SetCellsAttacker(attacker.get());
        presenter = std::make_unique<CellsSelectorPresenter>(*selector, *builder);
        selector->StartControll();
        return level;
    }

    // A fresh copy of the level in place of the current one, started.
    Level& Rebuild() {
        Level* level = builder->BuildLevel();
        level->Init(customer.GrowthSpeedCustomer());
        level->StartCounting();
        return *level;
    }

    glm::vec2 ScreenAt(float x, float z) const { return glm::vec2(camera.WorldToScreenPoint({x, 0.0f, z})); }
    glm::vec2 ScreenOf(std::string_view cell) { return glm::vec2(camera.WorldToScreenPoint(Cell(cell).Position())); }

    // One frame each, at a screen point.
    void PressAt(glm::vec2 screen) {
        pump.InjectPress(screen);
        Frame();
    }
    void MoveAt(glm::vec2 screen) {
        pump.InjectMove(screen);
        Frame();
    }
    void ReleaseAt(glm::vec2 screen) {
        pump.InjectRelease(screen);
        Frame();
    }
    void Press(std::string_view cell) { PressAt(ScreenOf(cell)); }
    void Move(std::string_view cell) { MoveAt(ScreenOf(cell)); }
    void Release(std::string_view cell) { ReleaseAt(ScreenOf(cell)); }

    std::vector<std::string> AttackerNames() const {
        std::vector<std::string> names;
        for (MapCell* cell : selector->Data.Attackers) names.push_back(cell ? cell->Name() : "<gone>");
        return names;
    }
    std::string TargetName() const {
        const MapCell* target = selector->Data.Target.Value();
        return target ? target->Name() : "";
    }

    EventPump pump;
    ScopedEngineServices engine{EngineServices{.time = &time,
                                               .random = &random,
                                               .updates = &updates,
                                               .scheduler = &scheduler,
                                               .tweens = &tweens,
                                               .scene = &scene,
                                               .events = &pump}};
    SceneObject& rig = scene.CreateObject("CameraRig");
    SceneObject& cameraObject = scene.CreateObject("Camera", &rig);
    Camera& camera = cameraObject.AddComponent<Camera>();
    MapCellTriggerBuilder triggers;
    RecordingTurns turns;
    // In dependency order: the launcher and the presenter go before the selector they watch.
    std::unique_ptr<CellsSelector> selector;
    std::unique_ptr<CellsAttacker> attacker;
    std::unique_ptr<CellsSelectorPresenter> presenter;
};

struct ControlTest : ::testing::Test, ControlWorld {};

}  // namespace cf::testing
