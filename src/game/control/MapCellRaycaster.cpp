/*
 * Picks a cell by pure geometry: a screen point becomes a ray, and the ray is tested against the
 * hit areas found in the object tree below each cell of the current level. Each area yields at
 * most one AreaHit, its nearest, and a running best is replaced whenever IsBetterThan prefers the
 * new one. The winning trigger then names the cell. Nothing is cached between casts except what
 * was already reported to the log, so moved, resized or disabled areas count from the next cast
 * on.
 */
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
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"

namespace cf {

namespace {

// Hits closer together than this along the ray count as one distance.
constexpr float SAME_DISTANCE = 1e-3f;

// One meeting of the ray with an area. A null Trigger means no hit yet, so IsBetterThan may be
// called only when both sides have one.
struct AreaHit {
    const MapCellTrigger* Trigger = nullptr;
    float Distance = 0.0f;       // along the ray
    float CentreDistance = 0.0f; // from the area's centre to the hit point, on the ground

    // Compares distance, then kind, then closeness to the centre. With hits at 20.0 and 20.0004
    // the gap is under SAME_DISTANCE, so an Own area wins over an Enlarged one even if it is the
    // farther; at 20.0 and 19.5 the second wins whatever its kind.
    bool IsBetterThan(const AreaHit& other) const {
        if (std::abs(Distance - other.Distance) > SAME_DISTANCE) return Distance < other.Distance;
        const bool own = Trigger->Kind() == MapCellTrigger::Area::Own;
        const bool otherOwn = other.Trigger->Kind() == MapCellTrigger::Area::Own;
        if (own != otherOwn) return own;
        return CentreDistance < other.CentreDistance;
    }
};

float FromAxis(const glm::vec3& point, const glm::vec3& centre) {
    return glm::length(glm::vec2(point.x - centre.x, point.z - centre.z));
}

// Where the ray meets the horizontal disc at `height` above the area's centre, if it does.
bool HitDisc(const Ray& ray, const MapCellTrigger& trigger, float height, AreaHit& hit) {
    // A ray almost level with the ground would divide by nearly zero below, so it counts as
    // missing the disc.
    if (std::abs(ray.Direction.y) < 1e-6f) return false;
    const glm::vec3 centre = trigger.Owner().Position();
    // Solves Origin.y + t * Direction.y = plane height for t. From y = 10 with Direction.y = -0.5,
    // a disc at height 2 is met at (2 - 10) / -0.5 = 16. A negative result lies behind the origin.
    const float distance = (centre.y + height - ray.Origin.y) / ray.Direction.y;
    if (distance < 0.0f || distance > MapCellRaycaster::MAX_DISTANCE) return false;
    const float fromCentre = FromAxis(ray.At(distance), centre);
    if (fromCentre > trigger.Radius()) return false;
    hit = {&trigger, distance, fromCentre};
    return true;
}

// Where the ray first goes into the column's side, between the disc and the column's top.
bool HitSide(const Ray& ray, const MapCellTrigger& trigger, float height, AreaHit& hit) {
    const glm::vec3 centre = trigger.Owner().Position();
    const glm::vec2 origin(ray.Origin.x - centre.x, ray.Origin.z - centre.z);
    const glm::vec2 direction(ray.Direction.x, ray.Direction.z);
    const float a = glm::dot(direction, direction);
    // A ray going straight up or down never crosses the side, and the quadratic would divide by
    // zero; the two discs decide for it.
    if (a < 1e-12f) return false;
    const float b = 2.0f * glm::dot(origin, direction);
    const float c = glm::dot(origin, origin) - trigger.Radius() * trigger.Radius();
    // Solves |origin + t * direction|² = radius² in the ground plane. From (-5, 0) along (1, 0)
    // with radius 1: a = 1, b = -10, c = 24, discriminant 4, so the smaller root is (10 - 2) / 2 =
    // 4, where the ray enters; the larger, 6, is where it leaves.
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) return false;
    const float distance = (-b - std::sqrt(discriminant)) / (2.0f * a);
    if (distance < 0.0f || distance > MapCellRaycaster::MAX_DISTANCE) return false;
    // The circle test treats the column as endless, so the hit point's height has to be checked
    // separately against its foot and top.
    const float up = ray.At(distance).y - centre.y;
    if (up < 0.0f || up > height) return false;
    hit = {&trigger, distance, trigger.Radius()};
    return true;
}

// The nearest place where the ray meets the area: its disc, or with a column, the column's
// top or side first.
bool HitArea(const Ray& ray, const MapCellTrigger& trigger, AreaHit& hit) {
    const float height = trigger.Height();
    if (height <= 0.0f) return HitDisc(ray, trigger, 0.0f, hit);
    bool found = false;
    AreaHit candidate;
    // Tries the top, the side and the foot, and keeps the smallest distance. The foot matters when
    // the ray starts inside the column: the side's entry point is then behind the origin, but the
    // ground below can still be hit.
    for (int part = 0; part < 3; ++part) {
        const bool met = part == 0 ? HitDisc(ray, trigger, height, candidate)
                         : part == 1 ? HitSide(ray, trigger, height, candidate)
                                     : HitDisc(ray, trigger, 0.0f, candidate);
        if (met && (!found || candidate.Distance < hit.Distance)) {
            hit = candidate;
            found = true;
        }
    }
    return found;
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
        // The flag is never cleared, so a missing camera is logged once per raycaster, not at
        // every cast.
        if (!_reportedNoCamera) Log::Error("MapCellRaycaster: there is no main camera; no cell can be hit");
        _reportedNoCamera = true;
        return nullptr;
    }
    const Ray ray = camera->ScreenPointToRay({screenPos.x, screenPos.y});
    AreaHit best;
    bool anyArea = false;
    for (const MapCell* cell : level->CellContainer().Cells()) {
        ForEachArea(MapCellReads::Object(*cell), [&](const MapCellTrigger& trigger) {
            // Set before the Answers() test, so a level whose areas are all switched off is not
            // reported as having none.
            anyArea = true;
            AreaHit hit;
            if (!trigger.Answers() || !HitArea(ray, trigger, hit)) return;
            if (!best.Trigger || hit.IsBetterThan(best)) best = hit;
        });
    }
    if (!anyArea) ReportMissingAreas(*level);
    return best.Trigger ? best.Trigger->Cell() : nullptr;
}

void MapCellRaycaster::ReportMissingAreas(const Level& level) const {
    // The handle resolves to null once the reported level has ended, so a later level that happens
    // to get the same address still gets its own report. A level without cells has nothing to
    // report.
    if (level.CellContainer().Cells().empty() || _reportedLevel.Get() == &level) return;
    _reportedLevel = Handle<const Level>(&level, level.Owner().GetLifetime());
    Log::Errorf("MapCellRaycaster: the cells of level '{}' have no hit areas (is MapCellTriggerBuilder registered "
                "with the level builder?); no cell can be hit",
                level.Template().Name);
}

}  // namespace cf
