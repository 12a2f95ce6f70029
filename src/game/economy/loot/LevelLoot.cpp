#include "game/economy/loot/LevelLoot.h"

#include "engine/scene/SceneObject.h"
#include "game/economy/loot/LevelLootActivator.h"
#include "game/economy/loot/LevelLootView.h"
#include "game/map/MapCell.h"

namespace cf {

LevelLoot::LevelLoot(MapCell& cell, float rewardFactor, std::int32_t rewardView, LevelLootView* view,
                     LevelLootActivator* activator)
    : _cell(cell), _rewardFactor(rewardFactor), _rewardView(rewardView), _view(view), _activator(activator) {}

// Captures, not owner changes: the start of the level sets owners too, and only a capture is
// the player finding the loot.
void LevelLoot::OnAttach() {
    _cell.Captured()
        .Subscribe([this](const MapCell::Capture& capture) {
            if (capture.NewOwner == TeamID::Player) OnPlayerCapture();
        })
        .AddTo(Owner().GetLifetime());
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
