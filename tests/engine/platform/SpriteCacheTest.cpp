#include <algorithm>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/Image.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/SdlTestSupport.h"
#include "engine/platform/SpriteCache.h"

namespace cf {
namespace {

constexpr Color BACKDROP = Color::FromHex(0x204060);
constexpr Color SHAPE = Color::FromHex(0xF0C040, 160);

struct SpriteCacheFixture : test::SdlTest {
    std::unique_ptr<Renderer> renderer;

    void SetUp() override {
        test::SdlTest::SetUp();
        renderer = Renderer::Offscreen({64, 64});
        ASSERT_NE(renderer, nullptr);
        ASSERT_TRUE(renderer->SpritesSupported());
    }

    // A see-through disc with a soft edge, straight on the backdrop or as a sprite copied there.
    Image Straight() {
        renderer->Clear(BACKDROP);
        renderer->Shapes().FillCircle({32.0f, 32.0f}, 20.0f, SHAPE);
        return renderer->ReadPixels();
    }
    Image Copied(SpriteCache& cache) {
        renderer->Clear(BACKDROP);
        const Texture* sprite = cache.Get(*renderer, 1, {64, 64}, [](Renderer& into) {
            into.Shapes().FillCircle({32.0f, 32.0f}, 20.0f, SHAPE);
        });
        EXPECT_NE(sprite, nullptr);
        if (sprite) renderer->DrawTexture(*sprite, {{0.0f, 0.0f, 64.0f, 64.0f}});
        return renderer->ReadPixels();
    }
};

int Largest(const Image& a, const Image& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.Rgba.size() && i < b.Rgba.size(); ++i)
        if (i % 4 != 3) largest = std::max(largest, std::abs(a.Rgba[i] - b.Rgba[i]));
    return largest;
}

// Painted over a clear sprite, see-through shapes come out premultiplied; a straight cache
// divides that out so the copy matches the shapes, a plain one shows them darker.
TEST_F(SpriteCacheFixture, StraightSpritesLieOverThePictureAsTheirShapesDo) {
    const Image straight = Straight();
    SpriteCache straightCache(8, true);
    EXPECT_LE(Largest(Copied(straightCache), straight), 2);
    SpriteCache plainCache(8, false);
    EXPECT_GT(Largest(Copied(plainCache), straight), 20);
}

TEST_F(SpriteCacheFixture, PaintsOncePerKeyUntilDropped) {
    SpriteCache& cache = renderer->Sprites();
    Copied(cache);
    Copied(cache);
    EXPECT_EQ(cache.Painted(), 1u);
    cache.Drop(1);
    cache.Drop(99);  // not there: nothing happens
    EXPECT_EQ(cache.Size(), 0u);
    Copied(cache);
    EXPECT_EQ(cache.Painted(), 2u);
}

// Big sprites weigh by their pixels, not their number: past the budget the least recently used
// go, never one drawn in the current frame, and a dropped sprite gives its pixels back.
TEST_F(SpriteCacheFixture, KeepsItsPixelsWithinTheBudgetDroppingTheLeastRecentlyUsed) {
    constexpr std::size_t SPRITE_BYTES = 32 * 32 * 4;
    SpriteCache cache(100, false, 3 * SPRITE_BYTES);
    auto get = [&](std::uint64_t key) { return cache.Get(*renderer, key, {32, 32}, [](Renderer&) {}); };
    for (std::uint64_t key = 1; key <= 3; ++key) {
        cache.NextFrame();
        ASSERT_NE(get(key), nullptr);
    }
    EXPECT_EQ(cache.Bytes(), 3 * SPRITE_BYTES);
    cache.NextFrame();
    get(1);  // used again: now 2 is the oldest
    get(4);
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.Bytes(), 3 * SPRITE_BYTES);
    const std::size_t painted = cache.Painted();
    get(1);
    get(3);
    EXPECT_EQ(cache.Painted(), painted) << "1 and 3 were kept";
    get(2);
    EXPECT_EQ(cache.Painted(), painted + 1) << "2 was the one dropped";
    EXPECT_EQ(cache.Size(), 4u) << "all four are drawn in this frame: none may go";

    cache.Drop(2);
    EXPECT_EQ(cache.Bytes(), 3 * SPRITE_BYTES);
    cache.Clear();
    EXPECT_EQ(cache.Bytes(), 0u);
}

void PaintNothing(Renderer&) {}

TEST_F(SpriteCacheFixture, TheLeastRecentlyUsedSpriteGoesWhenTheCacheIsFull) {
    SpriteCache cache(2);
    cache.NextFrame();
    cache.Get(*renderer, 1, {4, 4}, PaintNothing);
    cache.NextFrame();
    cache.Get(*renderer, 2, {4, 4}, PaintNothing);
    cache.NextFrame();
    EXPECT_NE(cache.Find(*renderer, 1), nullptr);  // now 2 is the older
    cache.NextFrame();
    cache.Get(*renderer, 3, {4, 4}, PaintNothing);
    EXPECT_NE(cache.Find(*renderer, 1), nullptr);
    EXPECT_EQ(cache.Find(*renderer, 2), nullptr);
    EXPECT_NE(cache.Find(*renderer, 3), nullptr);
    EXPECT_EQ(cache.Size(), 2u);
}

TEST_F(SpriteCacheFixture, SpritesOfThisFramesPictureStayPastTheCapacity) {
    SpriteCache cache(1);
    cache.NextFrame();
    const Texture* first = cache.Get(*renderer, 1, {4, 4}, PaintNothing);
    cache.Get(*renderer, 2, {4, 4}, PaintNothing);
    EXPECT_EQ(cache.Find(*renderer, 1), first);
    EXPECT_EQ(cache.Size(), 2u);
    cache.NextFrame();
    cache.Get(*renderer, 3, {4, 4}, PaintNothing);
    EXPECT_EQ(cache.Size(), 1u) << "once the overflowing frame is over, the cache is back within its capacity";
    EXPECT_NE(cache.Find(*renderer, 3), nullptr);
}

TEST_F(SpriteCacheFixture, AFramePaintsNoMoreThanItsBudgetThroughTryGet) {
    SpriteCache cache(16);
    cache.SetPaintBudget(2);
    cache.NextFrame();
    EXPECT_NE(cache.TryGet(*renderer, 1, {4, 4}, PaintNothing), nullptr);
    EXPECT_NE(cache.Get(*renderer, 2, {4, 4}, PaintNothing), nullptr);  // counts against the budget
    EXPECT_TRUE(cache.BudgetSpent());
    EXPECT_EQ(cache.TryGet(*renderer, 3, {4, 4}, PaintNothing), nullptr);
    EXPECT_NE(cache.TryGet(*renderer, 1, {4, 4}, PaintNothing), nullptr);  // painted ones still come
    EXPECT_NE(cache.Get(*renderer, 4, {4, 4}, PaintNothing), nullptr);     // Get always paints
    cache.NextFrame();
    EXPECT_NE(cache.TryGet(*renderer, 3, {4, 4}, PaintNothing), nullptr);
    EXPECT_EQ(cache.Painted(), 4u);
}

}  // namespace
}  // namespace cf
