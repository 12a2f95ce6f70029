/*
 * Draws the open shop in two languages and checks colours at chosen points of the picture. Points
 * are given as fractions of a UI rectangle, so the checks follow the layout instead of fixed
 * pixels. The first picture shows an owned skin selected; the second is taken after a tap on
 * another cell.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ShopFixture.h"
#include "game/fixtures/CanvasPicture.h"

namespace cf {
namespace {

using testing::CanvasPicture;

struct ShopPicture : testing::WindowPictureTest<testing::ShopWorld> {
    // The language suffix keeps the pictures of the two runs under separate names.
    Image Draw(const std::string& name) {
        return picture.Draw("cf_shop_" + name + (GetParam() == Language::English ? "_en" : "_zh"));
    }
    // The object must have a UiRect, since the component pointer is dereferenced without a check.
    static const UiRect& RectOf(const SceneObject& object) { return *object.GetComponent<UiRect>(); }
    // Looks at direct children only. A missing name fails the test and returns the parent, which
    // keeps the reference valid.
    static const SceneObject& Child(const SceneObject& parent, const std::string& name) {
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            if (parent.GetChild(i).Name() == name) return parent.GetChild(i);
        ADD_FAILURE() << "no " << name << " under " << parent.Name();
        return parent;
    }
};

// An owned skin selected, one open to have, one locked: the gold frame round the selected cell,
// its green owned mark, the grey padlock of the others, and the green button for the video once
// a skin not owned is chosen.
TEST_P(ShopPicture, TheCellsShowWhatEachSkinIs) {
    Open(3);
    RunFor(1.0);
    Image drawn = Draw("owned");
    const SceneObject& owned = CellOf(0).Owner();
    // One percent in from the edge, where the point falls on the frame and not on the cell's
    // content.
    EXPECT_TRUE(CanvasPicture::Near(CanvasPicture::At(drawn, RectOf(Child(owned, "Selector")), {0.5f, 0.01f}),
                                    Color::FromHex(0xFFC53D), 30));
    const Color mark = CanvasPicture::At(drawn, RectOf(Child(owned, "StatusIcon")), {0.5f, 0.25f});
    EXPECT_GT(mark.G, mark.R + 40) << "the owned mark is green";
    bool grey = false;
    bool green = false;
    // Samples a 7 by 7 grid from 0.125 to 0.875 of the icon, so the test need not know where the
    // padlock's strokes lie.
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j) {
            const Color c = CanvasPicture::At(drawn, RectOf(Child(CellOf(2).Owner(), "StatusIcon")), {i / 8.0f, j / 8.0f});
            // Fairly dark, red close to green, and blue no lower than red: (120, 130, 140) counts
            // as grey, while white fails on its red of 255.
            grey = grey || (c.R < 160 && std::abs(c.R - c.G) < 30 && c.B >= c.R);
            green = green || c.G > c.R + 60;
        }
    EXPECT_TRUE(grey) << "the padlock is grey";
    EXPECT_FALSE(green);

    Tap(UiRect::On(CellOf(1).Button().Owner()));
    RunFor(1.0);
    drawn = Draw("open");
    EXPECT_TRUE(CanvasPicture::Near(CanvasPicture::At(drawn, UiRect::On(shopWindow.EquipButton().Owner()), {0.9f, 0.5f}),
                                    settings.Palette.Confirm, 30));
}

// The language name becomes part of the test name, which GoogleTest requires to be unique within
// the suite.
INSTANTIATE_TEST_SUITE_P(Languages, ShopPicture, ::testing::Values(Language::English, Language::ChineseSimplified),
                         [](const auto& language) { return std::string(LanguageName(language.param)); });

}  // namespace
}  // namespace cf
