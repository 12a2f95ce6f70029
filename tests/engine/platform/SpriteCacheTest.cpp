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

}  // namespace
}  // namespace cf
