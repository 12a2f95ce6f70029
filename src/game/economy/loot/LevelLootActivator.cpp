/*
 * Turns an opened loot into stored coins. The reward is settled when the loot opens, from the
 * level current at that moment, and is carried unchanged through the coin flight. Payment waits
 * for the flight to complete, or comes at once when no flight can be shown; both ways end in Pay.
 */
#include "game/economy/loot/LevelLootActivator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Saturating.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraOperator.h"
#include "game/economy/CoinsSpreaderUI.h"
#include "game/economy/loot/LevelLoot.h"
#include "game/flow/GameStorage.h"
#include "game/map/LevelBulder.h"
#include "game/map/MapCellReads.h"

namespace cf {

LevelLootActivator::LevelLootActivator(LevelBulder& levelBuilder, GameStorage& gameStorage,
                                       CoinsSpreaderUI* spreader, std::int32_t minReward)
    : _levelBuilder(levelBuilder), _gameStorage(gameStorage), _spreader(spreader), _minReward(minReward) {}

std::int32_t LevelLootActivator::Reward(float rewardFactor, std::int32_t levelReward, std::int32_t minReward) {
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    // Multiplied in double, since a float holds whole numbers exactly only up to 2^24. With factor
    // 0.25 and level reward 150 the share is 37.5, cut to 37; a minReward of 50 would then win.
    const double share = std::trunc(static_cast<double>(rewardFactor) * static_cast<double>(levelReward));
    // Clamped before the cast, because converting a double beyond the 32-bit range is undefined. A
    // NaN or infinite share counts as 0, leaving minReward to decide.
    const auto paid = static_cast<std::int32_t>(std::clamp(std::isfinite(share) ? share : 0.0, 0.0, largest));
    return std::max(minReward, paid);
}

void LevelLootActivator::ActivateLoot(const LevelLoot& loot) {
    const std::int32_t reward = Reward(loot.RewardFactor(), _levelBuilder.CurrentLevelData().Reward, _minReward);
    // Held as text, so the callback needs neither the loot nor its cell, which may be gone when
    // the coins land.
    const std::string cell = MapCellReads::Name(loot.Cell());
    const Camera* camera = CameraOperator::GetCamera();
    if (!_spreader || !camera || loot.RewardView() <= 0) {
        Pay(cell, reward);
        return;
    }
    const glm::vec2 from(camera->WorldToScreenPoint(loot.OwnerPosition()));
    // The destructor ends this lifetime, so the callback checks the token before it touches
    // `this`.
    const LifetimeToken alive = _lifetime.Token();
    _spreader->Spread(from, loot.RewardView()).OnComplete([this, alive, cell, reward] {
        if (alive.IsAlive()) Pay(cell, reward);
    });
}

void LevelLootActivator::Pay(const std::string& cell, std::int32_t reward) {
    // Stored before the announcement, so a subscriber that reads the coins sees the new total.
    _gameStorage.Coins.SetValue(SaturatingAdd(_gameStorage.Coins.Value(), reward));
    _paid.OnNext(LootPaid{cell, reward});
}

}  // namespace cf
