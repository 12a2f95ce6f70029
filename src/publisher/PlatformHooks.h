#pragma once

#include <functional>
#include <string>

namespace cf {

// What the publisher services need from the platform, injected by the composition root so this
// module does not depend on it. A missing hook is reported when it would be used.
struct PlatformHooks {
    std::function<bool(const std::string&)> OpenUrl;  // opens an address in the browser; false on failure
    std::function<void()> Quit;                       // ends the application
    std::function<void()> Vibrate;                    // one short vibration
};

}  // namespace cf
