#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>

#include "game/ai/IRandomSource.h"

namespace cf {

// Draws given by the test, in order; once they run out, every draw is `Fallback`. With a
// constant draw every random pick takes the first candidate (equal draws go to the earlier).
class ScriptedRandom final : public IRandomSource {
public:
    float Fallback = 0.5f;

    void Script(std::initializer_list<float> draws) { _draws.insert(_draws.end(), draws); }
    // Draws made so far.
    std::size_t Drawn() const { return _drawn; }

    float Value() override {
        ++_drawn;
        if (_draws.empty()) return Fallback;
        const float draw = _draws.front();
        _draws.pop_front();
        return draw;
    }

private:
    std::deque<float> _draws;
    std::size_t _drawn = 0;
};

}  // namespace cf
