#pragma once

namespace cf {

class INoadsWindow;
class NetworkReachability;
class NetworkReachabilityWindowUI;
class SceneObject;
struct HudDependencies;

// Builds the no-network window over the whole screen, inactive until it must block: a dimmed
// backdrop that takes every press, and a panel with its title, a crossed-out signal, the
// message, "try again" and, when there is a no-ads offer, "remove ads".
class NetworkReachabilityWindowBuilder {
public:
    NetworkReachabilityWindowBuilder() = delete;

    // The network state and the no-ads offer (null: none, and no button for it) must outlive
    // the window.
    static NetworkReachabilityWindowUI& Build(SceneObject& layer, const HudDependencies& dependencies,
                                              const NetworkReachability& network, INoadsWindow* noadsWindow);
};

}  // namespace cf
