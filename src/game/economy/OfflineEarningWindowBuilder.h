#pragma once

namespace cf {

class CoinsSpreaderUI;
class OfflineEarningWindowUI;
class SceneObject;
struct EconomyDependencies;

// Builds the offline-earnings window on `layer`, closed: the dimming and a window body with the
// title ribbon, the message, the hours away, a heap of coins in god rays, the amount, the
// multiplier bar and the plain collect button.
class OfflineEarningWindowBuilder {
public:
    OfflineEarningWindowBuilder() = delete;

    static OfflineEarningWindowUI& Build(SceneObject& layer, CoinsSpreaderUI& coins, const EconomyDependencies& d);
};

}  // namespace cf
