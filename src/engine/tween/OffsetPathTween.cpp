/*
 * Plays an offset path on the shared tween timeline. Startup stores the applier that _begin
 * returns, and each Render looks up the offset for the pass time and hands it to that applier.
 */
#include "engine/tween/OffsetPathTween.h"

#include <algorithm>

#include "engine/tween/ValueTween.h"

namespace cf::detail {

OffsetPathTween::OffsetPathTween(TweenRunner& runner, std::function<OffsetApplier()> begin, OffsetPath path,
                                 double duration)
    : TweenCore(runner, duration, Ease::OutQuad), _begin(std::move(begin)), _path(std::move(path)) {}

void OffsetPathTween::Render(double content, bool) {
    if (_apply) _apply(OffsetAt(content));
}

glm::vec3 OffsetPathTween::OffsetAt(double time) const {
    const auto& ends = _path.ends;
    // Finds the first end later than `time`, so a time exactly on an end belongs to the next
    // segment. With ends 0.1, 0.3, 0.6, 1.0 and time 0.2, index is 1 and along is 0.5.
    const auto next = std::upper_bound(ends.begin(), ends.end(), time);
    if (next == ends.end()) return _path.points.empty() ? glm::vec3(0.0f) : _path.points.back();
    const auto index = static_cast<std::size_t>(next - ends.begin());
    const double segmentStart = index == 0 ? 0.0 : ends[index - 1];
    const double length = ends[index] - segmentStart;
    const double along = length > 0.0 ? (time - segmentStart) / length : 1.0;
    const glm::vec3 from = index == 0 ? glm::vec3(0.0f) : _path.points[index - 1];
    return Interpolate(from, _path.points[index], EaseValue(GetEase(), static_cast<float>(along)));
}

}  // namespace cf::detail
