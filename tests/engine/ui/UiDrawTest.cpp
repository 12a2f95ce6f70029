/*
 * Draws small canvases offscreen and checks the pixels that come back. Each test builds elements
 * through the fixture, calls Draw to clear, render and read the image, then samples it at canvas
 * coordinates measured from the centre. Flat areas are compared exactly, blended or tinted ones
 * with a tolerance, and text by the bounds of its bright pixels. Other tests count log lines over
 * repeated draws, or read layout sizes without drawing at all.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/TextRenderer.h"
#include "engine/platform/SdlTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiText.h"

namespace cf {
namespace {

constexpr Color BACKDROP = Color::FromHex(0x202840);
constexpr Color RED = Color::FromHex(0xE03030);
constexpr Color GREEN = Color::FromHex(0x30C060);

// A canvas drawn with the software renderer into a 360 x 640 image: half the reference
// resolution, so one pixel is two canvas units.
struct DrawFixture : test::SdlTest, test::CanvasBuilder {
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<TextRenderer> text;

    // The base setup comes first and the renderer before the text renderer, which is created from
    // it. The fatal assertions end the setup early, so a null renderer is never dereferenced.
    void SetUp() override {
        test::SdlTest::SetUp();
        renderer = Renderer::Offscreen({360, 640});
        ASSERT_NE(renderer, nullptr);
        text = TextRenderer::Create(*renderer);
        ASSERT_TRUE(text->HasFont());
        canvas.SetTextRenderer(text.get());
        canvas.SetScreenSize(renderer->OutputSize());
    }
    // Releases in the reverse order of SetUp: the text renderer goes before the renderer it was
    // created from, and both go before the base class tears down.
    void TearDown() override {
        text.reset();
        renderer.reset();
        test::SdlTest::TearDown();
    }

    // Clearing first keeps one picture from showing through the next, so a test can change an
    // element and draw again.
    Image Draw(Color background = Colors::Black) {
        renderer->Clear(background);
        canvas.Draw(*renderer);
        return renderer->ReadPixels();
    }

    // The pixel at canvas units from the centre.
    static Color At(const Image& image, glm::vec2 screen) {
        // The cast drops fractions. Canvas y 455 is 227.5 pixels from the centre, so the sample is
        // taken from the whole pixel that contains that position.
        return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    Color At(const Image& image, float x, float y) const { return At(image, Screen({x, y})); }
};

// Compares red, green and blue only; alpha is ignored. The tolerance is for each channel, not for
// their sum.
bool Near(Color a, Color b, int tolerance = 3) {
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance && std::abs(a.B - b.B) <= tolerance;
}

// Works on channels in the range 0 to 1 and does not pass on the alpha of c.
Color Scaled(Color c, float f) { return Color::FromFloats(c.R / 255.0f * f, c.G / 255.0f * f, c.B / 255.0f * f); }

std::string Describe(Color c) {
    return std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B) + "," + std::to_string(c.A);
}

// Bright pixels inside a screen rectangle, and their bounds.
struct BrightPixels {
    int Count = 0;
    SDL_Rect Bounds{0, 0, 0, 0};
};

// The bounds start inverted, so the first bright pixel sets all four of them. The right and bottom
// edges of the area are exclusive.
BrightPixels FindBright(const Image& image, SDL_FRect area) {
    BrightPixels found;
    int x0 = image.Width, y0 = image.Height, x1 = -1, y1 = -1;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x) {
            const Color c = image.At(x, y);
            // All three channels must reach 200. RED has 224 in red but 48 in the others, so only
            // near-white pixels count and the coloured shapes are skipped.
            if (c.R < 200 || c.G < 200 || c.B < 200) continue;
            ++found.Count;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    // The extremes are inclusive, hence the added one: columns 10 to 12 are 3 wide. With no bright
    // pixel the bounds stay zero instead of taking the inverted start values.
    if (found.Count > 0) found.Bounds = SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return found;
}

TEST_F(DrawFixture, ScreenshotShowsTheImageTheLabelAndTheButtonWhereTheyBelong) {
    SceneObject& backdrop = Element("backdrop");
    UiRect::On(backdrop).StretchToParent();
    backdrop.AddComponent<UiImage>().SetColor(BACKDROP);

    UiImage& card = AddImage("card", {0, 400}, {300, 150});
    card.SetShape(UiShape::RoundedRectangle);
    // The card's top-left corner is at (-150, 475), so its arc is centred on (-110, 435). The
    // sample at (-130, 455) is about 28 units from there and inside the radius; (-148, 473) is
    // about 54 away and shows the backdrop.
    card.SetCornerRadius(40);
    card.SetColor(RED);

    SceneObject& title = Element("title");
    UiRect::On(title).Place({0.5f, 0.5f}, {500, 100});
    UiText& label = title.AddComponent<UiText>();
    label.SetText("Hello 你好");
    label.SetFontSize(48);

    UiButton& button = AddButton("ok", {0, -400}, {300, 120});
    button.TargetGraphic()->SetColor(GREEN);

    const Image picture = Draw();
    EXPECT_EQ(At(picture, 0, 400), RED) << "the card's centre";
    EXPECT_EQ(At(picture, -130, 455), RED);
    EXPECT_EQ(At(picture, -148, 473), BACKDROP) << "the card's rounded corner";
    EXPECT_EQ(At(picture, 0, 200), BACKDROP);
    EXPECT_EQ(At(picture, 0, -400), GREEN) << "the button's centre";
    EXPECT_EQ(At(picture, 0, -480), BACKDROP);

    // The label: white glyphs inside its box, centred on it, and nowhere else.
    const BrightPixels glyphs = FindBright(picture, UiRect::On(title).ScreenBounds());
    EXPECT_GT(glyphs.Count, 100);
    // The middle of the 360 x 640 image is (180, 320), where the label's box is centred.
    EXPECT_NEAR(glyphs.Bounds.x + glyphs.Bounds.w / 2.0f, 180.0f, 4.0f);
    EXPECT_NEAR(glyphs.Bounds.y + glyphs.Bounds.h / 2.0f, 320.0f, 6.0f);
    EXPECT_GT(glyphs.Bounds.h, 12) << "48 canvas units are 24 pixels here";
    // The label's box is 100 units tall, or 50 pixels, covering rows 295 to 345. These two bands
    // end at row 280 and start at row 360, so they leave a margin around it.
    EXPECT_EQ(FindBright(picture, SDL_FRect{0, 0, 360, 280}).Count, 0);
    EXPECT_EQ(FindBright(picture, SDL_FRect{0, 360, 360, 280}).Count, 0);

    // Held down, the button shows its pressed tint.
    EventPump pump;
    pump.InjectPress(Screen({0, -400}));
    canvas.ProcessInput(pump.PollEvents());
    // No release was injected, so the button is still held in this draw. GREEN is 48,192,96, and
    // times 0.78 that is about 37,150,75.
    EXPECT_TRUE(Near(At(Draw(), 0, -400), Scaled(GREEN, 0.78f))) << Describe(At(Draw(), 0, -400));
}

// White images over black make the combined alpha readable as a grey level. One group gives 255 x
// 0.5, about 128; two give a quarter, about 64; the image's own alpha halves that again to about
// 32.
TEST_F(DrawFixture, CanvasGroupAlphasMultiply) {
    SceneObject& outer = Element("outer");
    UiRect::On(outer).StretchToParent();
    CanvasGroup& outerGroup = outer.AddComponent<CanvasGroup>();
    outerGroup.SetAlpha(0.5f);
    SceneObject& inner = Element("inner", &outer);
    UiRect::On(inner).StretchToParent();
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    AddImage("plain", {-200, 0}, {100, 100}, &outer);
    AddImage("nested", {0, 0}, {100, 100}, &inner);
    AddImage("faded", {200, 0}, {100, 100}, &inner).SetAlpha(0.5f);

    Image picture = Draw();
    EXPECT_TRUE(Near(At(picture, -200, 0), Color{128, 128, 128})) << Describe(At(picture, -200, 0));
    EXPECT_TRUE(Near(At(picture, 0, 0), Color{64, 64, 64})) << Describe(At(picture, 0, 0));
    EXPECT_TRUE(Near(At(picture, 200, 0), Color{32, 32, 32})) << Describe(At(picture, 200, 0));

    // A zero on the outer group must hide its image completely, so this check is exact.
    outerGroup.SetAlpha(0.0f);
    picture = Draw();
    EXPECT_EQ(At(picture, -200, 0), Colors::Black);
}

// Both shapes have a radius of 100. The disc samples lie 40 units off each axis, well inside a
// quarter. The ring is 30 thick, so it covers distances 70 to 100 from its centre, and its samples
// sit at about 85, the middle of that band.
TEST_F(DrawFixture, RadialFillsOfADiscAndARing) {
    UiImage& disc = AddImage("disc", {-150, 0}, {200, 200});
    disc.SetShape(UiShape::Ellipse);
    disc.SetFill({FillMethod::Radial360, FillOrigin::Top, true, 0.25f});
    UiImage& rim = AddImage("rim", {150, 0}, {200, 200});
    rim.SetShape(UiShape::Ring);
    rim.SetRingThickness(30);
    rim.SetFill({FillMethod::Radial360, FillOrigin::Top, true, 0.5f});

    Image picture = Draw();
    EXPECT_EQ(At(picture, -150 + 40, 40), Colors::White) << "the disc's top-right quarter";
    EXPECT_EQ(At(picture, -150 - 40, 40), Colors::Black);
    EXPECT_EQ(At(picture, -150 + 40, -40), Colors::Black);
    EXPECT_EQ(At(picture, 150 + 85, 0), Colors::White) << "the rim's right half";
    EXPECT_EQ(At(picture, 150 + 60, 60), Colors::White);
    EXPECT_EQ(At(picture, 150 - 85, 0), Colors::Black);
    EXPECT_EQ(At(picture, 150, 0), Colors::Black) << "the ring's hole";

    rim.SetFillAmount(1.0f);
    // Three quarters clockwise from the top leave just the top-left quarter empty. This fill is
    // wider than half a turn, so its region is no longer convex.
    disc.SetFillAmount(0.75f);
    picture = Draw();
    EXPECT_EQ(At(picture, 150 - 85, 0), Colors::White);
    EXPECT_EQ(At(picture, -150 - 40, -40), Colors::White) << "more than half a turn";
    EXPECT_EQ(At(picture, -150 - 40, 40), Colors::Black);
}

TEST_F(DrawFixture, SpritesAreStretchedTintedAndFilled) {
    // One opaque yellow block is enough: stretched over the bar it gives the same colour
    // everywhere, so a sample does not depend on how the texture is scaled.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 0, 255));
    SpriteLibrary sprites(*renderer, "");
    sprites.Add("block", renderer->CreateTexture(*surface));
    // The texture is drawn after this point, so it cannot rely on the surface's pixels.
    SDL_FreeSurface(surface);
    canvas.SetSprites(&sprites);

    UiImage& bar = AddImage("bar", {0, 0}, {400, 100});
    bar.SetSprite("block");
    // The bar runs from -200 to 200, so a half fill from the left ends at 0: -150 is covered and
    // 150 is not.
    bar.SetFill({FillMethod::Horizontal, FillOrigin::Left, true, 0.5f});
    Image picture = Draw();
    EXPECT_EQ(At(picture, -150, 0), (Color{255, 255, 0, 255}));
    EXPECT_EQ(At(picture, 150, 0), Colors::Black);

    bar.SetColor(Color{255, 0, 0, 255});
    picture = Draw();
    // The tint multiplies each channel: yellow 255,255,0 times red 255,0,0 leaves 255,0,0.
    EXPECT_EQ(At(picture, -150, 0), (Color{255, 0, 0, 255})) << "tinted by the image's colour";
}

TEST_F(DrawFixture, MissingSpriteAndFontAreReportedOnceAndDrawnPlain) {
    test::TempDir dir;
    SpriteLibrary sprites(*renderer, dir.File(""));
    canvas.SetSprites(&sprites);
    // Replaces the text renderer that SetUp gave the canvas, so the label has no font to draw
    // with.
    canvas.SetTextRenderer(nullptr);
    UiImage& icon = AddImage("icon", {-150, 0}, {100, 100});
    icon.SetSprite("missing_icon");
    icon.SetColor(RED);
    SceneObject& caption = Element("caption");
    UiRect::On(caption).Place({0.5f, 0.5f}, {200, 60}, {150, 0});
    caption.AddComponent<UiText>().SetText("Sound");

    // The capture starts after the sprite name is set, so the counted messages come from drawing.
    LogCapture log;
    Image picture = Draw();
    // The second draw meets the same missing sprite and font; the counts below stay at one only if
    // it reports nothing new.
    Draw();
    const auto& lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("'missing_icon' not found") != std::string::npos; }),
              1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("no font") != std::string::npos; }),
              1);
    EXPECT_EQ(At(picture, -150, 0), RED) << "the image's plain shape";
    EXPECT_NE(At(picture, 150, 0), Colors::Black) << "a bar where the text would be";
    // The caption's box is 60 units tall, so a point 40 above its centre is outside it and must
    // stay empty.
    EXPECT_EQ(At(picture, 150, 40), Colors::Black);
}

TEST_F(DrawFixture, LabelsSizedToTheirTextLineUpInARow) {
    SceneObject& row = Element("row");
    UiRect::On(row).Place({0.5f, 0.5f}, {700, 100});
    row.AddComponent<LayoutGroup>().SetChildAlignment({0.5f, 0.5f});
    AddImage("coin", {0, 0}, {60, 60}, &row);
    SceneObject& amount = Element("amount", &row);
    UiText& label = amount.AddComponent<UiText>();
    label.SetFontSize(50);
    label.SetFitToText(true);
    label.SetText("25");
    UiImage& tail = AddImage("tail", {0, 0}, {60, 60}, &row);

    // There is no Draw between the text changes and these reads, so sizes and positions have to be
    // up to date when asked for.
    const float shortWidth = UiRect::On(amount).Size().x;
    EXPECT_GT(shortWidth, 20.0f);
    const float tailBefore = tail.Rect().CanvasPosition().x;
    label.SetText("25000");
    EXPECT_GT(UiRect::On(amount).Size().x, shortWidth * 2.0f);
    // The row stays centred, so when the label grows by some width the tail moves right by half of
    // it.
    EXPECT_GT(tail.Rect().CanvasPosition().x, tailBefore) << "the row is centred again around the longer label";
}

}  // namespace
}  // namespace cf
