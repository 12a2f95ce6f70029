#pragma once

#include <functional>
#include <string>

#include "publisher/zl/PayManager.h"

namespace cf {

// This build's pay manager: there is no publisher exit dialog (the game shows its own), and the
// more-games page opens in the browser.
class LocalPayManager final : public Zl::PayManager {
public:
    LocalPayManager(std::string moreGamesUrl, std::function<bool(const std::string&)> openUrl,
                    std::function<void()> quit);

    bool IsSupportExit() const override { return false; }
    // Without a publisher dialog to ask, the request to leave is granted at once.
    void OpenExitGame() override;
    void OpenMoreGame() override;

private:
    std::string _moreGamesUrl;
    std::function<bool(const std::string&)> _openUrl;
    std::function<void()> _quit;
};

}  // namespace cf
