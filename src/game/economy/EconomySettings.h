#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "game/ads/ProductIDs.h"
#include "game/economy/WinscreenMapData.h"
#include "game/frontend/hud/LoadingCurve.h"

namespace cf {

// The authored values of the level-end screens (content/economy.json). The defaults are the
// shipped values, used for anything the file leaves out or gets wrong.

// The multiplier bar of the win screen and the offline-earnings window: a scale of equal
// slices from left to right and a pointer sweeping over it, back and forth.
struct RewardBarSettings {
    std::vector<int> Multipliers{2, 3, 5, 3, 2};  // the scale, left to right
    float MoveDuration = 1.0f;                    // real seconds of one sweep across
    // The sweep's linear phase (0..1) -> the pointer's place on the scale (0..1). Steep parts
    // race over their slices, flat parts linger.
    LoadingCurve MoveCurve{{{0.0f, 0.0f}, {0.45f, 0.4f}, {0.55f, 0.6f}, {1.0f, 1.0f}}};
};

struct CoinsSpreaderSettings {
    float SpreadRadius = 0.14f;       // how far coins scatter, as a fraction of the canvas width
    float MoveDurationFactor = 1.4f;  // canvas heights a coin flies per second to the counter
};

struct RestartMenuSettings {
    float PopDuration = 0.35f;  // real seconds of the menu's panel popping in
};

struct SkipSettings {
    float ShowDelay = 15.0f;  // game seconds from Show to the skip button appearing
};

struct ShopSettings {
    float SkinChangeDuration = 1.5f;  // real seconds each growth look of the preview shows
};

// Loot on the map: the least a loot pays, and how each kind of loot opens (the times of the
// openings are fixed; these are their sizes).
struct LootSettings {
    std::int32_t MinReward = 10;  // coins
    struct Chest {
        float JumpPower = 0.8f;                        // world units of the hop
        glm::vec3 ShakeStrength{0.0f, 30.0f, 20.0f};   // degrees about each axis
        int ShakeCount = 12;                           // shakes a second
    } ChestLook;
    struct Pouch {
        float JumpPower = 0.6f;
        glm::vec3 CompressedScale{1.25f, 0.7f, 1.25f};
        glm::vec3 UncompressedScale{0.9f, 1.2f, 0.9f};
    } PouchLook;
    struct Coin {
        float Scale = 0.5f;  // the swell, a share of its size
    } CoinLook;
};

// The purchase that removes the adverts.
struct NoAdsSettings {
    ProductIDs Product{"com.cellfront.noads", "com.cellfront.noads"};
    int MenuButtonFromLevel = 3;  // the first level index at which the menu's offer may show
    static constexpr int MAX_LEVEL = 1'000'000;
};

struct EconomySettings {
    RewardBarSettings RewardBar;
    CoinsSpreaderSettings CoinsSpreader;
    // The progress map's pictures, one per level index; the last serves every later level.
    std::vector<WinscreenMapData> WinscreenMap{WinscreenMapData{}};
    RestartMenuSettings RestartMenu;
    SkipSettings Skip;
    ShopSettings Shop;
    LootSettings Loot;
    NoAdsSettings NoAds;
};

}  // namespace cf
