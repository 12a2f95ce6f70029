#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/economy/PlayerMutantsStorage.h"
#include "game/economy/PlayerMutantsStorageLoader.h"
#include "game/economy/PlayerSkinDistributor.h"
#include "game/economy/SkinBodyLook.h"
#include "game/fixtures/views_world.h"
#include "game/map/LevelBulder.h"
#include "game/map/presentation/ShapePen.h"
#include "game/units/MutantUnit.h"
#include "game/units/presentation/MutantBodyPainter.h"
#include "game/units/presentation/MutantGrowthView.h"

namespace cf {
namespace {

constexpr Color STRIPE{255, 0, 255, 255};
constexpr Color HAT{0, 255, 255, 255};

// A skin whose colours appear nowhere else in the battle: opaque magenta stripes and a cyan hat.
SkinLook TestLook() {
    SkinLook look;
    look.Body = SkinBody::Square;
    look.Pattern = SkinPattern::Stripes;
    look.PatternColor = STRIPE;
    look.Accessory = SkinAccessory::Hat;
    look.AccessoryColor = HAT;
    look.Eyes = SkinEyes::Big;
    return look;
}

std::vector<PlayerSkinData> TestSkins() {
    std::vector<PlayerSkinData> skins;
    skins.push_back(PlayerMutantsStorage::ClassicSkin());
    skins.emplace_back(1, LocalizationString("skin_name_jelly_bean"), TestLook(), std::make_unique<DefaultSkinLocker>());
    return skins;
}

struct Box {
    int Left, Top, Right, Bottom;  // pixels, inclusive
};

int Count(const Image& image, const Box& box, const std::function<bool(Color)>& wanted) {
    int count = 0;
    for (int y = std::max(box.Top, 0); y <= std::min(box.Bottom, image.Height - 1); ++y)
        for (int x = std::max(box.Left, 0); x <= std::min(box.Right, image.Width - 1); ++x)
            count += wanted(image.At(x, y)) ? 1 : 0;
    return count;
}

int CountColor(const Image& image, const Box& box, Color color) {
    return Count(image, box, [color](Color c) { return c == color; });
}

// The highest row of `color` in the box; the box's bottom + 1 when there is none.
int TopRowOf(const Image& image, const Box& box, Color color) {
    for (int y = std::max(box.Top, 0); y <= box.Bottom; ++y)
        for (int x = box.Left; x <= box.Right; ++x)
            if (image.At(x, y) == color) return y;
    return box.Bottom + 1;
}

// The battle of the views fixture with the player's stacks made from the skins above.
struct SkinnedViews : ::testing::Test, testing::ViewsWorld {
    PlayerMutantsStorage skins{TestSkins()};
    PlayerSkinDistributor distributor{skins, storage};

    ~SkinnedViews() override {
        if (builder) builder->SetPlayerSkin(nullptr);
    }

    // The level built afresh with skin `id` worn.
    void Wear(int id) {
        if (!builder) BuildViewsLevel(false);
        builder->SetPlayerSkin(&distributor);
        distributor.BuyAndActivateSkin(*skins.GetData(id));
        Rebuild();
    }

