/*
 * Checks how a stack of units looks as its power changes, as it acts and as it dies, and how the
 * looks are read from JSON. A power picks a band, the band gives a body and a scale, and the
 * stack's events then drive poses, emoji and faces. At death the body passes from the view to a
 * shared list of falling bodies, which goes on after the stack's object is gone. The config tests
 * feed the loader one broken entry at a time and expect a problem line plus the built-in look. The
 * last part swaps in a custom body drawing and counts its pixels in the rendered picture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/fixtures/views_world.h"
#include "game/map/Level.h"
#include "game/map/presentation/ParticleSystem.h"
#include "game/map/presentation/ShapePen.h"
#include "game/units/MutantUnit.h"
#include "game/units/UnitDispatcher.h"
#include "game/units/presentation/FallenBodies.h"
#include "game/units/presentation/IMutantBodyLook.h"
#include "game/units/presentation/MutantEmojiSpawner.h"
#include "game/units/presentation/MutantGrowthView.h"
#include "game/units/presentation/StacksConfigLoader.h"

namespace cf {
namespace {

// The look of the band edge cases: bands 1-5 and 6-20, and a band of one power.
StackTemplate TwoBands() {
    // Each row gives the body, then the lowest and highest power, then the scales at those two
    // powers. Powers 21 to 29 belong to no row, and the last row has equal ends, so its power
    // range has zero width.
    StackTemplate look;
    look.Data = {{{BodyKind::Blob, true}, {1, 5}, {0.5f, 1.0f}},
                 {{BodyKind::Horned, true}, {6, 20}, {1.0f, 2.0f}},
                 {{BodyKind::Crowned, false}, {30, 30}, {3.0f, 4.0f}}};
    return look;
}

struct BandCase {
    int Power;
    // Index into the template's rows; empty when the power must select no body at all.
    std::optional<std::size_t> Band;
    float Scale;
};

class Bands : public ::testing::TestWithParam<BandCase>, public testing::BattleWorld {
protected:
    // Members are built in the order they are declared, and each one below takes a reference to
    // one above. The clock, random source and tweens come from the base class, so they exist
    // before all three.
    ParticleSystem particles;
    BattleEffects effects{particles, random};
    FallenBodies fallen{effects};
};

// Scale runs linearly between the band's ends: power 3 in 1-5 is (3 - 1) / (5 - 1) = 0.5 of the
// way, so 0.5 + 0.5 * 0.5 = 0.75. Likewise 13 in 6-20 is 7 / 14 of the way from 1.0 to 2.0, giving
// 1.5.
TEST_P(Bands, ThePowerChoosesTheBodyAndItsScaleWithinTheBand) {
    const StackTemplate look = TwoBands();
    MutantGrowthView view(look, {time, random, tweens, effects, fallen});
    view.UpdateView(GetParam().Power);
    EXPECT_EQ(view.CurrentView(), GetParam().Band);
    // Without a band there is no scale to compare, so the 0.0 in the row for power -1 is just a
    // filler.
    if (GetParam().Band) {
        EXPECT_FLOAT_EQ(view.BandScale(), GetParam().Scale);
    }
}

// Power 0 lies in no band but still falls back to the last one, while -1 gives no band; the two
// must not be treated alike.
INSTANTIATE_TEST_SUITE_P(Powers, Bands,
                         ::testing::Values(BandCase{1, 0u, 0.5f},     // a band's minimum: its minimum scale
                                           BandCase{3, 0u, 0.75f},
                                           BandCase{5, 0u, 1.0f},
                                           BandCase{6, 1u, 1.0f},
                                           BandCase{13, 1u, 1.5f},
                                           BandCase{25, 2u, 3.0f},    // no band: the last, clamped
                                           BandCase{0, 2u, 3.0f},     // below every band: the last
                                           BandCase{30, 2u, 3.0f},    // a band of one power: its minimum
                                           BandCase{-1, std::nullopt, 0.0f}));

// Asks the band directly, without a view choosing it: a power above the range gives the largest
// scale and one below gives the smallest, rather than running past either end.
TEST(MutantViewData, ScaleIsClampedToTheBand) {
    const MutantViewData band{{BodyKind::Blob, true}, {6, 20}, {1.0f, 2.0f}};
    EXPECT_FLOAT_EQ(band.GetScale(25), 2.0f);
    EXPECT_FLOAT_EQ(band.GetScale(2), 1.0f);
}

struct Emoji : ::testing::Test, testing::BattleWorld {
    ParticleSystem particles;
    BattleEffects effects{particles, random};
    // Counts live particles carrying one spawner's tag, the number passed last to its constructor.
    int Count(std::uint64_t tag) const {
        int count = 0;
        for (const Particle& p : particles.Particles()) count += p.Tag == tag ? 1 : 0;
        return count;
    }
};

TEST_F(Emoji, AChanceOfNothingNeverPopsAndACertaintyAlwaysDoes) {
    // The first list and first probability serve calls with true, the second list and second
    // probability those with false. Here true has a chance of 1 and false a chance of 0.
    EmojiSpawnerData data{{EmojiKind::Heart, EmojiKind::Star}, {EmojiKind::Skull}, 1.0f, 0.0f};
    MutantEmojiSpawner spawner(data, effects, random, 7);
    // Many rounds, because a wrong comparison at either end of the probability range might fail on
    // just a few random draws.
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(spawner.SpawnEmoji(true, {0.0f, 1.0f, 0.0f}));
        EXPECT_FALSE(spawner.SpawnEmoji(false, {0.0f, 1.0f, 0.0f}));
    }
}

TEST_F(Emoji, ANewEmojiReplacesTheStacksEarlierOneAndPicksAmongItsKinds) {
    EmojiSpawnerData data{{EmojiKind::Heart, EmojiKind::Star}, {}, 1.0f, 1.0f};
    MutantEmojiSpawner first(data, effects, random, 1);
    MutantEmojiSpawner second(data, effects, random, 2);
    bool sawHeart = false, sawStar = false;
    // If both kinds are equally likely, the chance of 60 draws missing one of them is about 2 in
    // 2^60, so a miss points to the choice and not to luck.
    for (int i = 0; i < 60; ++i) {
        first.SpawnEmoji(true, {0.0f, 1.0f, 0.0f});
        // Reading back() relies on the probability of 1: each call adds a particle, and the newest
        // one is last in the list.
        sawHeart = sawHeart || particles.Particles().back().Emoji == EmojiKind::Heart;
        sawStar = sawStar || particles.Particles().back().Emoji == EmojiKind::Star;
    }
    second.SpawnEmoji(true, {2.0f, 1.0f, 0.0f});
    // One particle left after 60 spawns shows that each spawn removed its predecessor, and also
    // that the second spawner's spawn left this one alone.
    EXPECT_EQ(Count(1), 1);
    EXPECT_EQ(Count(2), 1) << "another stack's emoji is not touched";
    EXPECT_TRUE(sawHeart && sawStar);
    // No kinds of the asked sort: nothing, even at a certainty.
    EXPECT_FALSE(first.SpawnEmoji(false, {0.0f, 1.0f, 0.0f}));
}

struct Falls : ::testing::Test, testing::BattleWorld {
    ParticleSystem particles;
    BattleEffects effects{particles, random};
    FallenBodies fallen{effects};
    void Advance(float seconds) {
        // Steps at a fixed 60 updates a second, so 0.4 seconds is about 24 small updates rather
        // than one big jump.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) fallen.Update(1.0f / 60.0f);
    }
};

// Both bodies get the same kick along +x, and the flag before the ragdoll data decides whether it
// has any effect. The one without a ragdoll must keep its exact position and angle and change by
// its pose alone, still fully opaque at 0.4 seconds.
TEST_F(Falls, ARagdollTumblesAlongItsKickAndABodyWithoutOneSinksIntoItsDeadPose) {
    BodyPaint look;
    fallen.Add(look, {0.0f, 0.0f, 0.0f}, 1.0f, {1.0f, 0.0f, 0.0f}, true, RagdollData{});
    fallen.Add(look, {5.0f, 0.0f, 0.0f}, 1.0f, {1.0f, 0.0f, 0.0f}, false, RagdollData{});
    Advance(0.4f);
    // These refer into the list of bodies, and the second Advance below removes both, so nothing
    // may read them after it.
    const FallenBody& ragdoll = fallen.Bodies()[0];
    const FallenBody& still = fallen.Bodies()[1];
    EXPECT_GT(ragdoll.Angle, 1.0f);
    EXPECT_GT(ragdoll.Position.x, 0.2f);
    EXPECT_GE(ragdoll.Position.y, 0.0f);
    EXPECT_EQ(still.Angle, 0.0f);
    EXPECT_EQ(still.Position, glm::vec3(5.0f, 0.0f, 0.0f));
    EXPECT_LT(still.Look.Pose.Squash.y, 0.6f);
    EXPECT_EQ(still.Look.Opacity, 1.0f);
    // Both lie a moment, then vanish in a puff.
    Advance(1.5f);
    EXPECT_TRUE(fallen.Bodies().empty());
    EXPECT_FALSE(particles.Particles().empty());
}

struct StackView : ::testing::Test, testing::ViewsWorld {
    // Dereferences the component without a check, so the unit must have been given a view.
    MutantGrowthView& ViewOf(MutantUnit& unit) { return *unit.Object().GetComponent<MutantGrowthView>(); }
};

TEST_F(StackView, EveryStackTheFactoryMakesGetsAViewInItsTeamsColour) {
    BuildViewsLevel(false);
    for (MutantUnit* unit : CurrentLevel().UnitsContainer().Mutants()) {
        auto* stack = unit->Object().GetComponent<MutantGrowthView>();
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(stack->BodyColor(), view.ColorsScheme().GetData(unit->Owner()).UnitMaterial);
    }
    // The loop proves that no stack lacks a view; equal counts also rule out views left over for
    // stacks that do not exist.
    EXPECT_EQ(view.Views().Units().size(), CurrentLevel().UnitsContainer().Mutants().size());
}

// Poses are sampled from the animator at the current game time, so the checks need no drawing.
// Walking, striking and dancing are each started on a different stack, so one animation cannot
// hide another.
TEST_F(StackView, TheStacksEventsDriveItsBodysAnimations) {
    BuildViewsLevel();
    MutantUnit& marching = UnitOn("home");
    MutantGrowthView& walker = ViewOf(marching);
    Attack("home", "field");
    EXPECT_TRUE(walker.Animator().IsWalking());
    bool stepped = false;
    // Looks for a lifted foot over 30 frames, since a single sample could land on a moment when
    // both feet are down.
    for (int i = 0; i < 30; ++i) {
        Frame();
        const MutantPose pose = walker.Animator().Pose(time.GameTime(), 0.0f, {0.0f, -1.0f});
        stepped = stepped || pose.FootLift.x > 0.0f || pose.FootLift.y > 0.0f;
    }
    EXPECT_TRUE(stepped);

    MutantUnit& defender = UnitOn("farm");
    MutantGrowthView& fighter = ViewOf(defender);
    defender.PlayAttack(marching);
    // The strike needs some time to build up before it shows. The pose is then asked for with a
    // heading along x, which is why the offset is read on that axis.
    RunFor(0.1);
    const MutantPose strike = fighter.Animator().Pose(time.GameTime(), 0.0f, {1.0f, 0.0f});
    EXPECT_GT(std::abs(strike.Offset.x), 0.05f) << "lunging along its heading";

    UnitOn("tower").PlayDance();
    EXPECT_TRUE(ViewOf(UnitOn("tower")).Animator().Pose(time.GameTime(), 0.0f, {}).EyesClosed);
}

// No frame runs between the death and the checks, so the handover must happen within PlayDead
// itself. The body in the fall list must already carry the dizzy face, not the one worn before.
TEST_F(StackView, ADeathShowsTheDeadFaceAndHandsTheBodyToItsFall) {
    BuildViewsLevel();
    MutantUnit& camp = UnitOn("camp");  // 45: the crowned body, which has no ragdoll
    MutantGrowthView& dying = ViewOf(camp);
    camp.PlayDead();
    EXPECT_TRUE(dying.HandedOver());
    EXPECT_EQ(dying.Face(), FaceStyle::Dizzy);
    ASSERT_EQ(view.Fallen().Bodies().size(), 1u);
    const FallenBody& body = view.Fallen().Bodies().front();
    EXPECT_FALSE(body.Ragdoll);
    EXPECT_EQ(body.Look.Face, FaceStyle::Dizzy);
    EXPECT_EQ(body.Look.Kind, BodyKind::Crowned);
}

TEST(StacksContent, TheShippedLooksLoadWithoutProblems) {
    const StacksConfigLoad load = StacksConfigLoader::Load(testing::ContentFolder() / "stacks.json");
    // The message is evaluated just when the check fails, which is when the list has a first
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(load.Problems.empty()) << load.Problems.front();
    for (TeamID team : {TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3})
        EXPECT_TRUE(load.Config.HasTemplate(team));
}

struct BadStacks {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string Name;
    std::string Player;   // the Player entry
    std::string Problem;  // a line that must be reported
};

class StacksProblems : public ::testing::TestWithParam<BadStacks> {};

// Builds one team's entry by pasting JSON text together: bodies must be a whole array, and more
// must start with its own comma.
std::string Look(const std::string& bodies, const std::string& more = "") {
    return R"({"faces": {"default": "happy", "dead": "crossed"}, "bodies": )" + bodies + more + "}";
}
const std::string GOOD_BODIES = R"([{"body": "blob", "power": [0, 9], "scale": [0.8, 1.0]}])";

// The other four teams get a good entry, so the Player's text is the one thing that varies between
// cases.
std::string Teams(const std::string& player) {
    const std::string good = Look(GOOD_BODIES);
    return R"({"teams": {"None": )" + good + R"(, "Player": )" + player + R"(, "Enemy_1": )" + good +
           R"(, "Enemy_2": )" + good + R"(, "Enemy_3": )" + good + "}}";
}

TEST_P(StacksProblems, AreReportedWithTheFileAndTheFieldAndKeepTheShippedLook) {
    const StacksConfigLoad load = StacksConfigLoader::Parse(Teams(GetParam().Player), "stacks.json");
    ASSERT_FALSE(load.Problems.empty());
    bool found = false;
    // Searches for part of a line in any of the problems, so a case can stop before a list of
    // permitted names and does not depend on how many problems are reported.
    for (const std::string& problem : load.Problems) found = found || problem.find(GetParam().Problem) != std::string::npos;
    EXPECT_TRUE(found) << "got: " << load.Problems.front();
    // Compares the number of bands with the built-in look's, as a sign that the broken entry was
    // dropped as a whole.
    EXPECT_EQ(load.Config.GetTemplate(TeamID::Player).Data.size(), StacksConfig::DefaultTemplate(TeamID::Player).Data.size());
}

// Each expected line names the file, then the path to the field, with array positions counted from
// 0. BadFace writes its entry out in full because Look fixes the faces.
INSTANTIATE_TEST_SUITE_P(
    Cases, StacksProblems,
    ::testing::Values(
        BadStacks{"MinAboveMax", Look(R"([{"body": "blob", "power": [9, 3], "scale": [1, 1]}])"),
                  "stacks.json: /teams/Player/bodies/0/power: the minimum must not be above the maximum"},
        BadStacks{"UnknownBody", Look(R"([{"body": "dragon", "power": [0, 3], "scale": [1, 1]}])"),
                  "stacks.json: /teams/Player/bodies/0/body: 'dragon' is not one of blob, horned, spiky, crowned"},
        BadStacks{"NoBodies", Look("[]"), "stacks.json: /teams/Player/bodies: must be a non-empty array of bodies"},
        BadStacks{"ZeroScale", Look(R"([{"body": "blob", "power": [0, 3], "scale": [0, 1]}])"),
                  "stacks.json: /teams/Player/bodies/0/scale: both scales must be greater than 0"},
        BadStacks{"Chance", Look(GOOD_BODIES, R"(, "emoji": {"happy": [], "angry": [], "happyProbability": 1.5, "angryProbability": 0})"),
                  "stacks.json: /teams/Player/emoji/happyProbability: must be from 0 to 1"},
        BadStacks{"UnknownEmoji", Look(GOOD_BODIES, R"(, "emoji": {"happy": ["cake"], "angry": [], "happyProbability": 0, "angryProbability": 0})"),
                  "stacks.json: /teams/Player/emoji/happy/0: 'cake' is not one of"},
        BadStacks{"Misspelt", Look(GOOD_BODIES, R"(, "ragdol": {})"), "stacks.json: /teams/Player/ragdol: is not a known field"},
        BadStacks{"BadFace", R"({"faces": {"default": "smug", "dead": "crossed"}, "bodies": )" + GOOD_BODIES + "}",
                  "stacks.json: /teams/Player/faces/default: 'smug' is not one of"}),
    [](const ::testing::TestParamInfo<BadStacks>& tested) { return tested.param.Name; });

TEST(StacksContent, AMissingTeamIsReportedAndGetsTheShippedLook) {
    const StacksConfigLoad load = StacksConfigLoader::Parse(R"({"teams": {}})", "stacks.json");
    // One problem for each of the five teams. Stopping here on a wrong count also keeps the index
    // below within the list; the Player comes second, after None.
    ASSERT_EQ(load.Problems.size(), 5u);
    EXPECT_NE(load.Problems[1].find("stacks.json: /teams/Player: is missing"), std::string::npos);
    EXPECT_TRUE(load.Config.HasTemplate(TeamID::Player));
}

}  // namespace
}  // namespace cf

namespace cf {
namespace {

constexpr Color MAGENTA{255, 0, 255, 255};

// A skin that draws the body as a plain magenta box.
class BoxLook final : public Component, public IMutantBodyLook {
public:
    void PaintBody(ShapePen& pen, glm::vec2 feet, float height, const BodyPaint& body, const BattlePalette&,
                   float) const override {
        // The box stands on the feet and is centred over them: at height 100 it starts 40 left of
        // and 100 above the feet and measures 80 by 100. Top and Width below state the same
        // proportions.
        pen.Batch().FillRoundedRect(feet - glm::vec2(height * 0.4f, height), glm::vec2(height * 0.8f, height), 0.0f,
                                    MAGENTA.Faded(body.Opacity));
    }
    float Top() const override { return 1.0f; }
    float Width() const override { return 0.8f; }
    std::uint64_t LookKey() const override { return 77; }
    // Hands out a separately owned copy, which can live on after the component's object is
    // destroyed. The class has no fields, so a fresh object is a full copy, here and in Clone.
    std::shared_ptr<const IMutantBodyLook> CopyLook() const override { return std::make_shared<BoxLook>(); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxLook>(); }
};

int MagentaPixels(const Image& image) {
    int count = 0;
    // Matches the exact colour, so pixels blended with the background, as in a faded box, are not
    // counted.
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) count += image.At(x, y) == MAGENTA ? 1 : 0;
    return count;
}

struct SkinnedStack : ::testing::Test, testing::ViewsWorld {};

TEST_F(SkinnedStack, ALookOnTheStackDrawsItsBodyAndFallsWithIt) {
    // The look must be on the template before the level is built, because the stacks are made from
    // it then.
    templates.Find("Mutant 1")->AddComponent<BoxLook>();  // the player's stack template
    BuildViewsLevel();
    MutantUnit& home = UnitOn("home");
    ASSERT_NE(home.Object().GetComponent<MutantGrowthView>()->BodyLook(), nullptr);
    const int standing = MagentaPixels(Draw());
    EXPECT_GT(standing, 500) << "both player stacks are boxes";
    Attack("home", "field");
    RunFor(0.2);
    // This is the stack that set out from home, held by a reference taken before the attack. It
    // must not be used after the next run, which outlasts its object.
    home.PlayDead();
    RunFor(0.7);  // the stack's object is gone by now; its fall goes on
    ASSERT_EQ(view.Fallen().Bodies().size(), 1u);
    EXPECT_GT(MagentaPixels(Draw()), standing / 2 + 100) << "the fallen box besides the farm's and home's new stack";
}

}  // namespace
}  // namespace cf
