#pragma once

#include <functional>
#include <string>

#include "publisher/zl/ADResult.h"

namespace cf {

// Shows the full-screen adverts of the simulated provider on screen (the window's overlay).
// While one is attached, the presenter, not the provider's timer, decides when an advert ends.
// The presenter is owned by the window layer; it detaches by disposing the handle that
// AttachPresenter returned, before it is destroyed.
class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;

    // Shows the advert `name`. Call `finish` once with its outcome when it ends (for example when
    // the player closes it); later calls, and calls after a Dismiss or once detached, are ignored.
    virtual void Present(const std::string& name, std::function<void(Zl::ADResult)> finish) = 0;
    // The advert `name` was closed by the game; stop showing it.
    virtual void Dismiss(const std::string& name) = 0;
};

}  // namespace cf
