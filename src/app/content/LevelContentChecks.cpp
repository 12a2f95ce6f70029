/*
 * Checks a level as a whole for faults that no single field shows: enemy teams without settings,
 * cells that overlap, are covered, can't be reached or are off screen. The checks are independent,
 * run on a template they don't change, and append to one shared list, so their order affects only
 * the order of the report. Levels that would be decided at the start are warned about separately,
 * since they still play.
 */
#include "app/content/LevelContentChecks.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "app/battle/BattleCameraRig.h"
#include "engine/json/JsonFile.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/Camera.h"
#include "engine/json/JsonField.h"
#include "game/ai/EnemySettingsLoader.h"
#include "game/control/ObstacleGeometry.h"
#include "game/map/LevelTemplate.h"
#include "game/map/TeamIDExtensions.h"

namespace cf {

namespace {

// Builds the pointer a problem is reported at; index 3 gives /cells/3.
JsonPointer CellAt(std::size_t index) { return JsonPointer() / "cells" / index; }

// Once per team, at its first cell: the team would sit still all level long.
void CheckEnemySettings(const LevelTemplate& level, std::vector<std::string>& problems) {
    std::set<TeamID> reported;
    for (std::size_t i = 0; i < level.Cells.size(); ++i) {
        const TeamID team = level.Cells[i].Team;
        nlohmann::json ignored;
        // The order matters: a team is put in `reported` only once it is known to be an enemy
        // without an entry. The insert then succeeds for its first cell and fails for later ones,
        // so a team with four such cells is reported once.
        if (!TeamIDExtensions::IsEnemy(team) || level.Enemies.TryGetValue(team, ignored) || !reported.insert(team).second)
            continue;
        problems.push_back(JsonFile::Problem(level.File, CellAt(i) / "team",
                                             TeamIDExtensions::Name(team) + " owns this cell but has no entry in /enemies"));
    }
    for (std::string& problem : EnemySettingsLoader::FromTemplate(level).Problems) problems.push_back(std::move(problem));
}

// Overlapping hit areas would make a press ambiguous and stacks meet on arrival.
void CheckOverlaps(const LevelTemplate& level, std::vector<std::string>& problems) {
    // Pairs each cell with the earlier ones only, so a pair is tested once and reported at the
    // later cell. A cell that overlaps two earlier ones gets two problems.
    for (std::size_t j = 1; j < level.Cells.size(); ++j) {
        const CellTemplate& cell = level.Cells[j];
        for (std::size_t i = 0; i < j; ++i) {
            const CellTemplate& earlier = level.Cells[i];
            // Areas that just touch are allowed: with radii 1 and 1.5, a distance of 2.5 passes
            // and 2.4 is reported.
            if (glm::distance(cell.Position, earlier.Position) >= cell.HitRadius + earlier.HitRadius) continue;
            problems.push_back(JsonFile::Problem(
                level.File, CellAt(j) / "position",
                fmt::format("overlaps cell '{}' ({}): the hit areas must not meet", earlier.Name, CellAt(i).to_string())));
        }
    }
}

// A cell inside an obstacle could be reached by nobody.
void CheckObstacles(const LevelTemplate& level, std::vector<std::string>& problems) {
    for (std::size_t k = 0; k < level.Obstacles.size(); ++k) {
        for (const CellTemplate& cell : level.Cells) {
            // A segment that starts and ends at the centre turns the path test into a point test,
            // so this check and the path check share one idea of what an obstacle covers.
            if (!SegmentHitsObstacle(cell.Position, cell.Position, level.Obstacles[k])) continue;
            problems.push_back(JsonFile::Problem(level.File, JsonPointer() / "obstacles" / k,
                                                 "covers the centre of cell '" + cell.Name + "'"));
        }
    }
}

bool IsPathFree(const LevelTemplate& level, const CellTemplate& from, const CellTemplate& to) {
    return std::none_of(level.Obstacles.begin(), level.Obstacles.end(), [&](const ObstacleTemplate& obstacle) {
        return SegmentHitsObstacle(from.Position, to.Position, obstacle);
    });
}

// Orders and stacks go in straight lines only, so a cell that no chain of free paths links to
// the player's first cell can never be taken, and a level with an enemy there can't be won.
void CheckReachable(const LevelTemplate& level, std::vector<std::string>& problems) {
    const auto start = std::find_if(level.Cells.begin(), level.Cells.end(),
                                    [](const CellTemplate& cell) { return cell.Team == TeamID::Player; });
    // Without a player cell there is no place to start from, and reporting every cell would only
    // be noise; Warnings covers that case.
    if (start == level.Cells.end()) return;
    std::vector<bool> reached(level.Cells.size(), false);
    // Cells reached but not yet looked out from. A cell is marked when it is added, so it enters
    // once and the loop must end.
    std::vector<std::size_t> frontier{static_cast<std::size_t>(start - level.Cells.begin())};
    reached[frontier.front()] = true;
    while (!frontier.empty()) {
        const std::size_t from = frontier.back();
        frontier.pop_back();
        for (std::size_t to = 0; to < level.Cells.size(); ++to) {
            // The owner of a cell plays no part, since a cell on the way can be taken and used as
            // the next start. If the path from A to C is blocked but A to B and B to C are free, C
            // counts as reached.
            if (reached[to] || !IsPathFree(level, level.Cells[from], level.Cells[to])) continue;
            reached[to] = true;
            frontier.push_back(to);
        }
    }
    for (std::size_t i = 0; i < level.Cells.size(); ++i) {
        if (reached[i]) continue;
        problems.push_back(JsonFile::Problem(level.File, CellAt(i),
                                             "'" + level.Cells[i].Name + "' can't be reached from '" + start->Name +
                                                 "' by any chain of free straight paths"));
    }
}

// A cell the camera doesn't show can't be pressed, and if an enemy holds it the level can't be
// won. Seen as the level-loading state places the camera, on the authored portrait screen; the
// whole hit area must be on it.
void CheckVisible(const LevelTemplate& level, const CameraSettings& settings, std::vector<std::string>& problems) {
    // A throwaway scene with just a camera, so the projection is the one the engine computes.
    // Tilt, position and field of view must match what the battle uses, or the check would judge a
    // different picture.
    Scene scene;
    SceneObject& object = scene.CreateObject("camera");
    Camera& camera = object.AddComponent<Camera>();
    camera.FieldOfView = settings.FieldOfView;
    object.SetRotation(glm::angleAxis(glm::radians(BattleCameraRig::TILT_DEGREES), glm::vec3(1.0f, 0.0f, 0.0f)));
    object.SetPosition(level.CameraPosition);
    const glm::vec2 size(camera.ScreenSize());
    for (std::size_t i = 0; i < level.Cells.size(); ++i) {
        const CellTemplate& cell = level.Cells[i];
        // The outermost points of the hit circle along both ground axes stand for the whole
        // circle. A cell at (3, 0) with radius 0.5 is tested at (2.5, 0), (3.5, 0), (3, -0.5) and
        // (3, 0.5).
        for (glm::vec2 edge : {glm::vec2(-1, 0), glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(0, 1)}) {
            const glm::vec2 point = cell.Position + edge * cell.HitRadius;
            // Cell positions are flat, so their y becomes the world's z, at height 0.
            const glm::vec3 screen = camera.WorldToScreenPoint({point.x, 0.0f, point.y});
            // The depth is tested too, because a point behind a perspective camera can still
            // project to coordinates within the screen.
            if (screen.z > 0.0f && screen.x >= 0.0f && screen.x <= size.x && screen.y >= 0.0f && screen.y <= size.y)
                continue;
            problems.push_back(JsonFile::Problem(
                level.File, CellAt(i) / "position",
                fmt::format("'{}' is not all in the camera's view: its hit area reaches {:.0f}, {:.0f} on the {} x {} "
                            "screen (move the cell or /camera)",
                            cell.Name, screen.x, screen.y, size.x, size.y)));
            // One point outside is enough; going on could report the same cell up to four times.
            break;
        }
    }
}

bool AnyCellOf(const LevelTemplate& level, bool (*isTeam)(TeamID)) {
    return std::any_of(level.Cells.begin(), level.Cells.end(), [isTeam](const CellTemplate& cell) { return isTeam(cell.Team); });
}

// Gives the comparison the plain function form that AnyCellOf takes, the same as IsEnemy.
bool IsPlayer(TeamID team) { return team == TeamID::Player; }

}  // namespace

std::vector<std::string> LevelContentChecks::Warnings(const LevelTemplate& level) {
    std::vector<std::string> warnings;
    // At most one warning per level: with neither player nor enemy cells, only the missing player
    // is named.
    if (!AnyCellOf(level, IsPlayer))
        warnings.push_back(JsonFile::Problem(level.File, JsonPointer() / "cells",
                                             "no cell is the Player's: the level is lost the moment play starts"));
    else if (!AnyCellOf(level, TeamIDExtensions::IsEnemy))
        warnings.push_back(JsonFile::Problem(level.File, JsonPointer() / "cells",
                                             "no cell is an enemy's: the level is won the moment play starts"));
    return warnings;
}

std::vector<std::string> LevelContentChecks::Check(const LevelTemplate& level, const CameraSettings& camera) {
    std::vector<std::string> problems;
    CheckVisible(level, camera, problems);
    CheckEnemySettings(level, problems);
    CheckOverlaps(level, problems);
    CheckObstacles(level, problems);
    CheckReachable(level, problems);
    return problems;
}

}  // namespace cf
