#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/control/MapCellRaycaster.h"
#include "game/control/MapCellTrigger.h"
#include "game/fixtures/ControlWorld.h"
#include "game/flow/DVR.h"
#include "game/map/MapCellReads.h"

namespace cf {
namespace {

using testing::ControlTest;
using testing::ScopedValue;

struct HitCase {
    const char* Name;
    float X, Z;  // ground point under the finger
    bool Magnet;
    std::string Cell;  // "" for none
};

class HitTest : public ControlTest, public ::testing::WithParamInterface<HitCase> {
protected:
    ScopedValue<bool> _magnet{DVR::LOCATION_MAGNET, GetParam().Magnet};
};

TEST_P(HitTest, ScreenPointGivesTheCellUnderIt) {
    const HitCase& c = GetParam();
    Play("control_hit_areas.json");
    const MapCell* hit = selector->Raycaster().Raycast(glm::vec3(ScreenAt(c.X, c.Z), 0.0f));
    EXPECT_EQ(hit ? MapCellReads::Name(*hit) : "", c.Cell);
}

// big (-2, 0) areas 1.9 / 2.5; small (1, 0) 0.5 / 2; west (-1.2, 6) and east (1.2, 6) 1 / 2;
// always (0, 10) 1 / 2 with its larger area always on.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitTest,
    ::testing::Values(HitCase{"Centre", -2.0f, 0.0f, false, "big"},
                      HitCase{"OwnAreaEdge", -2.0f, 1.85f, false, "big"},
                      HitCase{"LargerAreaWithoutMagnet", 2.4f, 0.0f, false, ""},
                      HitCase{"LargerAreaWithMagnet", 2.4f, 0.0f, true, "small"},
                      // Inside big's own area and small's larger one; small's centre is nearer.
                      HitCase{"OwnAreaBeatsANeighboursLargerArea", -0.3f, 0.0f, true, "big"},
                      // Inside both larger areas only: the nearer centre wins.
                      HitCase{"NearerOfTwoLargerAreasWest", -0.1f, 6.0f, true, "west"},
                      HitCase{"NearerOfTwoLargerAreasEast", 0.1f, 6.0f, true, "east"},
                      HitCase{"OverlapWithoutMagnet", -0.1f, 6.0f, false, ""},
                      HitCase{"AlwaysOnAreaWithoutMagnet", 0.0f, 11.5f, false, "always"},
                      HitCase{"EmptyGround", 0.0f, 3.0f, true, ""}),
    [](const ::testing::TestParamInfo<HitCase>& param) { return std::string(param.param.Name); });

TEST_F(ControlTest, NothingIsHitBeyondTheRayLength) {
    Play("control_hit_areas.json");
    const glm::vec3 screen(ScreenAt(-2.0f, 0.0f), 0.0f);
    ASSERT_NE(selector->Raycaster().Raycast(screen), nullptr);
    // Back by 1000 units along that ray: the same line of sight, but the ground is out of reach.
    const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
    rig.SetPosition(rig.Position() - ray.Direction * 1000.0f);
    EXPECT_EQ(selector->Raycaster().Raycast(screen), nullptr);
}

TEST_F(ControlTest, InactiveAreasDoNotAnswer) {
    Play("control_hit_areas.json");
    MapCellReads::Object(Cell("big")).SetActive(false);
    EXPECT_EQ(selector->Raycaster().Raycast(glm::vec3(ScreenAt(-2.0f, 0.0f), 0.0f)), nullptr);
}

// A cell's own area standing as tall as what is drawn on it: a press on the figure or the label
// over the cell, high above its base on the screen, picks the cell; the area is as tall as its
// height says now, and above that the press misses.
TEST_F(ControlTest, AStandingAreaTakesPressesAboveItsBase) {
    Play("control_hit_areas.json");
    float height = 0.0f;
    for (std::size_t i = 0; i < MapCellReads::Object(Cell("small")).ChildCount(); ++i)
        if (auto* area = MapCellReads::Object(Cell("small")).GetChild(i).GetComponent<MapCellTrigger>();
            area && area->Kind() == MapCellTrigger::Area::Own)
            area->SetStandingHeight([&height] { return height; });
    const glm::vec3 aboveSmall = MapCellReads::Position(Cell("small")) + glm::vec3(0, 1.5f, 0);
    const glm::vec3 overSmall(glm::vec2(camera.WorldToScreenPoint(aboveSmall)), 0.0f);
    EXPECT_EQ(selector->Raycaster().Raycast(overSmall), nullptr) << "the disc alone";
    height = 2.0f;
    const MapCell* hit = selector->Raycaster().Raycast(overSmall);
    EXPECT_EQ(hit ? MapCellReads::Name(*hit) : "", "small");
    height = 0.4f;
    EXPECT_EQ(selector->Raycaster().Raycast(overSmall), nullptr) << "the stack shrank well below the point";
}

TEST(MapCellRaycasterWithoutAreas, ReportsTheLevelOnceAndHitsNothing) {
    testing::ControlWorld world;
    LogCapture log;
    world.BuildFixture("control_hit_areas.json");  // by a builder that gives the cells no areas
    MapCellRaycaster raycaster(*world.builder);
    const glm::vec3 screen(world.ScreenAt(-2.0f, 0.0f), 0.0f);
    EXPECT_EQ(raycaster.Raycast(screen), nullptr);
    EXPECT_EQ(raycaster.Raycast(screen), nullptr);
    int reports = 0;
    for (const std::string& line : log.Lines()) reports += line.find("have no hit areas") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace cf
