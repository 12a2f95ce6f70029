/*
 * Checks where interface rectangles land on the screen. Elements are built under a canvas whose
 * reference size is 720 x 1280, described in canvas units with y up, and read back in screen
 * pixels with y down. Reading bounds or a position also brings a stale layout up to date, so the
 * tests change a value and read at once, with no update call between. A table drives the
 * single-rectangle cases; the tests after it cover parents, dirty tracking, reparenting, and rows
 * and columns of a layout group.
 */
#include <ostream>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"

namespace cf {
namespace {

using test::CanvasFixture;

// Compares edge by edge within a hundredth of a pixel, since scaled values such as 100 * 1280 /
// 720 are not exact in floats. The label tells which case failed.
void ExpectBounds(const SDL_FRect& actual, const SDL_FRect& expected, const std::string& what) {
    constexpr float EPS = 0.01f;
    EXPECT_NEAR(actual.x, expected.x, EPS) << what;
    EXPECT_NEAR(actual.y, expected.y, EPS) << what;
    EXPECT_NEAR(actual.w, expected.w, EPS) << what;
    EXPECT_NEAR(actual.h, expected.h, EPS) << what;
}

struct LayoutCase {
    std::string Name;
    glm::ivec2 Screen;
    // Picks the ratio that sets the canvas scale: 0 takes screen width over 720, 1 takes screen
    // height over 1280, and values between blend the two.
    float Match;
    // Anchors are fractions of the parent with (0, 0) at its bottom left. The size delta is added
    // to the span between the anchors, so with both anchors equal it is the whole size, and a
    // negative one on stretched anchors leaves a margin.
    glm::vec2 AnchorMin, AnchorMax, Pivot, Position, SizeDelta;
    SDL_FRect Expected;  // screen pixels, y down
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.Name; }

class RectLayoutTest : public CanvasFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayoutTest, AnchorsPivotAndSizeGiveTheScreenRectangle) {
    const LayoutCase& c = GetParam();
    // The expected pixels depend on screen size and match together, so both are set before the
    // bounds are read.
    canvas.SetScreenSize(c.Screen);
    canvas.SetMatchWidthOrHeight(c.Match);
    UiRect& rect = UiRect::On(Element("item"));
    rect.SetAnchors(c.AnchorMin, c.AnchorMax);
    rect.SetPivot(c.Pivot);
    rect.SetAnchoredPosition(c.Position);
    rect.SetSizeDelta(c.SizeDelta);
    ExpectBounds(rect.ScreenBounds(), c.Expected, c.Name);
}

// Pixels per canvas unit when a 1280 wide screen keeps the 720 unit width, about 1.78. The 100
// unit strip is then about 177.8 pixels high and its top edge lies near y = 542.2.
const float WIDE_SCALE = 1280.0f / 720.0f;

// The half match case shows that the blend is not a plain average: the ratios are 1440 / 720 = 2
// and 640 / 1280 = 0.5, and the expected 100 pixel square needs a scale of 1, their geometric
// mean, where an average would give 1.25. In the top-left case the scale is 1.5, so the offset
// (20, -30) becomes 30 pixels right and 45 down. Names must still differ once CaseName has
// replaced spaces and punctuation with underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"centred at the reference size", {720, 1280}, 0.0f, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                   {200, 100}, {260, 590, 200, 100}},
        LayoutCase{"centred on a smaller phone", {540, 960}, 0.0f, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                   {200, 100}, {195, 442.5f, 150, 75}},
        LayoutCase{"top-left corner with its pivot there", {1080, 1920}, 0.0f, {0, 1}, {0, 1}, {0, 1}, {20, -30},
                   {100, 50}, {30, 45, 150, 75}},
        LayoutCase{"stretched with a margin", {720, 1280}, 0.0f, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40},
                   {20, 20, 680, 1240}},
        LayoutCase{"bottom strip on a landscape screen keeping the width", {1280, 720}, 0.0f, {0, 0}, {1, 0},
                   {0.5f, 0}, {0, 0}, {0, 100}, {0, 720 - 100 * WIDE_SCALE, 1280, 100 * WIDE_SCALE}},
        LayoutCase{"centred on a landscape screen keeping the height", {1280, 720}, 1.0f, {0.5f, 0.5f}, {0.5f, 0.5f},
                   {0.5f, 0.5f}, {0, 0}, {200, 100}, {640 - 56.25f, 360 - 28.125f, 112.5f, 56.25f}},
        LayoutCase{"half match on a screen twice as wide and half as high", {1440, 640}, 0.5f, {0.5f, 0.5f},
                   {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {670, 270, 100, 100}},
        LayoutCase{"bottom-right corner pivot", {720, 1280}, 0.0f, {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50},
                   {660, 1220, 50, 50}},
        LayoutCase{"horizontal anchors as a share of a bar", {720, 1280}, 0.0f, {0.25f, 0.5f}, {0.75f, 0.5f},
                   {0.5f, 0.5f}, {0, 0}, {0, 40}, {180, 620, 360, 40}}),
    test::CaseName());

