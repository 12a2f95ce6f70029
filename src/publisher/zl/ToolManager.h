#pragma once

namespace cf::Zl {

// The Chinese publisher's device tools. One instance serves the whole run.
class ToolManager {
public:
    virtual ~ToolManager() = default;

    // Quits the application.
    virtual void ApplicationExit() = 0;
    // Vibrates the phone once, briefly. The game asks only while its vibration switch is on.
    virtual void ShockPhone() = 0;
};

}  // namespace cf::Zl
