#pragma once

namespace cf::Zl {

// The Chinese publisher's pay manager, as far as the game uses it: the publisher's own exit
// dialog and its more-games page. One instance serves the whole run.
class PayManager {
public:
    virtual ~PayManager() = default;

    // Whether the publisher offers its own exit dialog on this channel.
    virtual bool IsSupportExit() const = 0;
    // Opens that dialog.
    virtual void OpenExitGame() = 0;
    // Opens the publisher's page of further games.
    virtual void OpenMoreGame() = 0;
};

}  // namespace cf::Zl
