#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "app/window/AutomationScript.h"

namespace cf {

class EventPump;

// What a script's commands act on; the pump and both functions outlive the player.
struct ScriptTargets {
    EventPump& Events;                                    // presses, moves, releases and keys are injected here
    std::function<void(const std::string&)> Screenshot;   // saves the next drawn frame to the path
    std::function<void()> Quit;                           // ends the run
};

// Plays an automation script through the real input path, on real time: Update() once per
// frame from a per-frame callback with the frame's unscaled seconds, so a script goes on while
// game time stands still. Injected events are read by the next frame's poll; a gesture makes
// one step a frame (press, moves, release), and one tap, drag or screenshot ends the frame's turn.
class ScriptPlayer {
public:
    ScriptPlayer(AutomationScript script, ScriptTargets targets);

    void Update(double unscaledDelta);
    bool Finished() const { return _next >= _script.Commands.size(); }

private:
    enum class Progress {
        Running,   // the command goes on in the next frame
        Done,      // finished; the next command may start in this frame
        DoneFrame, // finished, and it used this frame's input
    };

    Progress Step(const ScriptCommand& command, double delta);
    Progress StepDrag(const ScriptCommand& command, bool first);
    static glm::vec2 AlongPath(const ScriptCommand& command, double fraction);

    AutomationScript _script;
    ScriptTargets _targets;
    std::size_t _next = 0;
    bool _started = false;    // the current command has had its first frame
    bool _releasing = false;  // the gesture reached its end; the release is due
    double _elapsed = 0.0;    // real seconds into the current command
};

}  // namespace cf
