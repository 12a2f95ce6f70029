/*
 * Queues a gesture as steps and injects them one by one from Update(), spaced by a frame
 * countdown.
 */
#include "app/battle/BotFinger.h"

#include "engine/platform/EventPump.h"

namespace cf {

bool BotFinger::Play(const std::vector<glm::vec2>& points) {
    if (IsBusy() || points.empty()) return false;
    _steps.push_back({Action::Press, points.front()});
    for (std::size_t i = 1; i < points.size(); ++i) _steps.push_back({Action::Move, points[i]});
    _steps.push_back({Action::Release, points.back()});
    // The press goes out on the very next Update().
    _framesToWait = 0;
    return true;
}

void BotFinger::Update() {
    if (_steps.empty()) return;
    if (_framesToWait > 0) {
        --_framesToWait;
        return;
    }
    const Step step = _steps.front();
    _steps.pop_front();
    switch (step.Kind) {
        case Action::Press: _events.InjectPress(step.Position); break;
        case Action::Move: _events.InjectMove(step.Position); break;
        case Action::Release: _events.InjectRelease(step.Position); break;
    }
    // This frame counts as one of the interval: 6 frames means 5 skipped updates, then the next
    // event.
    _framesToWait = FRAMES_BETWEEN_EVENTS - 1;
}

}  // namespace cf