// The parent's centre is at screen (360, 640) and the child sits on its corner, 100 units right
// and 100 up, so each step below moves that one offset.
TEST_F(CanvasFixture, ChildrenFollowTheParentsScaleRotationAndOffset) {
    SceneObject& parent = Element("parent");
    UiRect::On(parent).Place({0.5f, 0.5f}, {200, 200});
    UiRect& child = UiRect::On(Element("child", &parent));
    child.Place({1, 1}, {20, 20});

    EXPECT_NEAR(glm::distance(child.ScreenPosition(), glm::vec2(460, 540)), 0.0f, 0.01f) << "parent's top-right corner";

    // The offset doubles to (200, 200), giving (360 + 200, 640 - 200). The child's own 20 unit
    // width doubles as well.
    parent.SetLocalScale({2, 2, 1});
    EXPECT_NEAR(glm::distance(child.ScreenPosition(), glm::vec2(560, 440)), 0.0f, 0.01f);
    EXPECT_NEAR(child.ScreenBounds().w, 40.0f, 0.01f);

    // A quarter turn takes the offset (200, 200) to (-200, 200), which is 200 pixels left of the
    // parent's centre and 200 above it.
    parent.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    EXPECT_NEAR(glm::distance(child.ScreenPosition(), glm::vec2(160, 440)), 0.0f, 0.01f)
        << "a positive turn about z is counter-clockwise on the screen";

    // Turn and scale go back to neutral first, so that the offset alone explains the result: (460
    // + 10, 540 - 20).
    parent.SetLocalRotation(glm::quat(1, 0, 0, 0));
    parent.SetLocalScale({1, 1, 1});
    parent.SetLocalPosition({10, 20, 0});
    EXPECT_NEAR(glm::distance(child.ScreenPosition(), glm::vec2(470, 520)), 0.0f, 0.01f)
        << "the object's position is an offset in canvas units, y up";
}

// Setting a screen position has to undo the parent's turn, its uneven scale and the child's own
// anchor. The odd numbers keep a skipped or swapped step from cancelling out.
TEST_F(CanvasFixture, ScreenPositionCanBeSetUnderATurnedAndScaledParent) {
    SceneObject& parent = Element("parent");
    UiRect::On(parent).Place({0.3f, 0.6f}, {200, 100}, {15, -40});
    parent.SetLocalScale({1.5f, 0.5f, 1});
    parent.SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    UiRect& child = UiRect::On(Element("child", &parent));
    child.Place({0, 0}, {10, 10}, {3, 4});

    child.SetScreenPosition({123, 456});
    EXPECT_NEAR(glm::distance(child.ScreenPosition(), glm::vec2(123, 456)), 0.0f, 0.01f);
}

TEST_F(CanvasFixture, LayoutIsRebuiltOnlyAfterAChange) {
    UiRect& rect = UiRect::On(Element("item"));
    rect.Place({0.5f, 0.5f}, {100, 100});
    // This read is what clears the dirty flag tested next; building the element had left the
    // layout to be worked out.
    EXPECT_NEAR(rect.ScreenBounds().w, 100.0f, 0.01f);
    EXPECT_FALSE(canvas.IsLayoutDirty());

    rect.SetSizeDelta({100, 100});
    EXPECT_FALSE(canvas.IsLayoutDirty()) << "setting the same value changes nothing";
    rect.SetSizeDelta({300, 100});
    EXPECT_TRUE(canvas.IsLayoutDirty());
    EXPECT_NEAR(rect.ScreenBounds().w, 300.0f, 0.01f);

    // Both ratios are 0.5 on this screen, so the 300 units become 150 pixels whatever the match
    // value is.
    canvas.SetScreenSize({360, 640});
    EXPECT_TRUE(canvas.IsLayoutDirty());
    EXPECT_NEAR(rect.ScreenBounds().w, 150.0f, 0.01f);
}

