#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "WindowGameFixture.h"
#include "engine/platform/EventPump.h"
#include "framework/camera/Camera.h"
#include "game/control/CellsSelector.h"
#include "game/control/SelectionData.h"
#include "game/flow/states/GameServices.h"
#include "game/map/Level.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/presentation/BattleRenderer.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"
#include "game/units/presentation/MutantGrowthView.h"

namespace cf {
namespace {

// What a player aims at on a cell in the window: the base, the figure standing on it, or the
// number over the figure. A press there on their cell and a drop there on the enemy's cell
// gives the order.
class WindowCellPress : public ::testing::TestWithParam<std::string> {
protected:
    // Where the aimed part of `cell` was drawn in the last frame.
    std::optional<glm::vec2> Aim(const MapCell& cell) const {
        const Camera& camera = world.MainCamera();
        const glm::vec3 feet = camera.WorldToScreenPoint(cell.Position());
        const float pixelsPerUnit = camera.WorldToScreenPoint(cell.Position() + glm::vec3(1, 0, 0)).x - feet.x;
        if (GetParam() == "base") return glm::vec2(feet.x, feet.y + cell.HitRadius() * 0.3f * pixelsPerUnit);
        if (GetParam() == "figure") {
            // Its face: standing upright, drawn from its feet up the screen, above the base.
            const float face = cell.CurrentUnit().Value()->OwnerComponent<MutantGrowthView>()->StandingHeight() * 0.9f;
            return glm::vec2(feet.x, feet.y - face * pixelsPerUnit);
        }
        for (const BattleRenderer::LabelBox& label : world.game->View().GetRenderer().Labels())
            if (label.Cell == &cell) return glm::vec2(label.Box.x + label.Box.w * 0.5f, label.Box.y + label.Box.h * 0.5f);
        return std::nullopt;
    }

    testing::WindowGameWorld world;
};

TEST_P(WindowCellPress, PressingAndDroppingOnAPartOfTheCellsGivesTheOrder) {
    ASSERT_TRUE(world.StartPlaying());
    MapCell* home = nullptr;
    MapCell* camp = nullptr;
    for (MapCell* cell : world.Level()->CellContainer().Cells()) {
        if (cell->Owner().Value() == TeamID::Player) home = cell;
        if (cell->Owner().Value() == TeamID::Enemy_1) camp = cell;
    }
    ASSERT_TRUE(home && camp);
    const std::optional<glm::vec2> aim = Aim(*home);
    const std::optional<glm::vec2> target = Aim(*camp);
    ASSERT_TRUE(aim && target) << "the cells' numbers were drawn";

    EventPump& pointer = world.runtime->GetPlatform().Events();
    SelectionData& selection = world.game->Game()->Selector().Data;
    pointer.InjectPress(*aim);
    world.Frames(2);
    EXPECT_TRUE(selection.IsSelection.Value()) << "pressed at " << aim->x << "," << aim->y;
    pointer.InjectMove(*target);
    world.Frames(2);
    EXPECT_EQ(selection.Target.Value(), camp) << "dropping at " << target->x << "," << target->y;
    pointer.InjectRelease(*target);
    world.Frames(2);
    int marching = 0;
    for (const MutantUnit* unit : world.Level()->UnitsContainer().Mutants())
        marching += unit->Owner() == TeamID::Player && unit->State() == UnitState::Move ? 1 : 0;
    EXPECT_EQ(marching, 1);
}

INSTANTIATE_TEST_SUITE_P(Parts, WindowCellPress, ::testing::Values("base", "figure", "number"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace cf
