#pragma once

#include <string>

namespace cf::Zl {

// The Chinese publisher's core manager: the store channel of this build, the publisher's display
// texts and its legal pages. One instance serves the whole run.
class CoreManager {
public:
    virtual ~CoreManager() = default;

    // The store channel name ("vivo", "oppo", "common", ...), compared exactly by the game.
    virtual std::string GetChannel() const = 0;
    // Display text for a configuration key ("QQ", "Email"); the empty text for an unknown key.
    virtual std::string getConfigPubkitValue(const std::string& key) const = 0;
    // Open the privacy policy / the user agreement in the user's browser.
    virtual void OpenPrivacyPolicy() = 0;
    virtual void OpenUserAgreementByWeb() = 0;
};

}  // namespace cf::Zl
