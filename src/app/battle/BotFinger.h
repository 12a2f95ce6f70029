#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include <glm/vec2.hpp>

namespace cf {

class EventPump;

// A bot's finger on the screen: plays one gesture at a time as pointer events injected into
// the platform's event pump, one event every few frames as a person's finger would, so the
// game sees the same press, drag and release it gets from a person.
//
// Lifetime: the event pump must outlive it. Update() once per frame, before the next poll.
class BotFinger {
public:
    static constexpr int FRAMES_BETWEEN_EVENTS = 6;  // 100 ms at the fixed step

    explicit BotFinger(EventPump& events) : _events(events) {}

    // Press at the first point, move through the others in order, release at the last (screen
    // pixels). False, and nothing played, while a gesture is still playing or without points.
    bool Play(const std::vector<glm::vec2>& points);
    bool IsBusy() const { return !_steps.empty(); }

    // Injects the next event when it is due.
    void Update();

private:
    enum class Action { Press, Move, Release };
    struct Step {
        Action Kind;
        glm::vec2 Position;
    };

    EventPump& _events;
    std::deque<Step> _steps;
    int _framesToWait = 0;
};

}  // namespace cf
