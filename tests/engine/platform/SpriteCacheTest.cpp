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
        renderer->SetShapesOnProcessor(false);  // SDL's own blending of each triangle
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

// A straight cache reads every sprite back to straighten it; only a turnable one keeps that
// copy, and the cache weighs each sprite by all it holds, so the budget bounds the memory.
TEST_F(SpriteCacheFixture, ASpriteHoldsAPixelCopyOnlyWhenItIsTurnableInAStraightCache) {
    constexpr glm::ivec2 SIZE{16, 8};
    constexpr std::size_t PIXELS = 16 * 8;
    struct Case {
        const char* name;
        bool straight;
        bool turnable;
        std::size_t keptPixels;
    };
    const Case cases[] = {
        {"plain", false, false, 0},
        {"plain, turnable", false, true, 0},
        {"straight", true, false, 0},
        {"straight, turnable", true, true, PIXELS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteCache cache(8, c.straight);
        const Texture* sprite = c.turnable ? cache.GetTurnable(*renderer, 1, SIZE, PaintNothing)
                                           : cache.Get(*renderer, 1, SIZE, PaintNothing);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Pixels().size(), c.keptPixels);
        EXPECT_EQ(sprite->Pixels().capacity(), c.keptPixels) << "memory held that the budget does not see";
        EXPECT_EQ(cache.Bytes(), (PIXELS + c.keptPixels) * 4u);
    }
}

// A turned copy of a picture that keeps its pixels is turned by the renderer itself, over only
// what shows; it must land where SDL's own turn puts it, the part past the edge included.
TEST_F(SpriteCacheFixture, ATurnedPictureLandsWhereSdlsOwnTurnPutsIt) {
    SpriteCache cache(8, true);
    auto paint = [](Renderer& into) {
        into.Shapes().FillRoundedRect({2.0f, 2.0f}, {36.0f, 16.0f}, 4.0f, SHAPE);
        into.Shapes().FillCircle({30.0f, 10.0f}, 5.0f, Color::FromHex(0x30A0E0));
    };
    const Texture* kept = cache.GetTurnable(*renderer, 1, {40, 20}, paint);
    const Texture* plain = cache.Get(*renderer, 2, {40, 20}, paint);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(plain, nullptr);
    ASSERT_FALSE(kept->Pixels().empty());
    ASSERT_TRUE(plain->Pixels().empty());
    for (SDL_FRect place : {SDL_FRect{12.0f, 20.0f, 40.0f, 20.0f}, SDL_FRect{40.0f, -6.0f, 60.0f, 30.0f}}) {
        for (float angle : {17.0f, 90.0f, -140.0f}) {
            SCOPED_TRACE(angle);
            auto copy = [&](const Texture& texture) {
                renderer->Clear(BACKDROP);
                renderer->DrawTexture(texture, {place, Color::FromHex(0xFFFFFF, 200), nullptr, angle});
                return renderer->ReadPixels();
            };
            const Image ours = copy(*kept);
            const Image sdls = copy(*plain);
            int differing = 0;
            int covered = 0;
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    const Color a = ours.At(x, y);
                    const Color b = sdls.At(x, y);
                    covered += b != BACKDROP ? 1 : 0;
                    differing += std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) > 60 ? 1 : 0;
                }
            }
            EXPECT_GT(covered, 100);
            // Nearest samples on both sides; a pixel's worth along the edges may differ.
            EXPECT_LT(differing, covered / 8);
        }
    }
}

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
