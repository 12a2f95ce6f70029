#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Disposable.h"
#include "publisher/local/IAdPresenter.h"
#include "publisher/zl/ADResult.h"

namespace cf {

// Where this build's adverts come from ("none" or "simulated"). Shared by both publishers'
// facades; owned by the publisher services. The provider reads no clock: Update() is called once
// per frame with the frame's real (unscaled) seconds, and outcomes are delivered from there.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual std::string_view Name() const = 0;

    // Whether a full-screen advert `name` could be opened now.
    virtual bool IsReady(const std::string& name) const = 0;
    // Whether banners and native adverts are shown.
    virtual bool HasDisplayAds() const = 0;
    // Opens the full-screen advert `name`. Returns false, and never calls `onClosed`, when none
    // could be opened; otherwise `onClosed` gets the outcome once, from a later Update.
    virtual bool Open(const std::string& name, std::function<void(Zl::ADResult)> onClosed) = 0;
    // Ends the open advert `name` early; it reports Failed.
    virtual void Close(const std::string& name) = 0;
    virtual void Update(double unscaledDeltaSeconds) = 0;
    // Attaches the overlay that shows adverts (replacing any other) until the handle is disposed.
    virtual Disposable AttachPresenter(IAdPresenter& presenter) = 0;
};

}  // namespace cf
