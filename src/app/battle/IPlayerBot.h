#pragma once

namespace cf {

struct BotBoard;

// A player that is a program. Asked once per frame while the battle runs; it decides how often
// it really thinks, and plays only through the board's finger.
class IPlayerBot {
public:
    virtual ~IPlayerBot() = default;

    virtual void Think(BotBoard& board) = 0;
};

}  // namespace cf
