#include "game/control/MapCellRaycaster.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/Camera.h"
#include "framework/camera/CameraOperator.h"
#include "game/control/MapCellTrigger.h"
#include "game/map/Level.h"
#include "game/map/LevelBulder.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"

namespace cf {

namespace {

// Hits closer together than this along the ray count as one distance.
constexpr float SAME_DISTANCE = 1e-3f;

struct AreaHit {
    const MapCellTrigger* Trigger = nullptr;
    float Distance = 0.0f;       // along the ray
    float CentreDistance = 0.0f; // from the area's centre to the hit point, on the ground

    bool IsBetterThan(const AreaHit& other) const {
        if (std::abs(Distance - other.Distance) > SAME_DISTANCE) return Distance < other.Distance;
        const bool own = Trigger->Kind() == MapCellTrigger::Area::Own;
        const bool otherOwn = other.Trigger->Kind() == MapCellTrigger::Area::Own;
        if (own != otherOwn) return own;
        return CentreDistance < other.CentreDistance;
    }
};

// Where the ray meets the area's disc (horizontal, at its object's height), if it does.
bool HitDisc(const Ray& ray, const MapCellTrigger& trigger, AreaHit& hit) {
    if (std::abs(ray.Direction.y) < 1e-6f) return false;
    const glm::vec3 centre = trigger.Owner().Position();
    const float distance = (centre.y - ray.Origin.y) / ray.Direction.y;
    if (distance < 0.0f || distance > MapCellRaycaster::MAX_DISTANCE) return false;
    const glm::vec3 point = ray.At(distance);
    const float fromCentre = glm::length(glm::vec2(point.x - centre.x, point.z - centre.z));
    if (fromCentre > trigger.Radius()) return false;
    hit = {&trigger, distance, fromCentre};
    return true;
}

// Every area at or below `object`, answering or not.
template <class Visit>
void ForEachArea(const SceneObject& object, const Visit& visit) {
    if (const auto* trigger = object.GetComponent<MapCellTrigger>()) visit(*trigger);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ForEachArea(object.GetChild(i), visit);
}

}  // namespace

MapCell* MapCellRaycaster::Raycast(glm::vec3 screenPos) const {
    const Level* level = _levelBuilder.CurrentLevel();
    if (!level) return nullptr;
    const Camera* camera = CameraOperator::GetCamera();
    if (!camera) {
        if (!_reportedNoCamera) Log::Error("MapCellRaycaster: there is no main camera; no cell can be hit");
        _reportedNoCamera = true;
        return nullptr;
    }
    const Ray ray = camera->ScreenPointToRay({screenPos.x, screenPos.y});
    AreaHit best;
    bool anyArea = false;
    for (const MapCell* cell : level->CellContainer().Cells()) {
        ForEachArea(cell->Object(), [&](const MapCellTrigger& trigger) {
            anyArea = true;
            AreaHit hit;
            if (!trigger.Answers() || !HitDisc(ray, trigger, hit)) return;
            if (!best.Trigger || hit.IsBetterThan(best)) best = hit;
        });
    }
    if (!anyArea) ReportMissingAreas(*level);
    return best.Trigger ? best.Trigger->Cell() : nullptr;
}

void MapCellRaycaster::ReportMissingAreas(const Level& level) const {
    if (level.CellContainer().Cells().empty() || _reportedLevel.Get() == &level) return;
    _reportedLevel = Handle<const Level>(&level, level.Owner().GetLifetime());
    Log::Errorf("MapCellRaycaster: the cells of level '{}' have no hit areas (is MapCellTriggerBuilder registered "
                "with the level builder?); no cell can be hit",
                level.Template().Name);
}

}  // namespace cf
