#include "game/flow/states/LoadLevelState.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"
#include "framework/camera/CameraConstantWidth.h"
#include "framework/camera/CameraOperator.h"
#include "game/ads/PellAds.h"
#include "game/bonuses/BonusExecutor.h"
#include "game/flow/states/NetworkReachabilityState.h"
#include "game/frontend/hud/ConfettiVFX.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/map/LevelViewBounds.h"
#include "game/units/LevelCustomer.h"
#include "game/units/presentation/UnitsBalanceBarUI.h"

namespace cf {

void LoadLevelState::OnEnter() {
    GameContext& context = Context();
    Level* level = context.LevelBuilder.BuildLevel();
    if (!level) {
        // The builder has said which template is missing; without a level there is nothing to play.
        Log::Error("LoadLevelState: no level could be built; the game stops here");
        return;
    }
    level->Init(context.LevelCustomer.GrowthSpeedCustomer());
    CameraOperator::MoveTo(level->CameraPositon(),
                           glm::angleAxis(glm::radians(CAMERA_TILT_DEGREES), glm::vec3(1.0f, 0.0f, 0.0f)));
    // Screens wider than the authored framing's would crop the map; they are fitted to it.
    if (CameraConstantWidth* framing = CameraOperator::GetCameraConstantWidth())
        framing->FitInView(LevelViewBounds::Of(*level));
    context.LevelCustomer.RecalculateUnitsPower(*level);
    if (BonusExecutor* bonuses = context.Ads.BonusExecutor()) bonuses->LevelBonusesChanged(level->LevelBonuses());
    context.Confetti.Hide();
    context.Canvas.BalanceBar->SetupFor(*level);
    Machine().ToNext<NetworkReachabilityState>();
}

}  // namespace cf
