#pragma once

#include <functional>
#include <map>
#include <string>

#include "publisher/local/PublisherContent.h"
#include "publisher/zl/CoreManager.h"

namespace cf {

// This build's core manager: the channel named on the command line, the display texts and page
// addresses of content/publisher.json, pages opened through the injected browser function.
class LocalCoreManager final : public Zl::CoreManager {
public:
    LocalCoreManager(std::string channel, const PublisherContent& content,
                     std::function<bool(const std::string&)> openUrl);

    std::string GetChannel() const override { return _channel; }
    std::string getConfigPubkitValue(const std::string& key) const override;
    void OpenPrivacyPolicy() override;
    void OpenUserAgreementByWeb() override;

private:
    std::string _channel;
    std::map<std::string, std::string> _config;
    std::string _privacyPolicyUrl;
    std::string _userAgreementUrl;
    std::function<bool(const std::string&)> _openUrl;
};

}  // namespace cf
