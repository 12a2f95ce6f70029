/*
 * Runs interface tweens against a real canvas by advancing time by hand, checking values midway
 * and at the end, and that a tween ends along with its target.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace cf {
namespace {

struct TweenedCanvas : test::CanvasFixture {
    Random random{3};
    Time time;
    TweenRunner runner{random, time};

    // The step of 1/16 second is exact in binary, so 0.5 seconds is exactly 8 frames and midway
    // checks hit their moment.
    void RunFor(double seconds) {
        for (; seconds > 1e-9; seconds -= 0.0625) {
            time.BeginFrame(0.0625);
            runner.Advance(time);
        }
    }
};

TEST_F(TweenedCanvas, AnchorTweenSlidesTheRectangleAndStopsWithIt) {
    UiRect& bar = UiRect::On(Element("bar"));
    bar.SetAnchors({0, 0}, {0.5f, 0.1f});
    bar.SetSizeDelta({0, 0});
    TweenAnchors(runner, bar, {{0.5f, 0}, {1, 0.1f}}, 1.0f).SetEase(Ease::Linear);

    RunFor(0.5);
    EXPECT_NEAR(bar.AnchorMin().x, 0.25f, 1e-4f);
    EXPECT_NEAR(bar.ScreenBounds().x, 180.0f, 0.01f) << "the layout follows the tween";

    // The bar is destroyed halfway through its tween, and the runner goes on advancing without it.
    bar.Owner().Destroy();
    scene.FlushDestroyed();
    RunFor(1.0);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenedCanvas, MovesOntoAnotherElementAndFadesAGroup) {
    UiRect& coin = UiRect::On(Element("coin"));
    coin.Place({0, 0}, {20, 20}, {50, 50});
    SceneObject& counterParent = Element("corner");
    UiRect::On(counterParent).Place({1, 1}, {200, 100}, {-100, -50});
    UiRect& counter = UiRect::On(Element("counter", &counterParent));
    counter.Place({0, 0.5f}, {40, 40}, {30, 0});
    CanvasGroup& group = root.AddComponent<CanvasGroup>();

    // The coin and the counter have different parents, so the target is passed in canvas units:
    // the corner's left edge is at x = 520, which puts the counter at (550, 1230).
    TweenCanvasPosition(runner, coin, counter.CanvasPosition(), 0.5f);
    TweenAlpha(runner, group, 0.0f, 0.5f).SetEase(Ease::Linear);
    RunFor(0.25);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    RunFor(0.25);
    EXPECT_NEAR(glm::distance(coin.ScreenPosition(), counter.ScreenPosition()), 0.0f, 0.01f);
    EXPECT_EQ(group.Alpha(), 0.0f);
}

}  // namespace
}  // namespace cf
