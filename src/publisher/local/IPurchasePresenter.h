#pragma once

#include <functional>

#include "publisher/PellHub.h"

namespace cf {

// Asks the player on screen whether to buy a product of the simulated store (the window's
// purchase confirmation). The presenter is owned by the window layer; it detaches by disposing
// the handle that LocalStore::AttachPresenter returned, before it is destroyed.
class IPurchasePresenter {
public:
    virtual ~IPurchasePresenter() = default;

    // Shows the confirmation for `product`. Call `answer` once: true to buy, false to cancel;
    // calls after the first, or once detached, are ignored.
    virtual void Confirm(const StoreProduct& product, std::function<void(bool)> answer) = 0;
};

}  // namespace cf
