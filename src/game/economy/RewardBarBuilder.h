#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace cf {

class SceneObject;
class WinscreenAdRewardUI;
struct EconomyDependencies;

// Builds the rewarded multiplier bar shared by the win screen and the offline-earnings window:
// the coloured scale of multipliers with the swinging pointer over it, and under it the advert
// button with its caption (`captionKey`), the video sign, a coin and the price.
class RewardBarBuilder {
public:
    static constexpr float WIDTH = 600.0f;
    static constexpr float HEIGHT = 270.0f;

    RewardBarBuilder() = delete;

    // The bar centred `position` from the middle of `parent`.
    static WinscreenAdRewardUI& Build(SceneObject& parent, glm::vec2 position, const std::string& captionKey,
                                      const EconomyDependencies& d);
};

}  // namespace cf
