/*
 * Checks a bar that splits its width among teams by their share of the troops in a level. The
 * fixture builds the bar on a canvas, and tests then hand it a level, change troop numbers and
 * read each segment's anchors as fractions of the width. Recounts come from a scheduler running on
 * game time or from a direct call. The last tests draw the bar offscreen and compare pixels, which
 * also covers segments that reuse a stored picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/Renderer.h"
#include "engine/platform/SdlTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/fixtures/BattleFixture.h"
#include "game/map/Level.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/TeamIDExtensions.h"
#include "game/map/presentation/CellsColorsScheme.h"
#include "game/units/presentation/UnitsBalanceBarBuilder.h"
#include "game/units/MutantUnit.h"
#include "game/units/presentation/BalanceBarPartUI.h"
#include "game/units/presentation/UnitsBalanceBarUI.h"

namespace cf {
namespace {

using testing::Arena;
using testing::ArenaCell;

constexpr double INTERVAL = 0.5;

// A balance bar on a canvas next to a battle, recounting every half second of game time.
struct BalanceBarWorld : testing::BattleWorld {
    CellsColorsScheme colors = CellsColorsScheme::Default();
    SceneObject& canvasObject = scene.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    // Stays null until MakeBar runs, so each test calls that before touching the bar.
    UnitsBalanceBarUI* bar = nullptr;

    // The order of teams is the order of the segments from left to right. Init follows the build
    // and the placing, and comes before any SetupFor.
    void MakeBar(std::vector<TeamID> teams) {
        BalanceBarLook look;
        look.Teams = std::move(teams);
        look.UpdateInterval = INTERVAL;
        bar = &UnitsBalanceBarBuilder::Build(canvasObject, colors, scheduler, look);
        UiRect::On(bar->Owner()).Place({0.5f, 1.0f}, {600.0f, 40.0f}, {0.0f, -150.0f});
        bar->Init();
    }

    // The team must be one of those given to MakeBar, since the handle found here is dereferenced.
    BalanceBarPartUI& Part(TeamID team) {
        Handle<BalanceBarPartUI> part;
        EXPECT_TRUE(bar->Parts().TryGetValue(team, part)) << TeamIDExtensions::Name(team);
        return *part.Get();
    }

    // The segment's horizontal anchors: where it starts and ends along the bar.
    glm::vec2 Span(TeamID team) {
        const UiRect& rect = UiRect::On(Part(team).Owner());
        return {rect.AnchorMin().x, rect.AnchorMax().x};
    }

    void ExpectSpan(TeamID team, float from, float to) {
        const glm::vec2 span = Span(team);
        // The small tolerance is there for shares such as 1/3, which floats cannot hold exactly.
        EXPECT_NEAR(span.x, from, 1e-5f) << TeamIDExtensions::Name(team);
        EXPECT_NEAR(span.y, to, 1e-5f) << TeamIDExtensions::Name(team);
    }
};

struct BalanceBarTest : ::testing::Test, BalanceBarWorld {};

struct ShareCase {
    std::string Name;
    std::vector<ArenaCell> Cells;
    // Also the order of the segments; Spans needs an entry for each of these, as the test indexes
    // both with the same counter.
    std::vector<TeamID> Segments;
    std::vector<glm::vec2> Spans;  // per segment, in segment order
};

class Shares : public BalanceBarTest, public ::testing::WithParamInterface<ShareCase> {};

// Each segment starts where the one before it ends. With 30 and 10 troops the first gets 30 / 40 =
// 0.75 of the bar and the second runs from 0.75 to 1; a team with none starts and ends at the same
// point.
TEST_P(Shares, EachSegmentSpansItsTeamsShareInDictionaryOrder) {
    const ShareCase& c = GetParam();
    MakeBar(c.Segments);
    bar->SetupFor(Build(Arena(0.0f, c.Cells)));
    for (std::size_t i = 0; i < c.Segments.size(); ++i) ExpectSpan(c.Segments[i], c.Spans[i].x, c.Spans[i].y);
}

// Used by two cases that differ just in their segments. Without one for None the total is 40 and
// each side gets 20 / 40; with it the total is 60 and each gets 20 / 60.
const std::vector<ArenaCell> THREE_SIDES{
    {"home", "Player", 20, -10, 0}, {"field", "None", 20, 0, 0}, {"camp", "Enemy_1", 20, 10, 0}};

INSTANTIATE_TEST_SUITE_P(
    BalanceBar, Shares,
    ::testing::Values(
        ShareCase{"PlayerThirtyEnemyTen",
                  {{"home", "Player", 30, -10, 0}, {"camp", "Enemy_1", 10, 10, 0}},
                  {TeamID::Player, TeamID::Enemy_1},
                  {{0.0f, 0.75f}, {0.75f, 1.0f}}},
        ShareCase{"OrderFollowsTheDictionary",
                  {{"home", "Player", 30, -10, 0}, {"camp", "Enemy_1", 10, 10, 0}},
                  {TeamID::Enemy_1, TeamID::Player},
                  {{0.0f, 0.25f}, {0.25f, 1.0f}}},
        ShareCase{"ATeamWithoutTroopsHasNoWidth",
                  {{"home", "Player", 30, -10, 0}, {"camp", "Enemy_1", 10, 10, 0}},
                  {TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2},
                  {{0.0f, 0.75f}, {0.75f, 1.0f}, {1.0f, 1.0f}}},
        ShareCase{"NeutralTroopsAreLeftOutWithoutASegment", THREE_SIDES,
                  {TeamID::Player, TeamID::Enemy_1},
                  {{0.0f, 0.5f}, {0.5f, 1.0f}}},
        ShareCase{"NeutralTroopsCountWithASegment", THREE_SIDES,
                  {TeamID::None, TeamID::Player, TeamID::Enemy_1},
                  {{0.0f, 1.0f / 3.0f}, {1.0f / 3.0f, 2.0f / 3.0f}, {2.0f / 3.0f, 1.0f}}}),
    [](const auto& test) { return test.param.Name; });

TEST_F(BalanceBarTest, MarchingTroopsKeepTheirTeamsFullShare) {
    MakeBar({TeamID::Player, TeamID::Enemy_1});
    bar->SetupFor(Build(Arena(1.0f, {{"home", "Player", 30, -20, 0}, {"camp", "Enemy_1", 10, 20, 0}})));
    // Taken before the attack, while the stack still stands on its cell, so that the same unit can
    // be asked for its state later.
    MutantUnit& marching = UnitOn("home");
    Attack("home", "camp");
    RunFor(INTERVAL);
    // Makes sure the recount happened with the troops still on the road; had they arrived, the
    // shares below would prove nothing about marching.
    ASSERT_EQ(marching.State(), UnitState::Move);
    EXPECT_EQ(Part(TeamID::Player).Count, 30);
    ExpectSpan(TeamID::Player, 0.0f, 0.75f);
    ExpectSpan(TeamID::Enemy_1, 0.75f, 1.0f);
}

// The first level sets the split at 0.75, the second has no troops to share out. The player's
// segment then widens to the whole bar while the enemy's keeps 0.75 to 1 from the earlier count,
// so the two overlap.
TEST_F(BalanceBarTest, WithNoTroopsThePlayerFillsTheBarAndTheOthersStayPut) {
    MakeBar({TeamID::Player, TeamID::Enemy_1});
    bar->SetupFor(Build(Arena(0.0f, {{"home", "Player", 30, -10, 0}, {"camp", "Enemy_1", 10, 10, 0}})));
    bar->SetupFor(Build(Arena(0.0f, {{"home", "Player", 0, -10, 0}, {"camp", "Enemy_1", 0, 10, 0}})));
    EXPECT_EQ(bar->TotalPower(), 0);
    ExpectSpan(TeamID::Player, 0.0f, 1.0f);
    ExpectSpan(TeamID::Enemy_1, 0.75f, 1.0f);
}

TEST_F(BalanceBarTest, RecountsEveryIntervalOfGameTime) {
    MakeBar({TeamID::Player, TeamID::Enemy_1});
    bar->SetupFor(Build(Arena(0.0f, {{"home", "Player", 30, -10, 0}, {"camp", "Enemy_1", 10, 10, 0}})));
    UnitOn("camp").Power.SetValue(30);
    // Stops one frame short of the interval, so the old split must still show; the single frame
    // after it brings the recount, now 30 against 30.
    Frames(static_cast<int>(INTERVAL / STEP) - 1);
    ExpectSpan(TeamID::Player, 0.0f, 0.75f);
    Frame();
    ExpectSpan(TeamID::Player, 0.0f, 0.5f);

    // With game time stopped, two seconds of frames, four intervals long, must cause no recount.
    // Once it runs again the share becomes 30 / (30 + 90) = 0.25.
    time.SetTimeScale(0.0f);
    UnitOn("camp").Power.SetValue(90);
    RunFor(2.0);
    ExpectSpan(TeamID::Player, 0.0f, 0.5f);
    time.SetTimeScale(1.0f);
    RunFor(INTERVAL);
    ExpectSpan(TeamID::Player, 0.0f, 0.25f);
}

// No level is set up here, so the colours must come from Init and not from a count.
TEST_F(BalanceBarTest, InitColoursEverySegmentInItsTeamsBarColour) {
    MakeBar({TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3});
    for (TeamID team : {TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3})
        EXPECT_EQ(Color::FromVec4(Part(team).Image()->GetColor()), colors.GetData(team).UIBarColor)
            << TeamIDExtensions::Name(team);
}

TEST_F(BalanceBarTest, ADiscardedLevelIsNoLongerCounted) {
    MakeBar({TeamID::Player, TeamID::Enemy_1});
    Level& level = Build(Arena(0.0f, {{"home", "Player", 30, -10, 0}, {"camp", "Enemy_1", 10, 10, 0}}));
    bar->SetupFor(level);
    // After this neither the scheduled recounts nor the direct call may touch the level. The bar
    // is expected to keep its last split and count rather than drop to zero.
    level.Owner().Destroy();
    RunFor(INTERVAL * 3);
    bar->UpdateBars();
    ExpectSpan(TeamID::Player, 0.0f, 0.75f);
    EXPECT_EQ(Part(TeamID::Player).Count, 30);
}

// The bar drawn by the software renderer: the split lies where the shares say.
struct BalanceBarPicture : test::SdlTest, BalanceBarWorld {};

// Compares red, green and blue separately and ignores alpha; the tolerance leaves room for small
// drawing differences.
bool Near(Color a, Color b, int tolerance = 6) {
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance && std::abs(a.B - b.B) <= tolerance;
}

TEST_F(BalanceBarPicture, ThePlayerColourRunsToThreeQuartersAndTheEnemyColourOnToTheEnd) {
    std::unique_ptr<Renderer> renderer = Renderer::Offscreen({360, 640});
    ASSERT_NE(renderer, nullptr);
    // The canvas must have the renderer's size before drawing, or the points computed from the
    // bar's rect would not match the picture's pixels.
    canvas.SetScreenSize(renderer->OutputSize());
    MakeBar({TeamID::Player, TeamID::Enemy_1});
    bar->SetupFor(Build(Arena(0.0f, {{"home", "Player", 30, -10, 0}, {"camp", "Enemy_1", 10, 10, 0}})));

    renderer->Clear(Color::FromHex(0x9FD6C0));
    canvas.Draw(*renderer);
    const Image picture = renderer->ReadPixels();
    // The checks below use the picture in memory; the saved file is not read back.
    picture.SavePng("/tmp/cf_balance_bar.png");

    const UiRect& rect = UiRect::On(bar->Owner());
    // Along the lower part of the bar, below the gloss.
    auto at = [&](float along) {
        // Both coordinates are fractions of the bar, with height measured from the bottom, so 0.3
        // is in the lower half.
        const glm::vec2 pixel = rect.ScreenPoint({along, 0.3f});
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    const Color player = colors.GetData(TeamID::Player).UIBarColor;
    const Color enemy = colors.GetData(TeamID::Enemy_1).UIBarColor;
    // The samples stop at 0.72 and resume at 0.78, leaving out the blended pixels around the split
    // at 0.75, and stay clear of the bar's two ends.
    for (float along : {0.05f, 0.375f, 0.72f}) EXPECT_TRUE(Near(at(along), player)) << along;
    for (float along : {0.78f, 0.875f, 0.95f}) EXPECT_TRUE(Near(at(along), enemy)) << along;
}

// A segment keeps a picture of its stretch of the bar: when a recount moves it, from the left
// end of the bar to the right end at the same width, the picture must be painted anew.
TEST_F(BalanceBarPicture, AfterARecountTheSegmentsShowTheirNewStretches) {
    std::unique_ptr<Renderer> renderer = Renderer::Offscreen({360, 640});
    ASSERT_NE(renderer, nullptr);
    canvas.SetScreenSize(renderer->OutputSize());
    MakeBar({TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2});
    // Of 40 troops Enemy_1 has 20, so its segment runs from 1 / 40 = 0.025 to 0.525. After the
    // change it runs from 0.475 to 0.975: the same width at another place, so a check on size
    // alone would miss the move.
    Level& level = Build(Arena(0.0f, {{"home", "Player", 1, -10, 0}, {"camp", "Enemy_1", 20, 10, 0},
                                      {"fort", "Enemy_2", 19, 0, 10}}));
    bar->SetupFor(level);
    auto draw = [&] {
        renderer->Clear(Color::FromHex(0x9FD6C0));
        canvas.Draw(*renderer);
        return renderer->ReadPixels();
    };
    // Drawing before the recount lets the segments store pictures of their old stretches; without
    // that there would be nothing outdated to show by mistake.
    draw();
    draw();
    const auto& cells = level.CellContainer().Cells();
    // Swaps the numbers of home and fort, relying on the cells being in the order they were listed
    // for the arena. The total stays 40.
    MapCellReads::CurrentUnit(*cells[0]).Value()->Power.SetValue(19);
    MapCellReads::CurrentUnit(*cells[2]).Value()->Power.SetValue(1);
    bar->UpdateBars();
    draw();
    const Image kept = draw();
    // With storing turned off the segments are painted directly, which gives the reference for the
    // same split.
    for (TeamID team : {TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2}) Part(team).Image()->SetKept(false);
    const Image straight = draw();
    int largest = 0;
    // Pixels are four bytes each with alpha last, so every fourth byte is skipped and the largest
    // colour difference is kept.
    for (std::size_t i = 0; i < kept.Rgba.size(); ++i)
        if (i % 4 != 3) largest = std::max(largest, std::abs(kept.Rgba[i] - straight.Rgba[i]));
    EXPECT_LE(largest, 6);
}

}  // namespace
}  // namespace cf
