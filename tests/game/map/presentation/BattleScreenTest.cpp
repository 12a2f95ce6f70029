/*
 * Renders battle pictures and compares chosen pixels with the colour scheme and palette. Each test
 * builds the level, sets the scene by running time, dragging or setting values, draws it, and
 * projects world points through the camera to find which pixels to read. Colours are compared by
 * nearest team or within a tolerance rather than for equality. Several tests draw one scene twice,
 * from sprites and from shapes, and bound how far the two may differ. No time may run between a
 * picture and the projection of something that moves, or the wrong pixel is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/fixtures/views_world.h"
#include "game/map/Level.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/presentation/CellPainter.h"
#include "game/map/presentation/TeamMarkPainter.h"
#include "game/map/presentation/MapCellPresenter.h"
#include "game/map/presentation/Particle.h"
#include "game/map/presentation/ParticleSystem.h"
#include "game/map/presentation/ScreenProjector.h"
#include "game/units/MutantUnit.h"
#include "game/units/presentation/FallenBodies.h"

namespace cf {
namespace {

// Saves the picture when CF_VIEWS_SCREENSHOTS names a folder, to look at by eye.
void Keep(const Image& image, const std::string& name) {
    if (const char* folder = std::getenv("CF_VIEWS_SCREENSHOTS")) image.SavePng(std::string(folder) + "/" + name + ".png");
}

// The largest difference in one channel, with alpha left out: (10, 20, 30) against (15, 60, 30)
// gives 40. A limit on it therefore holds for red, green and blue separately, not for their sum.
int Distance(Color a, Color b) {
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
}

// A plain integer mean with no weights for the eye, so (200, 100, 0) and (100, 100, 100) are both
// 100.
int Brightness(Color c) { return (c.R + c.G + c.B) / 3; }

// GoogleTest makes a new fixture for each test, so no switch, drag or unit power carries over from
// one test to the next, and each has to build its own level first.
struct BattleScreen : ::testing::Test, testing::ViewsWorld {
    const CellsColorsScheme& Scheme() { return view.ColorsScheme(); }
    const BattlePalette& Palette() { return view.Palette(); }

    // A point on a cell's area, in front of its stack and to the right, clear of the body.
    glm::ivec2 AreaPoint(const MapCell& cell) {
        // Both offsets are 0.45 of the radius, which puts the point about 0.64 of the radius from
        // the centre, well inside the area. Negative z is towards the camera, and the height is
        // the plinth's top, where the area is painted; projecting from the ground would land on a
        // lower pixel.
        const float r = cell.HitRadius();
        return ScreenOf(cell.Position() + glm::vec3(0.45f * r, CellPainter::PLINTH_HEIGHT, -0.45f * r));
    }

    // The team whose area colour at `power` is nearest to `pixel`.
    TeamID NearestTeam(Color pixel, int power, TeamPalette palette = TeamPalette::Normal) {
        TeamID nearest = TeamID::None;
        // Larger than any possible distance (255), so the first team is taken at once. The
        // comparison below is strict, so on a tie the team earlier in the list stays.
        int best = 1 << 30;
        for (TeamID team : {TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3}) {
            // `power` has to be the one the cell was drawn with, because the area colour moves
            // with it and a wrong power could bring another team nearer.
            const int d = Distance(pixel, CellsColorsScheme::AreaColor(Scheme().GetData(team, palette), power));
            if (d < best) {
                best = d;
                nearest = team;
            }
        }
        return nearest;
    }

    // Where a cell's ring runs on the right, at the ring's scale now.
    glm::ivec2 RingPoint(std::string_view name) {
        const MapCell& cell = Cell(name);
        // The scale is read at the moment of the call, so take the picture and call this with no
        // RunFor in between; otherwise the ring may have grown or shrunk away from the point.
        const float scale = cell.Object().GetComponent<MapCellPresenter>()->RingScale();
        // Inner and outer are fractions of the hit radius. Half way between them is the spot
        // furthest from both edges of the band, where blending at the edges matters least.
        const float middle = (CellPainter::RING_INNER + CellPainter::RING_OUTER) * 0.5f;
        return ScreenOf(cell.Position() + glm::vec3(middle * cell.HitRadius() * scale, 0.01f, 0.0f));
    }

    // Presses on one cell and drags over empty ground onto another, holding the finger there for
    // `hold` seconds.
    void DragOnto(std::string_view from, std::string_view to, double hold) {
        const glm::vec2 start = PointerAt(from);
        const glm::vec2 end = PointerAt(to);
        PressAt(start);
        // Six even moves, the last at exactly `end`: with i = 3 the pointer is half way. Nothing
        // releases the pointer here, so the drag is still going on when the caller draws.
        for (int i = 1; i <= 6; ++i) MoveAt(start + (end - start) * (static_cast<float>(i) / 6.0f));
        RunFor(hold);
    }
};

TEST_F(BattleScreen, CellAreasShowTheirOwnersColoursWhereTheCameraSeesThem) {
    BuildViewsLevel();
    RunFor(0.2);
    const Image image = Draw();
    Keep(image, "overview");
    for (MapCell* cell : CurrentLevel().CellContainer().Cells()) {
        const glm::ivec2 at = AreaPoint(*cell);
        // The unit is used without a check, so every cell of the level must hold one.
        const int power = cell->CurrentUnit().Value()->Power.Value();
        EXPECT_EQ(NearestTeam(image.At(at.x, at.y), power), cell->Owner().Value())
            << cell->Name() << " at " << at.x << "," << at.y;
    }
    // Open ground between the cells is ground, not any team's.
    const glm::ivec2 ground = ScreenOf({-0.2f, 0.0f, 1.6f});
    EXPECT_LE(Distance(image.At(ground.x, ground.y), Palette().GroundTop), 60);
}

// Runs the whole check once with sprites and once with shapes, since the marks have to appear on
// both drawing paths. Each round takes a plain and a marked picture of the same moment, so the
// mark shows up as a change between the two.
TEST_F(BattleScreen, WithTheTeamMarkersEveryCellWearsTheAccessibleColoursAndItsTeamsMark) {
    BuildViewsLevel();
    RunFor(0.2);
    for (bool sprites : {true, false}) {
        SCOPED_TRACE(sprites ? "from sprites" : "from shapes");
        view.SetSpritesEnabled(sprites);
        view.SetTeamMarkers(false);
        const Image plain = Draw();
        view.SetTeamMarkers(true);
        const Image marked = Draw();
        Keep(marked, sprites ? "markers" : "markers_shapes");
        for (MapCell* cell : CurrentLevel().CellContainer().Cells()) {
            SCOPED_TRACE(cell->Name());
            const int power = cell->CurrentUnit().Value()->Power.Value();
            const glm::ivec2 area = AreaPoint(*cell);
            EXPECT_EQ(NearestTeam(marked.At(area.x, area.y), power, TeamPalette::Accessible), cell->Owner().Value());
            // The mark's middle, on the area's near side: a shade of the area, darker on a light
            // one and lighter on a dark one (the stack's shadow may lie over both pictures).
            const float r = cell->HitRadius();
            // Minus z moves the point to the near side by the same constant that belongs to the
            // painter, so the sample follows the mark if that constant is changed.
            const glm::ivec2 mark =
                ScreenOf(cell->Position() + glm::vec3(0.0f, CellPainter::PLINTH_HEIGHT, -TeamMarkPainter::PLINTH_AHEAD * r));
            const Color under = CellsColorsScheme::AreaColor(Scheme().GetData(cell->Owner().Value(), TeamPalette::Accessible), power);
            // Only the sign of `shade` is used. If the mark should be darker, the change is
            // multiplied by -1: a pixel going from 120 to 90 changes by -30, which becomes 30 and
            // passes the limit of 12. The same change on an area that wants a lighter mark stays
            // -30 and fails.
            const int shade = Brightness(TeamMarkPainter::On(under)) - Brightness(under);
            const int change = Brightness(marked.At(mark.x, mark.y)) - Brightness(plain.At(mark.x, mark.y));
            EXPECT_GT(change * (shade > 0 ? 1 : -1), 12) << "at " << mark.x << "," << mark.y;
        }
    }
}

// The power is set directly and drawn with no RunFor in between, so the colour has to come from
// the value at drawing time. 0 and 40 are the two ends of the blend.
TEST_F(BattleScreen, AreaTintFollowsThePowerOfTheStack) {
    BuildViewsLevel();
    MapCell& camp = Cell("camp");
    UnitOn("camp").Power.SetValue(0);
    const glm::ivec2 at = AreaPoint(camp);
    const Color pale = Draw().At(at.x, at.y);
    UnitOn("camp").Power.SetValue(40);
    const Color full = Draw().At(at.x, at.y);
    const CellMaterialData& red = Scheme().GetData(TeamID::Enemy_1);
    // Compares the two distances instead of asking for an exact colour, so some shading over the
    // area does not fail the test as long as the pixel stays nearer to the right end.
    EXPECT_LT(Distance(pale, red.MinPowerColor), Distance(pale, red.MaxPowerColor));
    EXPECT_LT(Distance(full, red.MaxPowerColor), Distance(full, red.MinPowerColor));
}

// The area is a white sprite tinted by the area colour as it is copied; at any power it must
// come out as its shapes do.
TEST_F(BattleScreen, AnAreaTintedFromItsSpriteMatchesItsShapes) {
    BuildViewsLevel();
    // On the area's right, clear of the stack's shadow however big the stack grows.
    const MapCell& camp = Cell("camp");
    const glm::ivec2 at =
        ScreenOf(camp.Position() + glm::vec3(0.65f * camp.HitRadius(), CellPainter::PLINTH_HEIGHT, -0.1f * camp.HitRadius()));
    // 0 and 40 are the ends of the tint; 13 and 27 fall between them, where the tinted sprite and
    // the directly filled shape may round differently. Hence the limit of 2 per channel rather
    // than equality.
    for (int power : {0, 13, 27, 40}) {
        SCOPED_TRACE(power);
        UnitOn("camp").Power.SetValue(power);
        // Has to be set again in every round, because the previous one ended with sprites off.
        view.SetSpritesEnabled(true);
        const Color sprite = Draw().At(at.x, at.y);
        view.SetSpritesEnabled(false);
        const Color shapes = Draw().At(at.x, at.y);
        EXPECT_LE(Distance(sprite, shapes), 2);
    }
}

// Upright particles are copied from sprites in steps of size and turn, tinted by their colour
// and fade; each must look like its shapes.
TEST_F(BattleScreen, ParticlesFromSpritesLookLikeTheirShapes) {
    BuildViewsLevel();
    struct Case {
        ParticleShape Shape;
        float Age;  // of a 10 s life: from 6 s on it fades
        float Angle;
    };
    // Covers what changes a particle's look: ages of 8 and 9 s are in the fade while 1 s is before
    // it, and the angles exercise the turn steps of the sparkle and the emoji.
    const std::vector<Case> cases{{ParticleShape::Dot, 1.0f, 0.0f},     {ParticleShape::Dot, 8.0f, 0.0f},
                                  {ParticleShape::Sparkle, 1.0f, 0.4f}, {ParticleShape::Sparkle, 1.0f, 2.3f},
                                  {ParticleShape::Puff, 1.0f, 0.0f},    {ParticleShape::Emoji, 1.0f, 0.2f},
                                  {ParticleShape::Emoji, 9.0f, 0.0f}};
    std::vector<glm::ivec2> places;
    // The particles stand in a row half a unit apart, from 1 unit left of the cell to 2 units
    // right of it, at a height of 2.
    const glm::vec3 start = Cell("field").Position() + glm::vec3(-1.0f, 2.0f, 0.0f);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Particle particle;
        particle.Position = start + glm::vec3(0.5f * static_cast<float>(i), 0.0f, 0.0f);
        particle.Life = 10.0f;
        particle.Age = cases[i].Age;
        // Equal start and end sizes keep the size the same at any age, so cases of different ages
        // differ by fade and not by size.
        particle.StartSize = particle.EndSize = 0.16f;
        particle.Angle = cases[i].Angle;
        particle.Fill = Color::FromHex(0xF2C14E);
        particle.Shape = cases[i].Shape;
        particle.Emoji = EmojiKind::Star;
        // Stops the test if a particle is refused, since `places` is read by the same index as
        // `cases`. No RunFor follows, so the particles are drawn at the ages given here.
        ASSERT_TRUE(view.Particles().Emit(particle));
        places.push_back(ScreenOf(particle.Position));
    }
    view.SetSpritesEnabled(true);
    const Image sprites = Draw();
    view.SetSpritesEnabled(false);
    const Image shapes = Draw();
    Keep(sprites, "particles");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        int differing = 0;
        // A window of 25 by 25 pixels, 625 in all, round the particle's centre. Up to 44 of them,
        // about 7 percent, may differ by more than 40 in some channel.
        for (int y = places[i].y - 12; y <= places[i].y + 12; ++y)
            for (int x = places[i].x - 12; x <= places[i].x + 12; ++x)
                differing += Distance(sprites.At(x, y), shapes.At(x, y)) > 40 ? 1 : 0;
        // Edges may land half a pixel apart, and a sparkle's tips half a turn step (3.75°); the
        // shape itself is the same.
        EXPECT_LT(differing, 45);
    }
}

TEST_F(BattleScreen, EveryCellShowsItsPowerLabelOverItsStack) {
    BuildViewsLevel();
    RunFor(0.2);
    ASSERT_TRUE(text->HasFont()) << "fonts-wqy-microhei is expected on the build machine";
    const Image image = Draw();
    const auto& labels = view.GetRenderer().Labels();
    // Must come before the loop: with no labels at all the loop would check nothing and the test
    // would pass.
    ASSERT_EQ(labels.size(), CurrentLevel().CellContainer().Cells().size());
    for (const auto& label : labels) {
        int textPixels = 0;
        for (int y = static_cast<int>(label.Box.y); y < static_cast<int>(label.Box.y + label.Box.h); ++y)
            for (int x = static_cast<int>(label.Box.x); x < static_cast<int>(label.Box.x + label.Box.w); ++x)
                textPixels += Distance(image.At(x, y), Palette().LabelText) < 40 ? 1 : 0;
        // Counting pixels close to the text colour shows that letters were really drawn in the
        // box, without tying the test to the shape of any digit.
        EXPECT_GT(textPixels, 15) << label.Cell->Name();
        const glm::ivec2 cell = ScreenOf(label.Cell->Position());
        // Screen y grows downwards, so a smaller y for the bottom of the box means that the label
        // is above the cell's centre.
        EXPECT_LT(label.Box.y + label.Box.h, cell.y) << label.Cell->Name() << ": the label floats over the stack";
        EXPECT_NEAR(label.Box.x + label.Box.w * 0.5f, cell.x, 2.0f) << label.Cell->Name();
    }
}

TEST_F(BattleScreen, WithoutAFontTheBattleDrawsWithoutLabels) {
    BuildViewsLevel();
    // Does the clearing, drawing and reading itself instead of calling Draw(), in order to pass a
    // null text renderer. The clear comes first so that nothing drawn earlier can be read back.
    renderer->Clear(Colors::Black);
    view.Draw(*renderer, nullptr, camera);
    const Image image = renderer->ReadPixels();
    EXPECT_TRUE(view.GetRenderer().Labels().empty());
    const MapCell& home = Cell("home");
    const glm::ivec2 at = AreaPoint(home);
    EXPECT_EQ(NearestTeam(image.At(at.x, at.y), UnitOn("home").Power.Value()), TeamID::Player);
}

TEST_F(BattleScreen, ADragShowsTheRingsAndAnArrowToTheTarget) {
    BuildViewsLevel();
    DragOnto("home", "field", 0.4);
    ASSERT_TRUE(selector->Data.IsSelection.Value());
    const Image image = Draw();
    Keep(image, "drag");

    const glm::ivec2 attackerRing = RingPoint("home");
    EXPECT_LE(Distance(image.At(attackerRing.x, attackerRing.y), Palette().SelectionPlayer), 12);
    // The target is not the player's: the enemy ring.
    const glm::ivec2 targetRing = RingPoint("field");
    EXPECT_LE(Distance(image.At(targetRing.x, targetRing.y), Palette().SelectionEnemy), 12);
    // Cells out of the order have no ring.
    const glm::ivec2 idle = ScreenOf(Cell("camp").Position() + glm::vec3(1.2f * Cell("camp").HitRadius(), 0.0f, 0.0f));
    EXPECT_GT(Distance(image.At(idle.x, idle.y), Palette().SelectionEnemy), 60);

    const CellArrow& arrow = view.Arrows().Container().Arrows().front();
    ASSERT_TRUE(arrow.IsActive());
    ASSERT_TRUE(arrow.IsValid());
    // The middle of the shaft alone, leaving out the head, so the sample is on the straight part.
    const glm::ivec2 shaft = ScreenOf((arrow.From() + arrow.ShaftEnd()) * 0.5f);
    EXPECT_LE(Distance(image.At(shaft.x, shaft.y), Palette().ArrowValid), 25);
    // Snapped to the target: the head points at the target's centre.
    const glm::vec3 toTarget = glm::normalize(Cell("field").Position() - Cell("home").Position());
    // The dot product of two unit vectors is the cosine of the angle between them; 0.999 allows
    // about 2.6 degrees.
    EXPECT_GT(glm::dot(glm::normalize(arrow.Head() - arrow.From()), toTarget), 0.999f);
}

TEST_F(BattleScreen, ABlockedPathShowsTheInvalidArrow) {
    BuildViewsLevel();
    DragOnto("farm", "field", 0.1);
    const Image image = Draw();
    Keep(image, "blocked");
    const CellArrow& arrow = view.Arrows().Container().Arrows().front();
    ASSERT_TRUE(arrow.IsActive());
    EXPECT_FALSE(arrow.IsValid());
    int red = 0;
    // A single sample could fall in a gap between dashes, so about twenty points along the middle
    // 40 percent of the shaft are tried and five hits are enough.
    for (float t = 0.3f; t <= 0.7f; t += 0.02f) {
        const glm::ivec2 at = ScreenOf(arrow.From() + (arrow.ShaftEnd() - arrow.From()) * t);
        red += Distance(image.At(at.x, at.y), Palette().ArrowInvalid) < 40 ? 1 : 0;
    }
    EXPECT_GE(red, 5) << "the dashes of a blocked arrow";
}

TEST_F(BattleScreen, AKilledStackTumblesOverAndLiesOnItsSide) {
    BuildViewsLevel();
    // Taken before the attack, while the stack is still on its cell. After PlayDead the test looks
    // only at the fallen body, and at the position copied just before.
    MutantUnit& marching = UnitOn("home");
    Cell("home").Attack(Cell("field"));
    RunFor(0.3);
    const glm::vec3 diedAt = marching.Object().Position();
    marching.PlayDead();
    RunFor(0.7);
    const Image image = Draw();
    Keep(image, "fallen");
    ASSERT_EQ(view.Fallen().Bodies().size(), 1u);
    const FallenBody& body = view.Fallen().Bodies().front();
    // In radians, about 69 degrees from upright.
    EXPECT_GT(body.Angle, 1.2f) << "fallen over";
    EXPECT_GT(glm::distance(glm::vec2(body.Position.x, body.Position.z), glm::vec2(diedAt.x, diedAt.z)), 0.2f)
        << "pushed along its kick";

    // The side of the body is where a lying body has it, not where a standing one would.
    const ScreenProjector projector(camera, SCREEN);
    const glm::vec3 feet = projector.ProjectUpright(body.Position);
    const float height = body.Height * projector.PixelsPerUnit(body.Position);
    const glm::vec3 pushed = projector.Project(body.Position + body.Kick);
    const float angle = pushed.x >= feet.x ? body.Angle : -body.Angle;
    // The body's own axes in pixels, with y downwards. At angle 0 they are (1, 0) and (0, -1), an
    // upright body; at a quarter turn the body's up becomes (1, 0), lying to the right. The sign
    // chosen above makes it fall to the side the kick points to on the screen.
    const glm::vec2 x(std::cos(angle), std::sin(angle));
    const glm::vec2 y(std::sin(angle), -std::cos(angle));
    auto at = [&](glm::vec2 local) { return glm::ivec2(glm::vec2(feet) + (local.x * x + local.y * y) * height); };
    const Color blue = Scheme().GetData(TeamID::Player).UnitMaterial;
    // Local units are body heights. At a quarter turn to the right this point lands 0.45 of a
    // height right of the feet and 0.3 below them.
    const glm::ivec2 side = at({0.3f, 0.45f});
    EXPECT_LE(Distance(image.At(side.x, side.y), blue), 30);
    // Four fifths of the height straight above the feet, where a standing body would still show
    // its colour.
    const glm::ivec2 upright = glm::ivec2(feet) - glm::ivec2(0, static_cast<int>(height * 0.8f));
    EXPECT_GT(Distance(image.At(upright.x, upright.y), blue), 30);
}

TEST_F(BattleScreen, ATumblingBodyFromItsSpriteLiesWhereItsShapesDo) {
    BuildViewsLevel();
    MutantUnit& marching = UnitOn("home");
    Cell("home").Attack(Cell("field"));
    RunFor(0.3);
    marching.PlayDead();
    // The times add up, as the body is not reset: the pictures are taken 0.12 s and 0.72 s after
    // the death, one early in the tumble and one late.
    for (double fall : {0.12, 0.6}) {
        SCOPED_TRACE(fall);
        RunFor(fall);
        ASSERT_EQ(view.Fallen().Bodies().size(), 1u);
        view.SetSpritesEnabled(true);
        const Image sprites = Draw();
        view.SetSpritesEnabled(false);
        const Image shapes = Draw();
        int differing = 0;
        for (int y = 0; y < SCREEN.y; ++y)
            for (int x = 0; x < SCREEN.x; ++x) differing += Distance(sprites.At(x, y), shapes.At(x, y)) > 40 ? 1 : 0;
        // At most 2 percent of the whole screen.
        EXPECT_LT(differing, SCREEN.x * SCREEN.y / 50);
    }
}

TEST_F(BattleScreen, WithoutSpritesTheSamePictureIsDrawnFromShapes) {
    BuildViewsLevel();
    // The drag is still held in both pictures, so the rings and the arrow are compared along with
    // the cells.
    DragOnto("home", "field", 0.4);
    const Image sprites = Draw();
    view.SetSpritesEnabled(false);
    const Image shapes = Draw();
    Keep(shapes, "shapes");
    int differing = 0;
    for (int y = 0; y < SCREEN.y; ++y)
        for (int x = 0; x < SCREEN.x; ++x) differing += Distance(sprites.At(x, y), shapes.At(x, y)) > 40 ? 1 : 0;
    // Edges may fall a pixel apart (sprites sit on whole pixels); nothing more.
    EXPECT_LT(differing, SCREEN.x * SCREEN.y / 50);
}

TEST_F(BattleScreen, TheOutlineSwitchDrawsADarkEdgeRoundTheCells) {
    BuildViewsLevel();
    const MapCell& home = Cell("home");
    const ScreenProjector projector(camera, SCREEN);
    const ScreenEllipse bottom = projector.GroundCircle(home.Position(), home.HitRadius());
    // The lowest point of the cell's ground ellipse on the screen, plus one pixel to step just
    // outside it. With a centre at 300 and a radius of 20.5 this gives 321.5, cut to 321.
    const glm::ivec2 edge(static_cast<int>(bottom.Center.x), static_cast<int>(bottom.Center.y + bottom.Radii.y + 1.0f));
    view.SetOutlineEnabled(true);
    const Color with = Draw().At(edge.x, edge.y);
    view.SetOutlineEnabled(false);
    const Color without = Draw().At(edge.x, edge.y);
    // The same pixel has to be more than 40 darker with the outline than without it.
    EXPECT_LT(Brightness(with) + 40, Brightness(without));
}

}  // namespace
}  // namespace cf
