/*
 * Guards the calls to injected platform functions, so that an absent function or address ends in a
 * logged warning.
 */
#include "publisher/local/HookCalls.h"

#include "engine/core/Log.h"
#include "publisher/local/PublisherContent.h"

namespace cf {

void RunHook(const std::function<void()>& hook, const char* action) {
    if (hook) {
        hook();
    } else {
        Log::Warningf("Cannot {}: no {} function was given.", action, action);
    }
}

void OpenPage(const std::function<bool(const std::string&)>& openUrl, const std::string& url, const char* page) {
    if (url.empty()) {
        Log::Warningf("The {} page has no address in {}.", page, PublisherContent::FILE_NAME);
        return;
    }
    // Calling an empty std::function throws, so this test must stay ahead of the call below. The
    // caller gets no result; failures show only in the log.
    if (!openUrl) {
        Log::Warningf("Cannot open the {} page {}: no browser function was given.", page, url);
        return;
    }
    if (!openUrl(url)) Log::Warningf("The browser could not open the {} page {}.", page, url);
}

}  // namespace cf
