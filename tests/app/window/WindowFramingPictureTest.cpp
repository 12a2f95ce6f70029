#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "WindowGameFixture.h"
#include "engine/platform/Image.h"
#include "engine/platform/Renderer.h"
#include "engine/ui/Canvas.h"
#include "framework/camera/Camera.h"
#include "game/control/TutorialUI.h"
#include "game/flow/states/GameServices.h"
#include "game/map/Level.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/presentation/BattleRenderer.h"

namespace cf {
namespace {

// The first level in windows of several shapes, drawn twice in one frame: the battle alone and
// the battle under the interface. Every cell (its base all round and its power label) must lie
// on the screen and look the same in both pictures, so no part of the interface covers it.
// Pictures are saved to /tmp to be looked at.
class WindowFraming : public ::testing::TestWithParam<glm::ivec2> {
protected:
    WindowFraming() : world(GetParam()) {}

    struct Pictures {
        Image Battle;
        Image WithInterface;
    };

    Pictures Draw() {
        Renderer& renderer = *world.runtime->GetPlatform().GetRenderer();
        TextRenderer* text = world.runtime->GetPlatform().Text();
        Pictures pictures;
        world.game->View().Draw(renderer, text, world.MainCamera());
        renderer.Flush();
        pictures.Battle = renderer.ReadPixels();
        world.game->View().Draw(renderer, text, world.MainCamera());
        world.game->Game()->GameCanvas().Draw(renderer);
        renderer.Flush();
        pictures.WithInterface = renderer.ReadPixels();
        pictures.WithInterface.SavePng(fmt::format("/tmp/cf_framing_{}x{}.png", GetParam().x, GetParam().y));
        return pictures;
    }

    // Points that show the cell: its base's left, right, near and far rims, and its label.
    std::vector<glm::vec2> CellPoints(const MapCell& cell) const {
        const Camera& camera = world.MainCamera();
        std::vector<glm::vec2> points;
        const float r = cell.HitRadius() * 0.9f;
        for (const glm::vec3 offset : {glm::vec3(-r, 0, 0), glm::vec3(r, 0, 0), glm::vec3(0, 0, -r), glm::vec3(0, 0, r)})
            points.push_back(glm::vec2(camera.WorldToScreenPoint(cell.Position() + offset)));
        for (const BattleRenderer::LabelBox& label : world.game->View().GetRenderer().Labels()) {
            if (label.Cell != &cell) continue;
            points.push_back({label.Box.x + label.Box.w * 0.5f, label.Box.y + 2.0f});
            points.push_back({label.Box.x + label.Box.w * 0.5f, label.Box.y + label.Box.h * 0.5f});
        }
        return points;
    }

    testing::WindowGameWorld world;
};

TEST_P(WindowFraming, EveryCellOfTheFirstLevelIsSeenWhole) {
    ASSERT_TRUE(world.StartPlaying());
    // The first level's demonstration hand lies over a cell on purpose; the framing is the
    // question here.
    world.game->Game()->Tutor().Hide();
    const Pictures pictures = Draw();
    const glm::ivec2 screen = GetParam();
    for (const MapCell* cell : world.Level()->CellContainer().Cells()) {
        SCOPED_TRACE(cell->Name());
        const std::vector<glm::vec2> points = CellPoints(*cell);
        EXPECT_EQ(points.size(), 6u) << "the cell's label was drawn";
        for (const glm::vec2 p : points) {
            const int x = static_cast<int>(p.x);
            const int y = static_cast<int>(p.y);
            ASSERT_TRUE(x >= 0 && y >= 0 && x < screen.x && y < screen.y) << "off the screen at " << x << "," << y;
            const Color battle = pictures.Battle.At(x, y);
            const Color shown = pictures.WithInterface.At(x, y);
            EXPECT_TRUE(battle.R == shown.R && battle.G == shown.G && battle.B == shown.B)
                << "the interface covers it at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowFraming,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(760, 960), glm::ivec2(900, 600)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& param) {
                             return fmt::format("{}x{}", param.param.x, param.param.y);
                         });

}  // namespace
}  // namespace cf
