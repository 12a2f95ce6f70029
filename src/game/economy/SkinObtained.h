#pragma once

namespace cf {

// A skin the player has just obtained, and how.
struct SkinObtained {
    enum class Way {
        LevelReward,  // the video of the window after a won level
        Shop,         // the shop's video
    };
    int Id = 0;
    Way How = Way::Shop;
};

inline const char* ToString(SkinObtained::Way way) { return way == SkinObtained::Way::Shop ? "shop" : "level_reward"; }

}  // namespace cf
