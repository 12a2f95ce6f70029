#pragma once

#include <functional>

namespace cf {

// The offer to buy the removal of adverts, as the no-network window opens it: `callback(true)`
// once when the purchase is (or already was) made, `callback(false)` once when the player
// cancels. Implemented by the no-ads window; it must outlive the windows that open it.
class INoadsWindow {
public:
    virtual ~INoadsWindow() = default;

    virtual void Show(std::function<void(bool)> callback) = 0;
};

}  // namespace cf
