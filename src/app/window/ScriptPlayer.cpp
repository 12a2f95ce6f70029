/*
 * Plays a list of commands as injected input, advanced by frame time. Update runs commands through
 * Step until one needs another frame or has used this one up; Step leaves drags to StepDrag, which
 * finds its points with AlongPath. The flags and the elapsed time belong to the current command
 * and are reset together when it ends.
 */
#include "app/window/ScriptPlayer.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/platform/EventPump.h"

namespace cf {

ScriptPlayer::ScriptPlayer(AutomationScript script, ScriptTargets targets)
    : _script(std::move(script)), _targets(std::move(targets)) {}

void ScriptPlayer::Update(double unscaledDelta) {
    while (!Finished()) {
        const Progress progress = Step(_script.Commands[_next], unscaledDelta);
        if (progress == Progress::Running) return;
        ++_next;
        _started = false;
        _releasing = false;
        // Time left over is not carried on: a 0.10 s wait that ends at 0.12 s leaves the next
        // command starting from zero.
        _elapsed = 0.0;
        if (progress == Progress::DoneFrame) return;
    }
}

ScriptPlayer::Progress ScriptPlayer::Step(const ScriptCommand& command, double delta) {
    // A command's first frame is its start; time counts from the frame after.
    const bool first = !std::exchange(_started, true);
    if (!first) _elapsed += delta;
    switch (command.Type) {
        case ScriptCommand::Kind::Wait:
            // A hair of slack so that sums of frame steps reach round durations.
            return _elapsed + 1e-9 >= command.Seconds ? Progress::Done : Progress::Running;
        case ScriptCommand::Kind::Tap:
            if (first) {
                _targets.Events.InjectPress(command.Points.front());
                return Progress::Running;
            }
            _targets.Events.InjectRelease(command.Points.front());
            return Progress::DoneFrame;
        case ScriptCommand::Kind::Drag:
            return StepDrag(command, first);
        case ScriptCommand::Kind::Key:
            _targets.Events.InjectKey(command.Text);
            return Progress::Done;
        case ScriptCommand::Kind::Screenshot:
            if (_targets.Screenshot) _targets.Screenshot(command.Text);
            return Progress::DoneFrame;
        case ScriptCommand::Kind::Quit:
            if (_targets.Quit) _targets.Quit();
            // Update adds one after this, which puts the index at the end, so commands after Quit
            // are skipped.
            _next = _script.Commands.size() - 1;
            return Progress::DoneFrame;
    }
    return Progress::Done;
}

ScriptPlayer::Progress ScriptPlayer::StepDrag(const ScriptCommand& command, bool first) {
    if (first) {
        _targets.Events.InjectPress(command.Points.front());
        return Progress::Running;
    }
    if (_releasing) {
        _targets.Events.InjectRelease(command.Points.back());
        return Progress::DoneFrame;
    }
    // For a 1 s drag with frames of 0.4 s the moves go to 0.4, 0.8 and 1.0, the last capped from
    // 1.2; the release follows a frame later.
    const double fraction = std::min(1.0, _elapsed / command.Seconds);
    _targets.Events.InjectMove(AlongPath(command, fraction));
    _releasing = fraction >= 1.0;
    return Progress::Running;
}

// The point `fraction` of the way along the drag's polyline, by length.
glm::vec2 ScriptPlayer::AlongPath(const ScriptCommand& command, double fraction) {
    const std::vector<glm::vec2>& points = command.Points;
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    float remaining = static_cast<float>(fraction) * total;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        // Legs of 30 and 10 at fraction 0.875 give 35: the first leg takes 30, and 5 of 10 is
        // halfway along the second. The length check avoids dividing by zero on repeated points.
        if (remaining <= length && length > 0.0f) return glm::mix(points[i - 1], points[i], remaining / length);
        remaining -= length;
    }
    // Reached when rounding leaves a remainder past the last leg, or when the points all coincide.
    return points.back();
}

}  // namespace cf
