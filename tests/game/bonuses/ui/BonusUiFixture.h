#pragma once

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraOperator.h"
#include "game/bonuses/BaseBonusConfig.h"
#include "game/bonuses/ui/BonusBannerBuilder.h"
#include "game/bonuses/ui/BonusBannersUI.h"
#include "game/bonuses/ui/LevelTraitWindowBuilder.h"
#include "game/bonuses/ui/LevelTraitWindowUI.h"
#include "engine/ui/UiImage.h"
#include "game/fixtures/HudFixture.h"

namespace cf::testing {

// A kind of bonus as the window sees it: its type (the icon) and name; it never spawns.
class WindowOnlyConfig final : public BaseBonusConfig {
public:
    WindowOnlyConfig(BonusType type, const char* name) : BaseBonusConfig(type, false, LocalizationString(name)) {}
    bool CanSpawn(Level&) override { return false; }
    BaseBonusView* Spawn(Level&) override { return nullptr; }
};

// The bonus window and the banners' layer built on an interface world's canvas, with a main
// camera looking down at the ground as the game's does, and counts of what the window raised.
class BonusUiWorld : public HudWorld {
public:
    explicit BonusUiWorld(Language language = Language::English) : HudWorld(language) {
        CameraOperator::Reset();
        cameraObject.SetPosition({0.0f, 8.0f, -4.6f});
        cameraObject.SetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        window.Clicked().Subscribe([this](const Unit&) { ++clicks; }).AddTo(canvasObject.GetLifetime());
        window.TimerOver().Subscribe([this](const Unit&) { ++timerOvers; }).AddTo(canvasObject.GetLifetime());
    }
    ~BonusUiWorld() { CameraOperator::Reset(); }

    HudDependencies Dependencies() { return {services, settings, storage, colors, core, ads, nullptr}; }
    const LevelTraitWindowParts& Parts() const { return window.Parts(); }
    bool ButtonShown() const { return window.IsShown() && Parts().TraitButtonRect.Owner().ActiveInHierarchy(); }
    float Rim() const { return Parts().TraitButtonCircleFiller.FillAmount(); }

    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    BonusBannersUI& banners = BonusBannerBuilder::BuildLayer(canvasObject, Dependencies());
    LevelTraitWindowUI& window = LevelTraitWindowBuilder::Build(canvasObject, Dependencies());
    WindowOnlyConfig freeze{BonusType::Freeze, "bonus_freeze"};
    WindowOnlyConfig bomb{BonusType::Bomb, "bonus_bomb"};
    int clicks = 0;
    int timerOvers = 0;
};

}  // namespace cf::testing