// Each half of the canvas is 360 units wide, so the item's centre goes from x = 180 to x = 540.
// Its anchors and offset are kept and applied to the new parent; its old place on the screen is
// not.
TEST_F(CanvasFixture, MovingAnElementToAnotherParentLaysItOutThere) {
    SceneObject& left = Element("left");
    UiRect::On(left).SetAnchors({0, 0}, {0.5f, 1});
    UiRect::On(left).SetSizeDelta({0, 0});
    SceneObject& right = Element("right");
    UiRect::On(right).SetAnchors({0.5f, 0}, {1, 1});
    UiRect::On(right).SetSizeDelta({0, 0});
    UiRect& item = UiRect::On(Element("item", &left));
    item.Place({0.5f, 0.5f}, {10, 10});
    EXPECT_NEAR(item.ScreenPosition().x, 180.0f, 0.01f);

    item.SetParent(&right);
    EXPECT_NEAR(item.ScreenPosition().x, 540.0f, 0.01f);
}

// Members are initialised in the order they are declared, so the group has to stand before the
// layout that is added to it.
struct RowFixture : CanvasFixture {
    SceneObject& group = Element("group");
    LayoutGroup& layout = group.AddComponent<LayoutGroup>(LayoutGroup::Axis::Horizontal);
    std::vector<UiRect*> items;

    RowFixture() {
        // A 400 x 100 box whose bottom-left corner is at canvas (100, 200).
        UiRect::On(group).SetPivot({0, 0});
        UiRect::On(group).Place({0, 0}, {400, 100}, {100, 200});
        for (float width : {50.0f, 80.0f, 50.0f}) {
            UiRect& item = UiRect::On(Element("item", &group));
            // The anchor and offset given here do not show in the expected corners, because the
            // layout group places the items; their sizes are what counts.
            item.Place({0.5f, 0.5f}, {width, 40});
            items.push_back(&item);
        }
    }

    // Each item's left and bottom edge in canvas units.
    std::vector<glm::vec2> Corners() {
        std::vector<glm::vec2> corners;
        for (UiRect* item : items) {
            const SDL_FRect bounds = item->ScreenBounds();
            // Screen y runs down, so the bottom edge is y + h; converting that point gives the
            // lower left corner with y up.
            corners.push_back(canvas.ScreenToCanvas({bounds.x, bounds.y + bounds.h}));
        }
        return corners;
    }
};

void ExpectCorners(const std::vector<glm::vec2>& actual, const std::vector<glm::vec2>& expected) {
    // A differing count ends this helper before the loop could index past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 0.01f) << "item " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 0.01f) << "item " << i;
    }
}

TEST_F(RowFixture, RowPlacesItemsWithSpacingPaddingAndAlignment) {
    layout.SetSpacing(10);
    layout.SetPadding({.Left = 20, .Top = 10});
    // The first item starts at 100 + 20, the next at 120 + 50 + 10 and the last at 180 + 80 + 10.
    // The box's top is at 300, so bottoms lie at 300 - 10 - 40 = 250.
    ExpectCorners(Corners(), {{120, 250}, {180, 250}, {270, 250}});

    layout.SetChildAlignment({0.5f, 0.5f});
    // 200 units of items and spacing centred in the 380 left inside the padding.
    ExpectCorners(Corners(), {{210, 225}, {270, 225}, {360, 225}});
}

TEST_F(RowFixture, ColumnRunsTopDownAndSkipsInactiveItems) {
    layout.SetAxis(LayoutGroup::Axis::Vertical);
    layout.SetSpacing(5);
    // From the top at 300 the first bottom is 300 - 40 = 260, and each further item is 40 + 5
    // lower.
    ExpectCorners(Corners(), {{100, 260}, {100, 215}, {100, 170}});

    items[1]->Owner().SetActive(false);
    const std::vector<glm::vec2> corners = Corners();
    EXPECT_NEAR(corners[2].y, 215.0f, 0.01f) << "the third item moves up into the gap";
}

}  // namespace
}  // namespace cf
