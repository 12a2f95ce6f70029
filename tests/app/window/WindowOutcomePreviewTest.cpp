/*
 * Plays the opening level in a dummy-driver window and checks the number drawn over a drag's
 * target. The fixture finds a cell of each side, and the tests drag between them, let the frames
 * carry the pointer into the selection, then redraw and inspect what the battle renderer reports.
 * Drawing is what refreshes the reported preview, so a picture is taken after a change before the
 * preview is read again. One test also compares pixels, the other the setting that decides whether
 * the number appears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "WindowGameFixture.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Image.h"
#include "engine/platform/Renderer.h"
#include "framework/camera/Camera.h"
#include "game/control/CellsSelector.h"
#include "game/control/OutcomePreview.h"
#include "game/control/SelectionData.h"
#include "game/control/TutorialUI.h"
#include "game/flow/GameStorage.h"
#include "game/flow/states/GameServices.h"
#include "game/map/Level.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/presentation/BattleRenderer.h"
#include "game/units/UnitDispatcher.h"

namespace cf {
namespace {

// Largest difference in one channel, not a sum: (10, 20, 30) against (15, 18, 60) gives 30.
int Distance(Color a, Color b) { return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}); }

// The first level in a real window under the dummy driver, driven through the window's pointer.
struct WindowOutcomePreview : ::testing::Test {
    // Declared before the cell pointers, which point into its level and hold only while that level
    // lives.
    testing::WindowGameWorld world{testing::WindowGameWorld::DummyWindow(5)};
    MapCell* home = nullptr;
    MapCell* camp = nullptr;

    // Needs a level that is already playing. If a side owns several cells the last one in the
    // container wins; if either side has none the result is false and its pointer stays null.
    bool FindCells() {
        for (MapCell* cell : world.Level()->CellContainer().Cells()) {
            if (cell->Owner().Value() == TeamID::Player) home = cell;
            if (cell->Owner().Value() == TeamID::Enemy_1) camp = cell;
        }
        return home && camp;
    }

    const BattleRenderer& Battle() { return world.game->View().GetRenderer(); }
    EventPump& Pointer() { return world.runtime->GetPlatform().Events(); }

    // Presses on the home cell and drags onto the camp, holding the finger there.
    void DragHomeToCamp() {
        const glm::vec2 from = world.ScreenOf(*home);
        const glm::vec2 to = world.ScreenOf(*camp);
        Pointer().InjectPress(from);
        world.Frames(2);
        // Eight equal moves, a frame apiece, so the game sees a path and not a jump: i = 4 is the
        // midpoint, i = 8 exactly the camp. There is no release, so the order stays pending for
        // the caller.
        for (int i = 1; i <= 8; ++i) {
            Pointer().InjectMove(from + (to - from) * (static_cast<float>(i) / 8.0f));
            world.Frames(1);
        }
        world.Frames(3);
    }

    // Draws the view again without stepping the game, so two pictures in a row show the same
    // moment. Flush must come before ReadPixels, or queued drawing could be absent from the image.
    Image Picture() {
        Renderer& renderer = *world.runtime->GetPlatform().GetRenderer();
        world.game->View().Draw(renderer, world.runtime->GetPlatform().Text(), world.MainCamera());
        renderer.Flush();
        return renderer.ReadPixels();
    }
};

TEST_F(WindowOutcomePreview, ADragShowsOverTheTargetWhatTheOrderWouldLeaveThere) {
    ASSERT_TRUE(world.StartPlaying());
    world.game->Game()->Tutor().Hide();
    ASSERT_TRUE(FindCells());
    EXPECT_TRUE(Battle().OutcomePreviewShown()) << "on by default on the first level";

    DragHomeToCamp();
    const SelectionData& selection = world.game->Game()->Selector().Data;
    ASSERT_EQ(selection.Target.Value(), camp);
    // Computed from the live selection rather than written as a fixed number, so the test follows
    // changes to the level's data or to the unit speed.
    const auto expected = OutcomePreview::Of(selection, world.Level()->UnitsContainer().MoveSpeed());
    ASSERT_TRUE(expected);
    const Image with = Picture();
    with.SavePng("/tmp/cf_outcome_preview.png");
    const auto& preview = Battle().Preview();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->Target, camp);
    EXPECT_EQ(preview->Text, OutcomePreview::Text(*expected));

    // Its pixels: drawn in the arrow's colour for its outcome, over what is there without it.
    const BattlePalette& palette = world.game->View().Palette();
    const Color ink = preview->Captured ? palette.ArrowValid : palette.ArrowInvalid;
    // Only the setting changes between the two pictures and no frame runs, so the difference comes
    // from the preview.
    world.game->View().SetOutcomePreview(false);
    const Image without = Picture();
    world.game->View().SetOutcomePreview(true);
    const SDL_FRect box = preview->Box;
    ASSERT_GT(box.w, 8.0f);
    int inked = 0;
    int changed = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x) {
            // Pixels that were already close to the arrow's colour don't count: distances 10 with
            // and 90 without count, 10 and 20 don't.
            inked += Distance(with.At(x, y), ink) < 40 && Distance(without.At(x, y), ink) >= 40 ? 1 : 0;
            changed += Distance(with.At(x, y), without.At(x, y)) > 30 ? 1 : 0;
        }
    }
    // The limits scale with the box: one of 60 by 24 has 1440 pixels and needs more than 120 inked
    // and more than 240 changed.
    const int area = static_cast<int>(box.w * box.h);
    EXPECT_GT(inked, area / 12) << "the number's glyphs in the arrow's colour";
    EXPECT_GT(changed, area / 6);

    Pointer().InjectRelease(world.ScreenOf(*camp));
    world.Frames(2);
    Picture();
    EXPECT_FALSE(Battle().Preview()) << "gone with the release";
}

TEST_F(WindowOutcomePreview, PastTheFirstTenLevelsItShowsOnlyOnceThePlayerSwitchesItOn) {
    ASSERT_TRUE(world.StartPlaying());
    world.game->Game()->Tutor().Hide();
    ASSERT_TRUE(FindCells());
    // As when the player has won on to a later level: the default follows the stored index.
    GameStorage& storage = world.game->Game()->Storage();
    // Levels are indexed from zero, so this value is the first index beyond the default's reach.
    // Only the stored index moves; the drag still runs between the cells found above.
    storage.LevelIndex.SetValue(GameStorage::PREVIEW_LEVELS);
    EXPECT_FALSE(Battle().OutcomePreviewShown());
    DragHomeToCamp();
    Picture();
    EXPECT_FALSE(Battle().Preview());

    // The finger is still down, so the same drag must show its preview at the next drawing,
    // without a new press.
    storage.ToggleOutcomePreview();
    Picture();
    EXPECT_TRUE(Battle().OutcomePreviewShown());
    EXPECT_TRUE(Battle().Preview());
}

}  // namespace
}  // namespace cf
