#pragma once

#include "publisher/local/IAdProvider.h"

namespace cf {

// The "none" provider: no advert is ever ready, so nothing is ever shown.
class NoAdProvider final : public IAdProvider {
public:
    std::string_view Name() const override { return "none"; }
    bool IsReady(const std::string&) const override { return false; }
    bool HasDisplayAds() const override { return false; }
    bool Open(const std::string&, std::function<void(Zl::ADResult)>) override { return false; }
    void Close(const std::string&) override {}
    void Update(double) override {}
    Disposable AttachPresenter(IAdPresenter&) override { return {}; }
};

}  // namespace cf
