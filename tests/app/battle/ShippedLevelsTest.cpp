/*
 * Loads the content that ships with the game and checks its level templates without playing them.
 * One test projects the cells of each level through a camera set up like the battle's; the other
 * looks at how the number of enemies and obstacles grows. Both take their levels from
 * ShippedLevels, so a change to the level files alone can make them fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "app/ContentFixtures.h"
#include "app/battle/BattleCameraRig.h"
#include "app/content/GameContentLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/Camera.h"
#include "game/map/LevelTemplate.h"
#include "game/map/TeamIDExtensions.h"

namespace cf {
namespace {

// The levels of the storage in use, in play order.
std::vector<std::shared_ptr<const LevelTemplate>> ShippedLevels() {
    // Static, so the content is loaded once and both tests share the result.
    static const GameContentLoad load = GameContentLoader::Load(testing::ShippedContent());
    std::vector<std::shared_ptr<const LevelTemplate>> levels;
    const LevelsStorage& storage = load.Content.Distributor.CurrentStorage();
    for (int i = 0; i < storage.Count(); ++i) levels.push_back(storage.GetLevel(i));
    return levels;
}

// A set counts a team once however many cells it holds; the player's and neutral cells are left
// out.
std::set<TeamID> EnemyTeams(const LevelTemplate& level) {
    std::set<TeamID> teams;
    for (const CellTemplate& cell : level.Cells)
        if (TeamIDExtensions::IsEnemy(cell.Team)) teams.insert(cell.Team);
    return teams;
}

// Every cell, its whole hit area, must be on the portrait screen with room for the interface at
// the top and bottom, seen as the game's camera sees it.
TEST(ShippedLevels, EveryCellIsOnTheScreenOfItsLevel) {
    Scene scene;
    SceneObject& object = scene.CreateObject("camera");
    const Camera& camera = object.AddComponent<Camera>();
    // The tilt is the same for all levels, so it is set once; the loop below changes just the
    // position.
    object.SetRotation(glm::angleAxis(glm::radians(BattleCameraRig::TILT_DEGREES), glm::vec3(1.0f, 0.0f, 0.0f)));
    for (const auto& level : ShippedLevels()) {
        object.SetPosition(level->CameraPosition);
        for (const CellTemplate& cell : level->Cells) {
            for (glm::vec2 edge : {glm::vec2(-1, 0), glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(0, 1)}) {
                // The four outermost points of the hit circle stand for the whole of it. Levels
                // are flat, so the second coordinate of a cell becomes the world's z.
                const glm::vec2 point = cell.Position + edge * cell.HitRadius;
                const glm::vec3 screen = camera.WorldToScreenPoint({point.x, 0.0f, point.y});
                // The check of z comes first because a point behind the camera can still project
                // to x and y inside the limits.
                EXPECT_TRUE(screen.z > 0.0f && screen.x >= 0.0f && screen.x <= 720.0f && screen.y >= 150.0f &&
                            screen.y <= 1180.0f)
                    << level->File << ": cell '" << cell.Name << "' is drawn at " << screen.x << ", " << screen.y;
            }
        }
    }
}

TEST(ShippedLevels, RiseFromOneEnemyOnAFewCellsToThreeEnemiesBehindObstacles) {
    const auto levels = ShippedLevels();
    // Stops here on an empty list, since front() below would be undefined.
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(EnemyTeams(*levels.front()).size(), 1u);
    EXPECT_LE(levels.front()->Cells.size(), 6u);
    const auto has = [&](auto predicate) { return std::any_of(levels.begin(), levels.end(), [&](const auto& l) { return predicate(*l); }); };
    EXPECT_TRUE(has([](const LevelTemplate& l) { return EnemyTeams(l).size() == 2; }));
    // Both conditions must hold in one and the same level, which may stand anywhere in the order;
    // only the first level is tied to its place.
    EXPECT_TRUE(has([](const LevelTemplate& l) { return EnemyTeams(l).size() == 3 && !l.Obstacles.empty(); }));
}

}  // namespace
}  // namespace cf
