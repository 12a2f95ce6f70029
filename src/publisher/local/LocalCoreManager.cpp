/*
 * Answers configuration lookups from a copy of the content's table and opens the two legal pages
 * through the shared page helper, which does the reporting.
 */
#include "publisher/local/LocalCoreManager.h"

#include "engine/core/Log.h"
#include "publisher/local/HookCalls.h"

namespace cf {

LocalCoreManager::LocalCoreManager(std::string channel, const PublisherContent& content,
                                   std::function<bool(const std::string&)> openUrl)
    : _channel(std::move(channel)),
      _config(content.Config),
      _privacyPolicyUrl(content.PrivacyPolicyUrl),
      _userAgreementUrl(content.UserAgreementUrl),
      _openUrl(std::move(openUrl)) {}

std::string LocalCoreManager::getConfigPubkitValue(const std::string& key) const {
    const auto it = _config.find(key);
    // A key that is present with an empty text is returned without a warning; only a missing key
    // is logged, and the caller sees an empty string in both cases.
    if (it != _config.end()) return it->second;
    Log::Warningf("Publisher configuration has no value for \"{}\" in {}.", key, PublisherContent::FILE_NAME);
    return {};
}

void LocalCoreManager::OpenPrivacyPolicy() {
    OpenPage(_openUrl, _privacyPolicyUrl, "privacy policy");
}

void LocalCoreManager::OpenUserAgreementByWeb() {
    OpenPage(_openUrl, _userAgreementUrl, "user agreement");
}

}  // namespace cf
