#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Image.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/SdlTestSupport.h"
#include "engine/platform/SpriteCache.h"

namespace cf {
namespace {

constexpr Color BACKDROP = Color::FromHex(0x204060);
constexpr glm::ivec2 SIZE{64, 64};

// The largest difference in any colour channel of any pixel.
int Largest(const Image& a, const Image& b) {
    EXPECT_EQ(a.Rgba.size(), b.Rgba.size());
    int largest = 0;
    for (std::size_t i = 0; i < a.Rgba.size() && i < b.Rgba.size(); ++i)
        if (i % 4 != 3) largest = std::max(largest, std::abs(a.Rgba[i] - b.Rgba[i]));
    return largest;
}

struct ShapeRasterFixture : test::SdlTest {
    std::unique_ptr<Renderer> renderer;

    void SetUp() override {
        test::SdlTest::SetUp();
        renderer = Renderer::Offscreen(SIZE);
        ASSERT_NE(renderer, nullptr);
        ASSERT_TRUE(renderer->SpritesSupported());
    }

    // `shapes` drawn on the backdrop, filled by SDL or on the processor.
    Image Drawn(const std::function<void(ShapeBatch&)>& shapes, bool processor) {
        renderer->SetShapesOnProcessor(processor);
        renderer->Clear(BACKDROP);
        shapes(renderer->Shapes());
        return renderer->ReadPixels();
    }

    // The sprite of `shapes` copied onto the backdrop, painted by the renderer or on the processor.
    Image Copied(const std::function<void(ShapeBatch&)>& shapes, bool processor, bool straight) {
        SpriteCache cache(8, straight);
        const Texture* sprite = processor ? cache.GetShapes(*renderer, 1, SIZE, shapes)
                                          : cache.Get(*renderer, 1, SIZE, [&](Renderer& into) { shapes(into.Shapes()); });
        EXPECT_NE(sprite, nullptr);
        renderer->Clear(BACKDROP);
        if (sprite) renderer->DrawTexture(*sprite, {{0.0f, 0.0f, static_cast<float>(SIZE.x), static_cast<float>(SIZE.y)}});
        return renderer->ReadPixels();
    }
};

struct Case {
    std::string Name;
    std::function<void(ShapeBatch&)> Shapes;
};

// The sprites the battle paints are soft-edged discs, rings, rounded boxes and gradients, some
// see-through, some reaching past the sprite's edge: filled on the processor they must cover
// the pixels the renderer covers, in the same colours to the rounding, in straight and in
// plain caches alike.
TEST_F(ShapeRasterFixture, FillsShapesAsTheRendererDoes) {
    const std::vector<Case> cases{
        {"see-through soft disc", [](ShapeBatch& b) { b.FillCircle({32.0f, 32.0f}, 20.0f, Color::FromHex(0xF0C040, 160)); }},
        {"overlapping discs",
         [](ShapeBatch& b) {
             b.FillCircle({26.0f, 30.0f}, 16.0f, Color::FromHex(0x3050E0));
             b.FillEllipse({38.0f, 34.0f}, {14.0f, 9.0f}, Color::FromHex(0xFFFFFF, 120));
         }},
        {"ring and rounded box",
         [](ShapeBatch& b) {
             b.FillEllipseRing({32.0f, 32.0f}, {18.0f, 10.0f}, {24.0f, 14.0f}, Color::FromHex(0x20A060));
             b.FillRoundedRect({12.0f, 26.0f}, {40.0f, 12.0f}, 6.0f, Color::FromHex(0x802020, 200));
         }},
        {"hard-edged gradient",
         [](ShapeBatch& b) {
             b.SetFeather(0.0f);
             const std::array<ColoredVertex, 3> triangle{
                 {{{4.0f, 4.0f}, Color::FromHex(0xFF0000)}, {{60.0f, 10.0f}, Color::FromHex(0x00FF00, 128)},
                  {{20.0f, 60.0f}, Color::FromHex(0x0000FF, 40)}}};
             b.AddTriangles(triangle);
         }},
        {"past the edges", [](ShapeBatch& b) { b.FillCircle({4.0f, 60.0f}, 22.0f, Color::FromHex(0xC0C0FF, 220)); }},
        {"far apart, then joined",
         [](ShapeBatch& b) {
             b.FillCircle({8.0f, 8.0f}, 5.0f, Color::FromHex(0xFFFFFF, 90));
             b.FillCircle({56.0f, 56.0f}, 5.0f, Color::FromHex(0x000000, 90));
             b.DrawLine({8.0f, 8.0f}, {56.0f, 56.0f}, 3.0f, Color::FromHex(0xFF8000, 140));
         }},
    };
    for (const Case& c : cases) {
        for (bool straight : {false, true}) {
            SCOPED_TRACE(c.Name + (straight ? ", straight" : ", plain"));
            // Rounding only: a pixel covered differently would be tens of levels off.
            EXPECT_LE(Largest(Copied(c.Shapes, true, straight), Copied(c.Shapes, false, straight)), 6);
        }
        // Straight on the picture, the batch is filled as a whole and copied part by part.
        SCOPED_TRACE(c.Name + ", on the picture");
        EXPECT_LE(Largest(Drawn(c.Shapes, true), Drawn(c.Shapes, false)), 6);
    }
}

}  // namespace
}  // namespace cf
