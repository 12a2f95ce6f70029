#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"

namespace cf {

class CoinsSpreaderUI;
class GameStorage;
class LevelBulder;
class LevelLoot;

// A loot's payment, once its coins have landed.
struct LootPaid {
    std::string Cell;         // the cell's name
    std::int32_t Coins = 0;   // added to the stored coins
};

// Pays the loot of every level: the larger of the least reward and the loot's share of the
// level's coin reward, added to the stored coins when the coins shown fly in to the counter
// (at once when there is nothing to fly).
//
// Lifetime: one for the game. The level builder, the storage and the spreader must outlive it;
// coins still flying when it goes are not paid.
class LevelLootActivator {
public:
    LevelLootActivator(LevelBulder& levelBuilder, GameStorage& gameStorage, CoinsSpreaderUI* spreader,
                       std::int32_t minReward);
    LevelLootActivator(const LevelLootActivator&) = delete;
    LevelLootActivator& operator=(const LevelLootActivator&) = delete;
    ~LevelLootActivator() { _lifetime.End(); }

    // max(minReward, factor x levelReward truncated toward zero), never past the largest count.
    static std::int32_t Reward(float rewardFactor, std::int32_t levelReward, std::int32_t minReward);

    void ActivateLoot(const LevelLoot& loot);

    Observable<LootPaid> Paid() const { return _paid.AsObservable(); }

private:
    void Pay(const std::string& cell, std::int32_t reward);

    LevelBulder& _levelBuilder;
    GameStorage& _gameStorage;
    CoinsSpreaderUI* _spreader;
    std::int32_t _minReward;
    Subject<LootPaid> _paid;
    Lifetime _lifetime;
};

}  // namespace cf