    // Around a stack standing on a cell, roomy enough for a tall hat.
    Box Around(const MutantUnit& unit) const {
        const glm::ivec2 feet = ScreenOf(unit.Object().Position());
        const auto* growth = unit.Object().GetComponent<MutantGrowthView>();
        const int height = static_cast<int>(growth->LastSprite.Height > 0.0f ? growth->LastSprite.Height : 60.0f);
        return {feet.x - height, feet.y - height * 2, feet.x + height, feet.y + height / 4};
    }
};

TEST_F(SkinnedViews, AWornSkinShowsItsColoursWhereTheDefaultBodyShowsTheTeamColour) {
    BuildViewsLevel();
    Draw();  // settles each stack's sprite size
    const Image plain = Draw();
    const Box box = Around(UnitOn("home"));
    const Color team = UnitOn("home").Object().GetComponent<MutantGrowthView>()->BodyColor();
    std::vector<glm::ivec2> teamPixels;
    for (int y = box.Top; y <= box.Bottom; ++y)
        for (int x = box.Left; x <= box.Right; ++x)
            if (plain.At(x, y) == team) teamPixels.push_back({x, y});
    ASSERT_GT(teamPixels.size(), 300u) << "the default body is filled with the team colour";
    ASSERT_EQ(CountColor(plain, box, STRIPE), 0);

    Wear(1);
    Draw();
    const Image skinned = Draw();
    const auto striped = std::count_if(teamPixels.begin(), teamPixels.end(),
                                       [&](glm::ivec2 p) { return skinned.At(p.x, p.y) == STRIPE; });
    EXPECT_GT(striped, static_cast<long>(teamPixels.size() / 6)) << "stripes where the team colour was";
    EXPECT_GT(CountColor(skinned, box, HAT), 40) << "the hat";
    EXPECT_GT(CountColor(skinned, box, team), static_cast<int>(teamPixels.size() / 4))
        << "the body between the stripes keeps the team colour";
    EXPECT_EQ(CountColor(skinned, Around(UnitOn("tower")), STRIPE), 0) << "other teams wear no skin";
}

// The classic skin is the bands' own look.
TEST_F(SkinnedViews, TheClassicSkinWearsTheBandsBodies) {
    Wear(PlayerMutantsStorage::DEFAULT_SKIN_ID);
    EXPECT_EQ(UnitOn("home").Object().GetComponent<MutantGrowthView>()->BodyLook(), nullptr);
    Wear(1);
    EXPECT_NE(UnitOn("home").Object().GetComponent<MutantGrowthView>()->BodyLook(), nullptr);
}

TEST_F(SkinnedViews, ASkinnedBodyIsPaintedIntoASpriteOnceAndThenCopied) {
    Wear(1);
    // A frame paints only a few new sprites; the level's first ones take a few frames.
    for (int i = 0; i < 10; ++i) Draw();
    const std::size_t painted = view.GetRenderer().Sprites().Painted();
    Draw();
    Draw();
    EXPECT_EQ(view.GetRenderer().Sprites().Painted(), painted);
}

// Every band's power, from the smallest body to the crowned one: the skin is worn and its hat
// has room in the sprite (it reaches as high as when drawn straight onto the screen).
class SkinnedBands : public SkinnedViews, public ::testing::WithParamInterface<int> {};

TEST_P(SkinnedBands, TheSkinIsWornWholeAtEveryBand) {
    Wear(1);
    MutantUnit& home = UnitOn("home");
    home.Power.SetValue(GetParam());
    Draw();
    const Image sprites = Draw();
    const Box box = Around(home);
    view.SetSpritesEnabled(false);
    const Image direct = Draw();
    EXPECT_GT(CountColor(sprites, box, STRIPE), 60);
    EXPECT_GT(CountColor(sprites, box, HAT), 20);
    // Sprites come in sizes of 4-pixel steps and poses of a few squashes, hence the slack; a
    // hat cut off at a plain body's top would stand some 10 pixels lower on the smallest band.
    EXPECT_NEAR(TopRowOf(sprites, box, HAT), TopRowOf(direct, box, HAT), 5);
}

INSTANTIATE_TEST_SUITE_P(Powers, SkinnedBands, ::testing::Values(3, 12, 30, 60));

// A stack of each way of falling: power 12 tumbles as a ragdoll, 60 sinks into its dead pose.
class SkinnedFall : public SkinnedViews, public ::testing::WithParamInterface<int> {};

TEST_P(SkinnedFall, TheFallenBodyKeepsTheSkin) {
    Wear(1);
    UnitOn("home").Power.SetValue(GetParam());
    MutantUnit& marching = UnitOn("home");
    Attack("home", "field");
    RunFor(0.2);
    marching.PlayDead();
    RunFor(0.7);  // the stack's object is gone by now; its fall goes on
    ASSERT_EQ(view.Fallen().Bodies().size(), 1u);
    const FallenBody& fallen = view.Fallen().Bodies().front();
    ASSERT_NE(fallen.Look.Look, nullptr);
    const glm::ivec2 at = ScreenOf(fallen.Position);
    const Box box{at.x - 120, at.y - 120, at.x + 120, at.y + 40};
    Draw();
    const int lying = CountColor(Draw(), box, STRIPE);
    RunFor(1.5);  // faded away
    ASSERT_TRUE(view.Fallen().Bodies().empty());
    Draw();
    const int after = CountColor(Draw(), box, STRIPE);
    EXPECT_GT(lying, after + 60) << "the stripes of the fallen body, besides those of the stacks nearby";
}

INSTANTIATE_TEST_SUITE_P(Falls, SkinnedFall, ::testing::Values(12, 60));

// The skin's eyes while the stack lives; the team's face on death and for the happy squint,
// except that sunglasses stay on.
struct FaceCase {
    SkinEyes Eyes;
    FaceStyle Face;
    bool EyesClosed;
    bool SkinEyesShow;
};

class SkinnedFaces : public ::testing::TestWithParam<FaceCase>, public testing::ViewsWorld {
protected:
    // Pixels of the colour only the skin's eyes show: the whites of big eyes, the lenses of shades.
    int EyePixels(const FaceCase& c) {
        SkinLook look = TestLook();
        look.Eyes = c.Eyes;
        const SkinBodyLook skin(look);
        const BattlePalette palette;
        BodyPaint body;
        body.Look = &skin;
        body.Fill = Color::FromHex(0x4A8DFF);
        body.Face = c.Face;
        body.Pose.EyesClosed = c.EyesClosed;
        renderer->Clear(Colors::Black);
        ShapePen pen(renderer->Shapes());
        MutantBodyPainter::Paint(pen, {270.0f, 700.0f}, 400.0f, body, palette, 4.0f);
        renderer->Flush();
        const Color mark = c.Eyes == SkinEyes::Shades ? palette.EyePupil : palette.EyeWhite;
        return CountColor(renderer->ReadPixels(), {0, 0, SCREEN.x - 1, SCREEN.y - 1}, mark);
    }
};

TEST_P(SkinnedFaces, TheSkinsEyesOrTheTeamsFace) {
    const FaceCase c = GetParam();
    const int open = EyePixels({c.Eyes, FaceStyle::Happy, false, true});
    ASSERT_GT(open, 1000);
    const int drawn = EyePixels(c);
    if (c.SkinEyesShow)
        EXPECT_GT(drawn, open * 3 / 4);
    else
        EXPECT_LT(drawn, open / 3);
}

INSTANTIATE_TEST_SUITE_P(Faces, SkinnedFaces,
                         ::testing::Values(FaceCase{SkinEyes::Big, FaceStyle::Happy, false, true},
                                           FaceCase{SkinEyes::Big, FaceStyle::Crossed, false, false},
                                           FaceCase{SkinEyes::Big, FaceStyle::Dizzy, false, false},
                                           FaceCase{SkinEyes::Big, FaceStyle::Happy, true, false},
                                           FaceCase{SkinEyes::Shades, FaceStyle::Happy, true, true}));

TEST(SkinBodyLook, EveryShippedSkinDrawsIntoSpritesOfItsOwn) {
    const PlayerMutantsStorageLoad load = PlayerMutantsStorageLoader::Load(testing::ContentFolder() / "skins.json");
    std::vector<std::uint64_t> keys;
    for (const PlayerSkinData& skin : load.Skins) keys.push_back(SkinBodyLook(skin.Look()).LookKey());
    SkinLook recoloured = load.Skins.back().Look();
    recoloured.AccessoryColor.B ^= 1;
    keys.push_back(SkinBodyLook(recoloured).LookKey());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_NE(keys[i], 0u) << i;
        for (std::size_t j = i + 1; j < keys.size(); ++j) EXPECT_NE(keys[i], keys[j]) << i << " " << j;
    }
}

}  // namespace
}  // namespace cf
