#pragma once

namespace cf {

// The device's network state, as the game asks it. This build runs where the platform layer
// has no network query, so the network counts as reachable unless the run was started offline
// (the command line's --offline) or someone sets it otherwise: the composition root, a debug
// switch, a test. One per run, made by the composition root; the windows that ask it hold a
// reference, so it must outlive them.
class NetworkReachability {
public:
    // How the device reaches the internet.
    enum class Reachability {
        NotReachable,
        ReachableViaCarrierDataNetwork,
        ReachableViaLocalAreaNetwork,
    };

    explicit NetworkReachability(bool offline = false) : _offline(offline) {}

    Reachability InternetReachability() const {
        return _offline ? Reachability::NotReachable : Reachability::ReachableViaLocalAreaNetwork;
    }
    bool IsReachable() const { return InternetReachability() != Reachability::NotReachable; }

    void SetOffline(bool offline) { _offline = offline; }

private:
    bool _offline;
};

}  // namespace cf
