/*
 * Runs colour, fill and anchor tweens on a plain struct and checks the values they write as RunFor
 * moves time on. Each tween is given the element's Lifetime, which ties it to that owner, and
 * linear easing makes the halfway values easy to work out.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/tween/TweenFixture.h"
#include "engine/tween/ValueTweens.h"

namespace cf {
namespace {

// Stands in for an interface element: values it owns and its lifetime.
struct Element {
    glm::vec4 colour{1, 1, 1, 0};
    float fill = 0.0f;
    float highestFill = 0.0f;
    RectAnchors anchors{{0, 1}, {1, 2}};
    Lifetime lifetime;
};

struct ValueTweenFixture : testing::TweenFixture {
    std::unique_ptr<Element> element = std::make_unique<Element>();
};

TEST_F(ValueTweenFixture, AColourStopsWithItsOwner) {
    TweenHandle fade = TweenColor(runner, element->colour, element->lifetime, {1, 0, 0, 1}, 1.0f).SetEase(Ease::Linear);
    RunFor(0.5);
    // Half of the second has passed: green and blue have come down from 1 to 0.5, and alpha has
    // risen from 0 to 0.5.
    EXPECT_EQ(element->colour, glm::vec4(1, 0.5f, 0.5f, 0.5f));
    element.reset();  // ASan reports any later write
    EXPECT_FALSE(fade.IsActive());
    RunFor(1.0);
}

TEST_F(ValueTweenFixture, FillStaysWithinItsRangeEvenWhenTheEaseOvershoots) {
    Element& e = *element;
    LogCapture capture;
    TweenFill(
        runner, [&e] { return e.fill; },
        [&e](float v) {
            e.fill = v;
            e.highestFill = std::max(e.highestFill, v);
        },
        e.lifetime, 1.5f, 1.0f)
        .SetEase(Ease::OutBack);
    EXPECT_TRUE(capture.Contains("TweenFill: fill amount 1.5 is outside 0..1; clamped"));
    RunFor(1.0);
    EXPECT_EQ(e.fill, 1.0f);
    // OutBack passes its end value and then returns, so the final fill alone would not show an
    // overshoot; the recorded peak does.
    EXPECT_EQ(e.highestFill, 1.0f);
}

TEST_F(ValueTweenFixture, BothAnchorsTravelTogether) {
    Element& e = *element;
    TweenAnchors(
        runner, [&e] { return e.anchors; }, [&e](RectAnchors a) { e.anchors = a; }, e.lifetime,
        RectAnchors{{0, 0}, {1, 1}}, 1.0f)
        .SetEase(Ease::Linear);
    RunFor(0.5);
    // Halfway, min.y has gone from 1 to 0.5 and max.y from 2 to 1.5.
    EXPECT_EQ(e.anchors.min, glm::vec2(0, 0.5f));
    EXPECT_EQ(e.anchors.max, glm::vec2(1, 1.5f));
    RunFor(0.5);
    EXPECT_EQ(e.anchors.max, glm::vec2(1, 1));
}

}  // namespace
}  // namespace cf
