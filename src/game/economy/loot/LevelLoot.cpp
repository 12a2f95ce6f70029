#include "game/economy/loot/LevelLoot.h"

#include "game/economy/loot/LevelLootActivator.h"
#include "game/economy/loot/LevelLootView.h"
#include "game/units/BattleEvents.h"

namespace cf {

LevelLoot::LevelLoot(MapCell& cell, const BattleEvents& battle, float rewardFactor, std::int32_t rewardView,
                     LevelLootView* view, LevelLootActivator* activator)
    : _cell(cell), _battle(battle), _rewardFactor(rewardFactor), _rewardView(rewardView), _view(view), _activator(activator) {}

// Captures, not owner changes: the start of the level sets owners too, and only a capture is
// the player finding the loot.
void LevelLoot::OnAttach() {
    _battle.Captured()
        .Subscribe([this](const CellCaptured& capture) {
            if (capture.Cell == &_cell && capture.NewOwner == TeamID::Player) OnPlayerCapture();
        })
        .AddTo(OwnerLifetime());
}

void LevelLoot::OnPlayerCapture() {
    if (_isLooted) return;
    _isLooted = true;
    if (!_view) return;
    _view->Activation([this] { ActivateLoot(); });
}

void LevelLoot::ActivateLoot() {
    if (_activator) _activator->ActivateLoot(*this);
}

}  // namespace cf
