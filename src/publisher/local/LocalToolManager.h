#pragma once

#include <functional>

#include "publisher/zl/ToolManager.h"

namespace cf {

// This build's device tools: quitting and vibrating through the injected platform functions.
class LocalToolManager final : public Zl::ToolManager {
public:
    LocalToolManager(std::function<void()> quit, std::function<void()> vibrate)
        : _quit(std::move(quit)), _vibrate(std::move(vibrate)) {}

    void ApplicationExit() override;
    void ShockPhone() override;

private:
    std::function<void()> _quit;
    std::function<void()> _vibrate;
};

}  // namespace cf
