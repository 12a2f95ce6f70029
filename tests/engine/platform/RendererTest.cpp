/*
 * Draws shapes and textures through Renderer, reads the picture back and compares single pixels
 * with the expected colours. The parameterised tests run twice, on a window and on an off-screen
 * image, both 540 by 960 and cleared to BACKGROUND in SetUp. Most sample points lie a few pixels
 * away from an outline, out of reach of its soft edge; separate tests look at the edge itself. The
 * ShapeBatch tests need no renderer and inspect the vertices and indices directly.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Window.h"

namespace cf {
namespace {

// The three channels differ, so a mix-up of red and blue between drawing and reading back shows as
// a wrong colour.
constexpr Color BACKGROUND{10, 20, 30, 255};
constexpr Color RED{230, 20, 20, 255};
constexpr Color BLUE{20, 40, 220, 255};

// Draws on a real window (dummy video driver, software renderer) or on an off-screen image;
// both must give the same pixels.
class RendererTest : public test::SdlTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        test::SdlTest::SetUp();
        // The parameter picks the target: true for a window, false for an off-screen image. In the
        // second case _window stays null, which tests that look at the window have to check.
        if (GetParam()) {
            _window = Window::Create();
            ASSERT_NE(_window, nullptr);
            _renderer = Renderer::ForWindow(*_window, {.VSync = false});
        } else {
            _renderer = Renderer::Offscreen({540, 960});
        }
        ASSERT_NE(_renderer, nullptr);
        _renderer->Clear(BACKGROUND);
    }
    // The renderer draws into the window, so it is released before it, and both go before the base
    // class shuts SDL down.
    void TearDown() override {
        _renderer.reset();
        _window.reset();
        test::SdlTest::TearDown();
    }

    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
};

TEST_P(RendererTest, DefaultWindowIsPortrait) {
    EXPECT_EQ(_renderer->OutputSize(), glm::ivec2(540, 960));
    if (_window) {
        EXPECT_EQ(_window->PixelSize(), glm::ivec2(540, 960));
    }
}

TEST_P(RendererTest, CircleAndRingReadBackInTheirColours) {
    _renderer->Shapes().FillCircle({150.0f, 200.0f}, 60.0f, RED);
    _renderer->Shapes().FillRing({380.0f, 600.0f}, 70.0f, 100.0f, BLUE);
    Image image = _renderer->ReadPixels();
    ASSERT_FALSE(image.Empty());

    // The circle has radius 60, so 55 pixels from its centre is inside and 65 outside. The ring
    // runs from 70 to 100: 85 is in the band, 60 in the hole and 106 beyond the rim.
    EXPECT_EQ(image.At(150, 200), RED);
    EXPECT_EQ(image.At(150 + 55, 200), RED);
    EXPECT_EQ(image.At(150 + 65, 200), BACKGROUND);
    EXPECT_EQ(image.At(380, 600), BACKGROUND) << "the ring's hole";
    EXPECT_EQ(image.At(380 + 85, 600), BLUE);
    EXPECT_EQ(image.At(380, 600 - 85), BLUE);
    EXPECT_EQ(image.At(380 - 60, 600), BACKGROUND);
    EXPECT_EQ(image.At(380, 600 + 106), BACKGROUND);
}

// One shape with points that must have exactly its colour and points that must still be
// background. Points have to stay clear of the soft edge, where a blended colour would match
// neither.
struct ShapeCase {
    std::string Name;
    std::function<void(ShapeBatch&)> Draw;
    std::vector<glm::ivec2> Inside;
    std::vector<glm::ivec2> Outside;
};

// Ellipses take a centre and half axes, rectangles a corner and a size. With a corner radius of 30
// around (130, 130), the point (115, 115) is about 21 away and filled, while (101, 101) is about
// 41 away and cut off. The line of width 10 covers y from 495 to 505 and has no caps beyond its
// ends. As y grows downwards, the arc from 0 to pi is the lower half of the ring.
std::vector<ShapeCase> ShapeCases() {
    return {
        {"ellipse", [](ShapeBatch& b) { b.FillEllipse({200, 300}, {100, 40}, RED); },
         {{200, 300}, {295, 300}, {200, 336}}, {{200, 346}, {305, 300}}},
        {"rounded rect", [](ShapeBatch& b) { b.FillRoundedRect({100, 100}, {200, 100}, 30, RED); },
         {{105, 150}, {200, 104}, {285, 185}, {115, 115}}, {{101, 101}, {298, 198}, {305, 150}}},
        {"square rect", [](ShapeBatch& b) { b.FillRoundedRect({100, 100}, {200, 100}, 0, RED); },
         {{101, 101}, {298, 198}}, {{98, 150}, {302, 150}}},
        {"line", [](ShapeBatch& b) { b.DrawLine({100, 500}, {400, 500}, 10, RED); },
         {{110, 497}, {390, 502}}, {{250, 490}, {250, 509}, {90, 500}, {410, 500}}},
        {"half ring", [](ShapeBatch& b) { b.FillArc({270, 480}, 50, 80, 0.0f, 3.1415926f, RED); },
         {{270, 480 + 65}, {270 + 65, 482}, {270 - 65, 482}}, {{270, 480 - 65}, {270, 480}}},
        {"clockwise triangle",
         [](ShapeBatch& b) {
             // The long side is the line x + y = 500, so (104, 104) is inside and (300, 300), with
             // a sum of 600, is outside.
             const glm::vec2 p[] = {{100, 100}, {400, 100}, {100, 400}};
             b.FillConvexPolygon(p, RED);
         },
         {{104, 104}, {390, 103}, {103, 390}}, {{300, 300}, {96, 200}}},
        {"counter-clockwise triangle",
         [](ShapeBatch& b) {
             // The same triangle in the opposite order, with the same sample points: the fill and
             // the side on which the soft edge lies must not depend on the winding.
             const glm::vec2 p[] = {{100, 100}, {100, 400}, {400, 100}};
             b.FillConvexPolygon(p, RED);
         },
         {{104, 104}, {390, 103}, {103, 390}}, {{300, 300}, {96, 200}}},
        {"vertex colours",
         [](ShapeBatch& b) {
             // All three corners have the same colour, so blending between them still gives
             // exactly RED inside.
             const ColoredVertex v[] = {{{100, 100}, RED}, {{300, 100}, RED}, {{100, 300}, RED}};
             b.AddTriangles(v);
         },
         {{105, 105}}, {{250, 250}}},
    };
}

// Outlines made of arcs that meet (a pill's round ends) repeat points. A repeat must not push
// the soft edge outwards into a streak: every vertex stays within the feather of the shape.
TEST(ShapeBatchGeometry, RepeatedOutlinePointsKeepTheSoftEdgeTight) {
    ShapeBatch batch;
    // Two kinds of repeat: (300, 300) stands twice in a row, and the last point equals the first,
    // so those two meet only where the outline closes. Either gives a side of length zero, which
    // has no direction to move the soft edge along.
    const glm::vec2 p[] = {{100, 100}, {300, 100}, {300, 300}, {300, 300}, {100, 300}, {100, 100}};
    batch.FillConvexPolygon(p, RED);
    ASSERT_FALSE(batch.Vertices().empty());
    const float reach = batch.Feather();
    for (const SDL_Vertex& v : batch.Vertices()) {
        EXPECT_GE(v.position.x, 100 - reach);
        EXPECT_LE(v.position.x, 300 + reach);
        EXPECT_GE(v.position.y, 100 - reach);
        EXPECT_LE(v.position.y, 300 + reach);
    }
}

TEST_P(RendererTest, ShapesCoverTheirAreaOnly) {
    for (const auto& shape : ShapeCases()) {
        // Cleared for each shape, so that pixels left by the one before can't pass for this one's
        // or spoil its background points.
        _renderer->Clear(BACKGROUND);
        shape.Draw(_renderer->Shapes());
        Image image = _renderer->ReadPixels();
        for (glm::ivec2 p : shape.Inside) EXPECT_EQ(image.At(p.x, p.y), RED) << shape.Name << " at " << p.x << "," << p.y;
        for (glm::ivec2 p : shape.Outside)
            EXPECT_EQ(image.At(p.x, p.y), BACKGROUND) << shape.Name << " at " << p.x << "," << p.y;
    }
}

// The soft band straddles the true edge: a pixel centred on the edge is part colour, part
// background, whichever way the outline winds.
TEST_P(RendererTest, EdgesAreSoftOnTheTrueOutline) {
    // Pixel centres lie at half coordinates, so an edge at x = 100.5 runs through the middle of
    // pixel 100. The circle does the same at 420.5 + 50 = 470.5, in pixel 470.
    const glm::vec2 clockwise[] = {{100.5f, 100}, {300.5f, 100}, {300.5f, 300}, {100.5f, 300}};
    const glm::vec2 counter[] = {{100.5f, 400}, {100.5f, 600}, {300.5f, 600}, {300.5f, 400}};
    _renderer->Shapes().FillConvexPolygon(clockwise, RED);
    _renderer->Shapes().FillConvexPolygon(counter, RED);
    _renderer->Shapes().FillCircle({420.5f, 200.5f}, 50.0f, RED);
    Image image = _renderer->ReadPixels();
    for (glm::ivec2 edge : {glm::ivec2(100, 200), glm::ivec2(300, 200), glm::ivec2(100, 500), glm::ivec2(300, 500),
                            glm::ivec2(470, 200)}) {
        Color c = image.At(edge.x, edge.y);
        // Half coverage would give a red value near 120, midway between 10 and 230. Anything
        // strictly between 50 and 190 passes, which leaves room for rounding but rejects a hard
        // edge on either side.
        EXPECT_GT(c.R, BACKGROUND.R + 40) << edge.x << "," << edge.y;
        EXPECT_LT(c.R, RED.R - 40) << edge.x << "," << edge.y;
    }
}

TEST_P(RendererTest, FeatherZeroGivesHardEdges) {
    _renderer->Shapes().SetFeather(0.0f);
    const glm::vec2 square[] = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};
    _renderer->Shapes().FillConvexPolygon(square, RED);
    Image image = _renderer->ReadPixels();
    // The side at x = 100 falls between the centres of pixels 99 and 100, at 99.5 and 100.5.
    // Without a soft band one is therefore plain background and the other full colour.
    EXPECT_EQ(image.At(100, 200), RED);
    EXPECT_EQ(image.At(99, 200), BACKGROUND);
}

TEST_P(RendererTest, LaterShapesAndTexturesDrawOverEarlierOnes) {
    _renderer->Shapes().FillCircle({200, 200}, 50, RED);
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32));
    // The tint multiplies the texture's colour, so a white texture comes out in exactly the tint.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    auto texture = _renderer->CreateTexture(*surface);
    ASSERT_NE(texture, nullptr);
    _renderer->DrawTexture(*texture, {.Destination = {190, 190, 20, 20}, .Tint = BLUE});
    _renderer->Shapes().FillCircle({200, 200}, 5, RED);
    Image image = _renderer->ReadPixels();
    // The three points tell the layers apart. The centre shows the small circle drawn last. (192,
    // 192) is about 11 pixels from the centre, outside that circle but on the texture. (200, 230)
    // is below the texture and still shows the first circle. If the shapes were held back until
    // after the texture, the first circle would cover it.
    EXPECT_EQ(image.At(200, 200), RED);
    EXPECT_EQ(image.At(192, 192), BLUE) << "tinted texture over the first circle";
    EXPECT_EQ(image.At(200, 230), RED);
}

// The clear waits for the first drawing; only a copy that hides every pixel may drop it.
TEST_P(RendererTest, ClearShowsWhereTheFirstCopyLeavesThePictureUncovered) {
    struct Case {
        const char* Name;
        SDL_BlendMode Blend;
        Uint8 Alpha;  // of the texture's pixels
        SDL_FRect Destination;
        Color AtCorner;  // pixel (0, 0) afterwards
    };
    // White at alpha 128 gives 128 to each channel, and the background keeps 127/255 of its own:
    // 10 becomes about 5, so 133, and likewise 138 and 143.
    const Color half{133, 138, 143, 255};  // white at half alpha over the background
    // Only the first copy hides the whole picture. The second starts at (1, 1) and leaves the top
    // row and left column open, so the clear must show at (0, 0). The third covers everything but
    // lets the background through, so the clear is needed there too.
    const std::vector<Case> cases{
        {"opaque over everything", SDL_BLENDMODE_NONE, 255, {0, 0, 540, 960}, Colors::White},
        {"opaque, one pixel short", SDL_BLENDMODE_NONE, 255, {1, 1, 539, 959}, BACKGROUND},
        {"blended over everything", SDL_BLENDMODE_BLEND, 128, {0, 0, 540, 960}, half},
    };
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, c.Alpha));
        auto texture = _renderer->CreateTexture(*surface);
        ASSERT_NE(texture, nullptr);
        // Set after the texture is made, so that the case decides the blend mode and not whatever
        // CreateTexture chose.
        SDL_SetTextureBlendMode(texture->Raw(), c.Blend);
        _renderer->Shapes().FillCircle({270, 480}, 40, RED);  // under a clear: never shown
        _renderer->Clear(BACKGROUND);
        _renderer->DrawTexture(*texture, {.Destination = c.Destination});
        Image image = _renderer->ReadPixels();
        const Color corner = image.At(0, 0);
        // A difference of up to 2 is allowed because renderers may round the blend differently.
        EXPECT_NEAR(corner.R, c.AtCorner.R, 2);
        EXPECT_NEAR(corner.G, c.AtCorner.G, 2);
        EXPECT_NEAR(corner.B, c.AtCorner.B, 2);
        EXPECT_NE(image.At(270, 480), RED);
    }
}

TEST_P(RendererTest, ClearWithNothingDrawnAfterItIsStillPainted) {
    _renderer->Shapes().FillCircle({270, 480}, 40, RED);
    // The flush puts the circle on the target, so that only a clear that is really carried out can
    // remove it. With no drawing after the clear, reading the pixels has to bring it about.
    _renderer->Flush();
    _renderer->Clear(BLUE);
    EXPECT_EQ(_renderer->ReadPixels().At(270, 480), BLUE);
}

TEST_P(RendererTest, ScreenshotLoadsBackWithSizeAndPixels) {
    test::TempDir dir;
    _renderer->Shapes().FillCircle({270, 480}, 40, RED);
    std::string path = dir.File("shot.png");
    ASSERT_TRUE(_renderer->SaveScreenshot(path));
    Image loaded = Image::LoadPng(path);
    ASSERT_EQ(loaded.Width, 540);
    ASSERT_EQ(loaded.Height, 960);
    // PNG is lossless, so the colours can be compared exactly after the round trip through the
    // file.
    EXPECT_EQ(loaded.At(270, 480), RED);
    EXPECT_EQ(loaded.At(10, 10), BACKGROUND);
}

TEST_P(RendererTest, UnwritableScreenshotIsReported) {
    LogCapture log;
    EXPECT_FALSE(_renderer->SaveScreenshot("/nonexistent-dir/shot.png"));
    EXPECT_TRUE(log.Contains("/nonexistent-dir/shot.png"));
}

TEST_P(RendererTest, MissingImageIsReportedByName) {
    LogCapture log;
    EXPECT_EQ(_renderer->LoadTexture("no/such/sprite.png"), nullptr);
    EXPECT_TRUE(log.Contains("no/such/sprite.png"));
}

// Bool runs the suite with false and true, and the lambda gives the two runs readable names that
// match the choice made in SetUp.
INSTANTIATE_TEST_SUITE_P(Targets, RendererTest, ::testing::Bool(),
                         [](const auto& target) { return target.param ? "Window" : "Offscreen"; });

// A frame of common shapes reuses the buffers of the last one.
TEST(ShapeBatch, RebuildingTheSameFrameKeepsItsBuffers) {
    ShapeBatch batch;
    auto frame = [&] {
        batch.Clear();
        batch.FillCircle({100, 100}, 80, RED);
        batch.FillRing({100, 100}, 40, 60, BLUE);
        batch.FillRoundedRect({0, 0}, {100, 40}, 10, RED);
        batch.DrawLine({0, 0}, {50, 50}, 4, RED);
    };
    // The first frame lets the buffers grow to their size. The addresses are noted only after it,
    // and they stay equal only if clearing keeps the memory and the second frame needs no more.
    // The equal index count shows that the second frame was built in full.
    frame();
    const SDL_Vertex* vertices = batch.Vertices().data();
    const int* indices = batch.Indices().data();
    std::size_t count = batch.Indices().size();
    frame();
    EXPECT_EQ(batch.Vertices().data(), vertices);
    EXPECT_EQ(batch.Indices().data(), indices);
    EXPECT_EQ(batch.Indices().size(), count);
}

// Shapes without area must add neither vertices nor indices: two points, a zero radius, a ring
// with equal radii, a rectangle of no width, a line whose ends coincide and an arc that spans no
// angle. The line matters most, as its direction can't be found by dividing by its length.
TEST(ShapeBatch, DegenerateShapesAddNothing) {
    ShapeBatch batch;
    const glm::vec2 two[] = {{0, 0}, {1, 1}};
    batch.FillConvexPolygon(two, RED);
    batch.FillCircle({0, 0}, 0, RED);
    batch.FillRing({0, 0}, 10, 10, RED);
    batch.FillRoundedRect({0, 0}, {0, 10}, 2, RED);
    batch.DrawLine({5, 5}, {5, 5}, 3, RED);
    batch.FillArc({0, 0}, 1, 2, 1.0f, 1.0f, RED);
    EXPECT_TRUE(batch.Empty());
}

TEST(ShapeBatch, IndicesStayWithinTheVertices) {
    ShapeBatch batch;
    batch.FillCircle({10, 10}, 0.1f, RED);  // smaller than the soft edge
    // An inner radius of 0 brings the inner points of the arc together at the centre, and 7.0
    // radians is more than a full turn of about 6.28. The indices must stay valid in both
    // respects.
    batch.FillArc({0, 0}, 0, 30, 0, 7.0f, RED);
    for (int index : batch.Indices()) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, static_cast<int>(batch.Vertices().size()));
    }
    // Indices are read three at a time, so a remainder would mean an incomplete triangle.
    EXPECT_EQ(batch.Indices().size() % 3, 0u);
}

}  // namespace
}  // namespace cf
