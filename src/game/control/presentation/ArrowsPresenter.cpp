/*
 * Turns the running selection into placed arrows. Subscriptions to each listened selection set or
 * clear _running, and Refresh then reads that selection anew, finds one common target point and
 * points an arrow at it from each path's cell. Arrows are hidden and placed again on each refresh,
 * so none stays behind from an attacker that has left the order.
 */
#include "game/control/presentation/ArrowsPresenter.h"

#include <optional>

#include <glm/geometric.hpp>

#include "game/control/SelectionData.h"
#include "game/flow/DVR.h"
#include "game/map/MapCellReads.h"

namespace cf {

ArrowsPresenter::ArrowsPresenter(ArrowsSettings settings)
    : _settings(settings),
      _arrowsContainer(settings.ArrowsCapacity, settings.TopArrowRadius, settings.AlphaDistance, settings.MaxAlpha),
      _arrowsPlane(settings.PlaneHeight) {}

bool ArrowsPresenter::SnapArrows() { return DVR::ARROW_SNAPPING; }

void ArrowsPresenter::ListenFor(const SelectionData& data) {
    const SelectionData* source = &data;
    // The property replays its value on subscription, so a selection already under way is followed
    // at once.
    _subscriptions.Add(data.IsSelection.Subscribe([this, source](const bool& selecting) {
        if (selecting)
            SelectionStarted(*source);
        else
            SelectionEnded(*source);
    }));
}

void ArrowsPresenter::StopListening() {
    _subscriptions.Clear();
    _running = nullptr;
    _arrowsContainer.HideAll();
}

void ArrowsPresenter::SelectionStarted(const SelectionData& data) { _running = &data; }

void ArrowsPresenter::SelectionEnded(const SelectionData& data) {
    // Another selection's end must not stop the one being followed; its arrows are hidden too, but
    // the next Refresh places them again.
    if (_running == &data) _running = nullptr;
    _arrowsContainer.HideAll();
}

std::pair<glm::vec3, glm::vec3> ArrowsPresenter::CalculateArrowPoints(const glm::vec3& from, const glm::vec3& to) const {
    // The two points must differ, or there is no direction to normalize; Refresh skips such pairs
    // beforehand.
    const glm::vec3 d = glm::normalize(to - from);
    return {from + d * _settings.ArrowStartOffset, to - d * _settings.ArrowEndOffset};
}

void ArrowsPresenter::Refresh(const Camera& camera) {
    const SelectionData* data = _running;
    if (!data || !data->IsSelection.Value()) return;
    std::optional<glm::vec3> target;
    MapCell* targetCell = data->Target.Value();
    if (targetCell && SnapArrows()) {
        target = _arrowsPlane.ProjectOn(MapCellReads::Position(*targetCell));
    } else {
        const glm::vec3 screen = data->ScreenPos.Value();
        target = _arrowsPlane.RaycastScreenPoint(camera, {screen.x, screen.y});
    }
    _arrowsContainer.HideAll();
    // A finger above the horizon points at no ground.
    if (!target) return;
    int index = 0;
    for (const MapCellPathData& path : data->GetCellPathes()) {
        CellArrow& arrow = _arrowsContainer.GetArrow(index++);
        arrow.SetValid(path.IsValid);
        const glm::vec3 start = _arrowsPlane.ProjectOn(MapCellReads::Position(*path.Cell));
        // Too close for both offsets, the ends would meet or swap, so the arrow stays hidden. With
        // the default 0.85 + 0.55 = 1.4, a distance of 3 leaves an arrow 1.6 long.
        if (glm::distance(start, *target) <= _settings.ArrowStartOffset + _settings.ArrowEndOffset) continue;
        const auto [from, to] = CalculateArrowPoints(start, *target);
        arrow.PointFromTo(from, to);
    }
}

}  // namespace cf
