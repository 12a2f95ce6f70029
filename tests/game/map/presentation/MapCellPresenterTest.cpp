/*
 * Builds a small level, changes a cell or its stack, and checks what the cell's presenter then
 * shows: ring scale and look, power label, tint and capture burst. Input goes in through the
 * cell's own values and orders, and results come back from the presenter or from the particle list
 * shared by the level's views. A level must be built before a presenter is looked up. Time moves
 * only through RunFor and Frame, so the ring's growth and the fading of a burst need them between
 * the change and the check.
 */
#include <gtest/gtest.h>

#include "game/fixtures/views_world.h"
#include "game/map/Level.h"
#include "game/map/MapCell.h"
#include "game/map/presentation/MapCellPresenter.h"
#include "game/map/presentation/ParticleSystem.h"
#include "game/units/MutantFactory.h"
#include "game/units/MutantUnit.h"

namespace cf {
namespace {

struct CellView : ::testing::Test, testing::ViewsWorld {
    // The component pointer is dereferenced unchecked, so the named cell must exist and carry a
    // presenter.
    MapCellPresenter& Presenter(std::string_view cell) { return *Cell(cell).Object().GetComponent<MapCellPresenter>(); }

    // Particles of the capture burst: the ring and chunks in `color`.
    int ParticlesIn(Color color) {
        int count = 0;
        for (const Particle& p : view.Particles().Particles()) count += p.Fill == color ? 1 : 0;
        return count;
    }
};

TEST_F(CellView, TheRingGrowsInPulsesWhileSelectedAndShrinksAwayAfter) {
    BuildViewsLevel(false);
    MapCellPresenter& home = Presenter("home");
    EXPECT_EQ(home.RingScale(), 0.0f);
    Cell("home").Selected.SetValue(true);
    // At 0.1 s the ring is still growing, hence a range and not an exact scale.
    RunFor(0.1);
    EXPECT_GT(home.RingScale(), 0.2f);
    EXPECT_LT(home.RingScale(), 1.0f);
    RunFor(0.2);
    // The pulse: the scale swings about 1 by up to a tenth.
    float low = 2.0f, high = 0.0f;
    // By now 0.3 s have passed since the selection, so the samples hold the swing and not the low
    // scales of the growth.
    for (int i = 0; i < 60; ++i) {
        Frame();
        low = std::min(low, home.RingScale());
        high = std::max(high, home.RingScale());
    }
    EXPECT_GT(high, 1.02f);
    EXPECT_LT(low, 0.98f);
    EXPECT_LE(high, 1.101f);

    Cell("home").Selected.SetValue(false);
    // After 0.25 s a rest of the ring is still visible; by 0.55 s the scale must be exactly 0, not
    // merely small.
    RunFor(0.25);
    EXPECT_GT(home.RingScale(), 0.0f);
    RunFor(0.3);
    EXPECT_EQ(home.RingScale(), 0.0f);
}

TEST_F(CellView, TheRingWearsTheAttackerTargetOrEnemyMaterial) {
    BuildViewsLevel(false);
    EXPECT_EQ(Presenter("home").RingLook(), SelectionLook::Player);
    Cell("home").Targeted.SetValue(true);
    EXPECT_EQ(Presenter("home").RingLook(), SelectionLook::Target);
    Cell("camp").Targeted.SetValue(true);
    EXPECT_EQ(Presenter("camp").RingLook(), SelectionLook::Enemy) << "a targeted enemy cell";
    // The enemy look does not depend on being targeted: this cell wears it with the flag off.
    Cell("field").Targeted.SetValue(false);
    EXPECT_EQ(Presenter("field").RingLook(), SelectionLook::Enemy);
    // An own target taken by the enemy turns to the enemy ring.
    MutantUnit& raider = CurrentLevel().MutantFactory().CreateMutant(TeamID::Enemy_1);
    // "home" is still targeted from above, so the change of owner alone turns its ring.
    Cell("home").CaptureCell(raider);
    EXPECT_EQ(Presenter("home").RingLook(), SelectionLook::Enemy);
}

TEST_F(CellView, LabelAndTintFollowThePowerOfTheCurrentStack) {
    BuildViewsLevel(false);
    MapCellPresenter& home = Presenter("home");
    EXPECT_EQ(home.LabelText(), "12");
    UnitOn("home").Power.SetValue(20);
    EXPECT_EQ(home.LabelText(), "20");
    const CellMaterialData& blue = view.ColorsScheme().GetData(TeamID::Player);
    // The expected tint comes from the same static function, so this checks which power and team
    // the presenter feeds it, not the colour formula.
    EXPECT_EQ(home.AreaColor(), CellsColorsScheme::AreaColor(blue, 20));
    // The stack marches out: the label follows the new stack of power 0, not the marching one.
    MutantUnit& marching = UnitOn("home");
    // `marching` was taken before the order because UnitOn looks up the cell's present stack,
    // which the order replaces.
    Cell("home").Attack(Cell("field"));
    EXPECT_EQ(home.LabelText(), "0");
    marching.Power.SetValue(33);
    EXPECT_EQ(home.LabelText(), "0");
}

TEST_F(CellView, ACaptureBurstsInTheNewOwnersColourButTheStartOwnerGivesNone) {
    BuildViewsLevel(false);
    const Color red = view.ColorsScheme().GetData(TeamID::Enemy_1).MaxPowerColor;
    EXPECT_EQ(ParticlesIn(red), 0) << "no burst for the owners of the level's start";
    MutantUnit& raider = CurrentLevel().MutantFactory().CreateMutant(TeamID::Enemy_1);
    raider.Power.SetValue(5);
    Cell("field").CaptureCell(raider);
    EXPECT_GT(ParticlesIn(red), 5);
    EXPECT_EQ(Presenter("field").BaseColor(), view.ColorsScheme().GetData(TeamID::Enemy_1).BaseMaterial);
    // The burst fades out.
    RunFor(1.5);
    EXPECT_EQ(ParticlesIn(red), 0);
}

TEST_F(CellView, ANewLevelStartsWithoutTheEffectsOfTheLastAttempt) {
    BuildViewsLevel(false);
    Cell("home").PlayBonusVFX();
    // Without this check the later one would also pass if the effect had made no particles at all.
    EXPECT_FALSE(view.Particles().Particles().empty());
    BuildViewsLevel(false);
    EXPECT_TRUE(view.Particles().Particles().empty());
    // Views left over from the first build would bring the count above 6.
    EXPECT_EQ(view.Views().Cells().size(), 6u);
}

}  // namespace
}  // namespace cf
