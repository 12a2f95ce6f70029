/*
 * Checks two parts of the widget layer on a test canvas: the parent and child links between
 * elements, and the fitting of rectangles to the screen's safe area. Elements must keep their own
 * links and the scene objects' hierarchy in step when they are added, moved or destroyed. The
 * safe-area fitter is given its rectangles first and sets their anchors in a later frame, so its
 * tests set everything up, run Frame and then read anchors or screen bounds.
 */
#include <vector>

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/BaseElementUI.h"
#include "framework/ui/SafeAreaUI.h"

namespace cf {
namespace {

// Counts its markup, as a subclass would build its insides there.
class CountingElement : public BaseElementUI {
public:
    void MarkupElement() override { ++Markups; }
    int Markups = 0;
};

using ElementTree = test::WidgetFixture;

TEST_F(ElementTree, AddElementLinksBothWaysAndMovesTheObject) {
    auto& menu = Element("menu").AddComponent<CountingElement>();
    auto& list = Element("list").AddComponent<CountingElement>();
    auto& item = Element("item").AddComponent<CountingElement>();
    // The markup has already run once when AddComponent returns, before the element has a parent.
    EXPECT_EQ(item.Markups, 1);

    menu.AddElement(item);
    EXPECT_EQ(item.Owner().Parent(), &menu.Owner());
    EXPECT_EQ(item.Parent(), &menu);
    EXPECT_EQ(menu.Childs(), (std::vector<BaseElementUI*>{&item}));

    list.AddElement(item);
    EXPECT_EQ(item.Parent(), &list);
    EXPECT_TRUE(menu.Childs().empty()) << "moved, not copied";
    EXPECT_EQ(list.Childs().size(), 1u);

    item.Owner().Destroy();
    // The frame ends by flushing destroyed objects, so the parent's list is checked after it and
    // not straight after Destroy.
    Frame();
    EXPECT_TRUE(list.Childs().empty()) << "a destroyed element leaves its parent's list";
}

TEST_F(ElementTree, AnElementCannotGoUnderItsOwnChild) {
    auto& outer = Element("outer").AddComponent<BaseElementUI>();
    auto& inner = Element("inner").AddComponent<BaseElementUI>();
    outer.AddElement(inner);
    // This link would close a cycle. It is refused without undoing the first one: outer stays a
    // root and keeps inner as its child.
    inner.AddElement(outer);
    EXPECT_EQ(outer.Parent(), nullptr);
    EXPECT_TRUE(inner.Childs().empty());
    EXPECT_EQ(outer.Childs().size(), 1u);
}

// A safe-area fitter with a content panel and the strips above and below it, on a 720 x 1280
// screen.
struct SafeAreaFixture : test::WidgetFixture {
    SceneObject& fitterObject = Element("safe area");
    // These initialisers call a member function while the fixture is still being built. That works
    // because Stretched relies only on the base class, which is already complete.
    UiRect& content = Stretched("content");
    UiRect& top = Stretched("top strip");
    UiRect& bottom = Stretched("bottom strip");

    UiRect& Stretched(const char* name) {
        UiRect& rect = UiRect::On(Element(name));
        rect.StretchToParent();
        rect.SetAnchors({0.3f, 0.3f}, {0.6f, 0.6f});  // anything but the fitted anchors
        return rect;
    }

    // Hands over the rectangles right after adding the component. Fitting waits for a frame, so a
    // test can still set a safe-area source on the returned fitter.
    SafeAreaUI& AddFitter() {
        SafeAreaUI& fitter = fitterObject.AddComponent<SafeAreaUI>();
        fitter.AddSafeAreaRect(content);
        fitter.SetTopAreaRect(top);
        fitter.SetBottomAreaRect(bottom);
        return fitter;
    }
};

// Adds the object's name to each failure, since the same check runs for the content and both
// strips.
void ExpectAnchors(const UiRect& rect, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(rect.AnchorMin().x, min.x, 1e-6f) << rect.Owner().Name();
    EXPECT_NEAR(rect.AnchorMin().y, min.y, 1e-6f) << rect.Owner().Name();
    EXPECT_NEAR(rect.AnchorMax().x, max.x, 1e-6f) << rect.Owner().Name();
    EXPECT_NEAR(rect.AnchorMax().y, max.y, 1e-6f) << rect.Owner().Name();
}

TEST_F(SafeAreaFixture, WithoutNotchTheSafeAreaIsTheWholeScreenOneFrameAfterStart) {
    AddFitter();
    // No frame has run yet, so the starting anchors must still be there.
    ExpectAnchors(content, {0.3f, 0.3f}, {0.6f, 0.6f});
    Frame();
    ExpectAnchors(content, {0, 0}, {1, 1});
    // Anchor y counts upwards from the bottom edge, so a top strip from 1 to 1 and a bottom strip
    // from 0 to 0 have no height.
    ExpectAnchors(top, {0, 1}, {1, 1});
    ExpectAnchors(bottom, {0, 0}, {1, 0});
    EXPECT_EQ(top.ScreenBounds().h, 0.0f);
    EXPECT_EQ(bottom.ScreenBounds().h, 0.0f);
    EXPECT_EQ(content.ScreenBounds().h, 1280.0f);
}

TEST_F(SafeAreaFixture, NotchedScreenGetsStripsOverTheUnsafeParts) {
    SafeAreaUI& fitter = AddFitter();
    // 88 pixels of notch at the top and 68 of gesture bar at the bottom.
    fitter.SetSafeAreaSource([](glm::vec2 screen) { return SafeArea{{0, 68}, {screen.x, screen.y - 88 - 68}}; });
    Frame();
    // Screen bounds count y downwards, while the safe area counts it upwards from the bottom. An
    // area starting at 68 with height 1280 - 88 - 68 = 1124 therefore puts the content at y 88 and
    // the bottom strip at 1280 - 68 = 1212.
    const SDL_FRect topBounds = top.ScreenBounds();
    const SDL_FRect bottomBounds = bottom.ScreenBounds();
    const SDL_FRect contentBounds = content.ScreenBounds();
    EXPECT_NEAR(topBounds.y, 0.0f, 0.01f);
    EXPECT_NEAR(topBounds.h, 88.0f, 0.01f);
    EXPECT_NEAR(bottomBounds.y, 1280.0f - 68.0f, 0.01f);
    EXPECT_NEAR(bottomBounds.h, 68.0f, 0.01f);
    EXPECT_NEAR(contentBounds.y, 88.0f, 0.01f);
    EXPECT_NEAR(contentBounds.h, 1280.0f - 88.0f - 68.0f, 0.01f);
}

TEST_F(SafeAreaFixture, RectanglesThatAreNotSetOrAreGoneAreSkipped) {
    // Adds the component directly, since AddFitter would set the strips that this test leaves
    // unset.
    SafeAreaUI& fitter = fitterObject.AddComponent<SafeAreaUI>();
    fitter.AddSafeAreaRect(content);
    content.Owner().Destroy();
    // Flushed by hand because Frame flushes only at its end; the content must be gone before the
    // fitter gets its first frame.
    scene.FlushDestroyed();
    Frame();
    ExpectAnchors(top, {0.3f, 0.3f}, {0.6f, 0.6f});
}

}  // namespace
}  // namespace cf
