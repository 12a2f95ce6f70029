/*
 * Decides whether a level opens with the menu or goes straight into play. When the menu is shown,
 * the camera is pulled back and subscriptions tied to this state wait for an upgrade, the shop
 * button or a tap. Both routes into play go through LeaveForPlay, which records the attempt and
 * hides the menu before GameState is entered. The shop route only hides the menu.
 */
#include "game/flow/states/MainMenuState.h"

#include "engine/reactive/Operators.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiRect.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraOperator.h"
#include "framework/input/InputObserver.h"
#include "game/ads/NoAdsMenuButtonUI.h"
#include "game/ads/ZLAdsManager.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/economy/ShopButtonUI.h"
#include "game/economy/UpgradeBarUI.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"
#include "game/flow/states/GameState.h"
#include "game/flow/states/MenuCameraFraming.h"
#include "game/flow/states/ShopState.h"
#include "game/frontend/hud/MenuBarUI.h"
#include "game/frontend/hud/TapToStartUI.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/units/LevelCustomer.h"
#include "game/units/presentation/UnitsBalanceBarUI.h"

namespace cf {

void MainMenuState::OnEnter() {
    const int levelIndex = Context().Storage.LevelIndex.Value();
    // The level whose index equals UPGRADE_START already gets the menu.
    if (DVR::UPGRADE_START > levelIndex)
        SkipMenu(levelIndex);
    else
        ShowMenu(levelIndex);
}

void MainMenuState::SkipMenu(int levelIndex) {
    LeaveForPlay(levelIndex, false);
    // Taken before the state changes, because the menu button, just hidden by LeaveForPlay, may be
    // shown again afterwards through this reference.
    CanvasScreens& canvas = Context().Canvas;
    Machine().ToNext<GameState>();
    // Only the context is used from here on: this state has been left.
    if (ZLAdsManager::IsOppoChannel()) canvas.MenuButton->Show();
}

void MainMenuState::ShowMenu(int levelIndex) {
    CanvasScreens& canvas = Context().Canvas;
    canvas.TapToStart->Show();
    canvas.UpgradeBar->Show(levelIndex);
    canvas.MenuButton->Show();
    DrawCameraBack();
    if (Level* level = Context().LevelBuilder.CurrentLevel()) WatchStartPowerUpgrades(*level);
    canvas.ShopButton->Show();
    WaitForShop();
    WaitForTap(levelIndex);
}

// The menu looks at the level from further back, whole between the heads-up display and the
// menu's prompt and bars, whatever the screen's shape.
void MainMenuState::DrawCameraBack() {
    Camera* camera = CameraOperator::GetCamera();
    if (!camera) return;
    SceneObject& cameraObject = camera->Owner();
    const CanvasScreens& canvas = Context().Canvas;
    const UiRect* top = canvas.BalanceBar->Owner().GetComponent<UiRect>();
    const UiRect* bottom = canvas.TapToStart->Owner().GetComponent<UiRect>();
    const Level* level = Context().LevelBuilder.CurrentLevel();
    if (!top || !bottom || !level) {
        // Fallback when a rectangle or the level is missing: a fixed offset, turned by the
        // camera's rotation. Both branches set a local position, so StartLevel can undo either by
        // moving back to local zero.
        cameraObject.SetLocalPosition(cameraObject.Rotation() * CAMERA_OFFSET);
        return;
    }
    const SDL_FRect hud = top->ScreenBounds();
    const std::vector<glm::vec3> extent = MenuCameraFraming::Extent(*level);
    // The free band runs from the lower edge of the balance bar to the upper edge of the tap
    // prompt. A bar at y 20 with height 100 makes it start at 120.
    cameraObject.SetLocalPosition(
        MenuCameraFraming::LocalOffset(*camera, extent, hud.y + hud.h, bottom->ScreenBounds().y));
}

// A bought start-power upgrade shows on the map at once.
void MainMenuState::WatchStartPowerUpgrades(Level& level) {
    LevelCustomer& customer = Context().LevelCustomer;
    const auto powerStart = [](const UpgradeLevelsProperty::KeyValue& change) {
        return change.first == UpgradeType::PowerStart;
    };
    // Changes to other upgrade types are filtered out. The handler holds a reference to the level,
    // so the subscription is tied to this state and does not outlast the menu.
    AddTo(Where(Context().Storage.UpgradeLevels.OnValueChanged(), powerStart)
              .Subscribe([&customer, &level](const UpgradeLevelsProperty::KeyValue&) {
                  customer.RecalculateUnitsPower(level);
                  customer.PlayUnitsVFX(level);
              }),
          *this);
}

void MainMenuState::WaitForShop() {
    // First lets a single click through, so a double click cannot request the shop twice. HideMenu
    // is called directly instead of LeaveForPlay, so a visit to the shop is not recorded as an
    // attempt.
    AddTo(First(Context().Canvas.ShopButton->Clicked()).Subscribe([this](Unit) {
              HideMenu(true);
              Machine().ToNext<ShopState>();
          }),
          *this);
}

void MainMenuState::WaitForTap(int levelIndex) {
    // Remembers where the touch began: a press that starts on the interface and is released over
    // the map does not start the level.
    AddTo(InputObserver::OnTouchStartAsObservable().Subscribe(
              [this](InputObserver::Data input) { _canStart = !input->PointerOverUI(); }),
          *this);
    // The condition sits inside First, so a touch that began on the interface is passed over
    // without using up the subscription, and a later tap on the map still works.
    AddTo(First(InputObserver::OnTouchEndedAsObservable(), [this](InputObserver::Data) { return _canStart; })
              .Subscribe([this, levelIndex](InputObserver::Data) { StartLevel(levelIndex); }),
          *this);
}

// The level's attempt is counted from here, with the player's normal start troops.
void MainMenuState::LeaveForPlay(int levelIndex, bool menuShown) {
    GameContext& context = Context();
    context.LevelAnalytic.StartLevel(levelIndex);
    context.LevelCustomer.GrowCustomer.PlayerUnitsGrowFactor = 1.0f;
    HideMenu(menuShown);
}

// The no-ads offer can be up only when the menu was shown.
void MainMenuState::HideMenu(bool menuShown) {
    CanvasScreens& canvas = Context().Canvas;
    canvas.TapToStart->Hide();
    canvas.UpgradeBar->Hide();
    canvas.ShopButton->Hide();
    if (menuShown) canvas.NoAdsButton->Hide();
    canvas.MenuButton->Hide();
}

void MainMenuState::StartLevel(int levelIndex) {
    // Done before the camera moves, so the menu is already hidden and the attempt recorded while
    // the camera returns.
    LeaveForPlay(levelIndex, true);
    GameContext& context = Context();
    MainStateMachine& machine = Machine();
    Camera* camera = CameraOperator::GetCamera();
    // With no camera there is no move whose completion could start play, so GameState is entered
    // directly.
    if (!camera) {
        machine.ToNext<GameState>();
        return;
    }
    // Not tied to this state: the move always ends in play, unless the machine goes first.
    TweenLocalMove(context.Tweens, camera->Owner(), glm::vec3(0.0f), CAMERA_RETURN_SECONDS)
        .SetEase(Ease::OutCubic)
        .SetLink(machine.GetLifetime())
        .OnComplete([&machine] { machine.ToNext<GameState>(); });
}

}  // namespace cf
