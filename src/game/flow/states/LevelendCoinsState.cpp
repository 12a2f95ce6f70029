/*
 * Turns the power left in the player's cells into coins. DrainCell starts a cell's visible
 * countdown and coin flight and returns its count immediately, so OnEnter knows the whole reward
 * before anything has drained. One delayed call then pays that sum and passes the result flag to
 * PreResultState.
 */
#include "game/flow/states/LevelendCoinsState.h"

#include "engine/core/Saturating.h"
#include "engine/tween/TweenRunner.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraOperator.h"
#include "game/economy/CoinsSpreaderUI.h"
#include "game/flow/GameStorage.h"
#include "game/flow/states/PreResultState.h"
#include "game/frontend/audio/AudioClipPath.h"
#include "game/frontend/audio/AudioMrg.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/units/MutantUnit.h"

namespace cf {

void LevelendCoinsState::OnEnter() {
    GameContext& context = Context();
    int rewardForUnits = 0;
    if (Level* level = context.LevelBuilder.CurrentLevel()) {
        for (MapCell* cell : level->CellContainer().Cells()) {
            if (cell->IsPlayerCell()) rewardForUnits = SaturatingAdd(rewardForUnits, DrainCell(*cell));
        }
    }
    MainStateMachine& machine = Machine();
    // Copied here because the delayed call must not depend on this state still being current.
    const bool isLevelCompleted = IsLevelCompleted();
    // Not tied to this state: the chain goes on whatever happens meanwhile, unless the machine goes.
    context.Tweens
        .DelayedCall(
            DRAIN_SECONDS,
            [&machine, &context, rewardForUnits, isLevelCompleted] {
                // The balance is read at payment time, so a change made during the wait is kept.
                context.Storage.Coins.SetValue(SaturatingAdd(context.Storage.Coins.Value(), rewardForUnits));
                if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::get_coin, false);
                StartWithData<PreResultState>(machine, isLevelCompleted);
            },
            Clock::Unscaled)
        .SetLink(machine.GetLifetime());
}

int LevelendCoinsState::DrainCell(MapCell& cell) {
    // Growth during the drain would add power beyond the count taken below and leave the stack
    // above zero.
    cell.PauseCount();
    MutantUnit* unit = cell.CurrentUnit().Value();
    const int count = unit ? unit->Power.Value() : 0;
    if (count <= 0) return 0;

    GameContext& context = Context();
    Sequence drain = context.Tweens.CreateSequence();
    for (int j = 0; j < count; ++j) {
        // Spaces the steps evenly from zero: a count of 3 takes one unit at 0, 0.5 and 1.0
        // seconds.
        drain.InsertCallback(DRAIN_SECONDS / static_cast<float>(count) * static_cast<float>(j),
                             [unit] { unit->Power.SetValue(unit->Power.Value() - 1); });
    }
    // The callbacks touch the stack: they stop with it.
    drain.SetLink(unit->Object());

    // Without a camera the coins fly from screen point (0, 0).
    glm::vec2 from{0.0f};
    if (const Camera* camera = CameraOperator::GetCamera()) from = glm::vec2(camera->WorldToScreenPoint(cell.Position()));
    context.Canvas.CoinsSpreader->SpreadQueue(from, count, DRAIN_SECONDS);
    return count;
}

}  // namespace cf
