#pragma once

#include <string>

#include "publisher/zl/ADResult.h"

namespace cf::Zl {

// The Chinese publisher's ad manager: opens, closes and answers for named adverts (placements).
// One instance serves the whole run; the game holds a reference. Every call comes from the main
// thread, and every callback arrives on it after the call that caused it.
class AdManager {
public:
    virtual ~AdManager() = default;

    // Opens the advert `name`; `callback` (may be empty) gets its outcome once: NotReady when
    // there was none to show, otherwise Success or Failed when it ends.
    virtual void OpenAd(const std::string& name, AdCallback callback) = 0;
    // Closes the advert `name` if it is open (the banner, a native advert, or a full-screen one,
    // which then reports Failed).
    virtual void CloseAd(const std::string& name) = 0;
    // Whether an advert `name` could be opened now.
    virtual bool IsAdReady(const std::string& name) const = 0;
    // Whether the back end lets the interstitial `name` open at the 1-based level number `level`.
    virtual bool IsAdBeOpenInLevel(const std::string& name, int level) const = 0;
    // Shows the native advert `name` inside `rect` if one is available now; otherwise the frame
    // stays empty.
    virtual void OpenYsAd(const ScreenRect& rect, const std::string& name) = 0;
    // Shows the native advert `name` inside `rect` as soon as one is available.
    virtual void OpenYsAdWhenReady(const ScreenRect& rect, const std::string& name) = 0;
};

}  // namespace cf::Zl
