#pragma once

#include <functional>
#include <string>

namespace cf {

// Runs an injected platform function, reporting when none was given; `action` names it in the
// message ("quit", "vibrate").
void RunHook(const std::function<void()>& hook, const char* action);

// Opens `url` with `openUrl`, reporting a missing address, a missing function or a failure;
// `page` names the page in messages.
void OpenPage(const std::function<bool(const std::string&)>& openUrl, const std::string& url, const char* page);

}  // namespace cf
