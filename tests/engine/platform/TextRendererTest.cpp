/*
 * Checks text drawing from font lookup to finished pixels, and the texture cache on its own. The
 * fixture's tests draw into an offscreen picture cleared to black, so any other colour read back
 * counts as ink, and compare it with the box Draw returns or count the textures left cached. The
 * cache tests run without the fixture: their make functions return null textures and only record
 * that they were called.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/FontLocator.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/TextRenderer.h"

namespace cf {
namespace {

class TextTest : public test::SdlTest {
protected:
    void SetUp() override {
        test::SdlTest::SetUp();
        _renderer = Renderer::Offscreen({540, 960});
        ASSERT_NE(_renderer, nullptr);
        _text = TextRenderer::Create(*_renderer);
        ASSERT_TRUE(_text->HasFont()) << "fonts-wqy-microhei is expected on the build machine";
        _renderer->Clear(Colors::Black);
    }
    // Taken down in reverse order of creation: the text renderer was made from the renderer, and
    // the base class ends SDL last.
    void TearDown() override {
        _text.reset();
        _renderer.reset();
        test::SdlTest::TearDown();
    }

    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<TextRenderer> _text;
};

TEST_F(TextTest, FindsAFontForChinese) {
    const FontFace* face = _text->GetFonts().Face();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Family, "WenQuanYi Micro Hei");
    EXPECT_TRUE(_text->GetFonts().CanRender("你好 Hello"));
    // 0xF0 opens a four-byte character, but the string ends after two bytes.
    EXPECT_FALSE(_text->GetFonts().CanRender("\xF0\x9F")) << "cut-off UTF-8";
}

TEST_F(TextTest, ChineseAndEnglishBothRender) {
    for (std::string text : {"你好", "Hello", "你好 Hello"}) {
        SdlPtr<SDL_Surface> surface = _text->GetFonts().Render(text, {.Size = 32}, Colors::White);
        ASSERT_NE(surface, nullptr) << text;
        SDL_Rect bounds = OpaqueBounds(Image::FromSurface(*surface), 128);
        EXPECT_GT(bounds.w, 20) << text;
        EXPECT_GT(bounds.h, 15) << text;
    }
    glm::ivec2 both = _text->Measure("你好 Hello", {.Size = 32});
    glm::ivec2 latin = _text->Measure("Hello", {.Size = 32});
    EXPECT_GT(both.x, latin.x + 40) << "the Chinese glyphs take room";
}

TEST_F(TextTest, DrawsTintedAtThePivot) {
    const Color gold{250, 200, 40, 255};
    // A pivot of one half on both axes puts the middle of the box on the point, whatever size the
    // text comes out.
    SDL_FRect box = _text->Draw("你好 Hello", {.Size = 40, .Fill = gold}, {270, 480}, {0.5f, 0.5f});
    EXPECT_NEAR(box.x + box.w / 2, 270.0f, 0.5f);
    EXPECT_NEAR(box.y + box.h / 2, 480.0f, 0.5f);
    Image image = _renderer->ReadPixels();
    // The limits start inverted, so the first ink pixel sets both; with no ink at all the width
    // below is -1 - 540 and the test fails.
    int inkLeft = image.Width, inkRight = -1;
    bool sawGold = false;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            Color c = image.At(x, y);
            if (c == Colors::Black) continue;
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x);
            // Glyph edges blend with the black behind them and miss this exact match, so one fully
            // covered pixel is enough.
            sawGold = sawGold || c == gold;
        }
    EXPECT_GE(inkLeft, static_cast<int>(box.x) - 1);
    EXPECT_LE(inkRight, static_cast<int>(box.x + box.w) + 1);
    EXPECT_GT(inkRight - inkLeft, 100);
    EXPECT_TRUE(sawGold) << "white glyphs tinted to the fill colour";
}

TEST_F(TextTest, ALabelDrawnEveryFrameIsRenderedOnce) {
    // Alpha runs through 0, 50, 100, 150 and 200 while text and size stay the same.
    for (int frame = 0; frame < 5; ++frame) {
        _text->Draw("Level 3", {.Size = 30, .Fill = Color{255, 255, 255, static_cast<std::uint8_t>(frame * 50)}},
                    {0, 0});
    }
    EXPECT_EQ(_text->CachedTextures(), 1u) << "colour and fade are applied when drawing";
    _text->Draw("Level 3", {.Size = 31}, {0, 0});
    // The fill at size 30 is already cached, so the count is 1 + 1 + 1.
    _text->Draw("Level 3", {.Size = 30, .Outline = 2}, {0, 0});
    EXPECT_EQ(_text->CachedTextures(), 3u) << "another size; the outline adds only itself";
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    SDL_FRect box = _text->Draw("", {}, {10, 10});
    EXPECT_EQ(box.w, 0.0f);
    EXPECT_EQ(_text->Measure("", {}), glm::ivec2(0));
}

TEST_F(TextTest, WithoutAFontTextIsANoOpAndShapesStillDraw) {
    // Must exist before the text renderer below, whose constructor logs the path it can't load.
    LogCapture log;
    TextRenderer none(*_renderer, Fonts(FontFace{"/no/such/font.ttf", 0, "Missing"}), 8);
    EXPECT_TRUE(log.Contains("/no/such/font.ttf"));
    EXPECT_FALSE(none.HasFont());
    SDL_FRect box = none.Draw("你好", {}, {10, 10});
    EXPECT_EQ(box.w, 0.0f);
    EXPECT_EQ(none.Measure("你好", {}), glm::ivec2(0));
    _renderer->Shapes().FillCircle({50, 50}, 10, Colors::White);
    EXPECT_EQ(_renderer->ReadPixels().At(50, 50), Colors::White);
}

// The least recently used text goes first once the cache is full.
TEST(TextTextureCache, EvictsTheLeastRecentlyUsed) {
    TextTextureCache cache(2);
    std::vector<std::string> made;
    auto get = [&](const std::string& text) {
        cache.Get(text, TextLayout{}, [&] {
            made.push_back(text);
            // A null texture still takes up an entry, so asking again for a cached text doesn't
            // call this a second time.
            return std::unique_ptr<Texture>();
        });
    };
    get("a");
    get("b");
    get("a");  // a is now the most recent
    get("c");  // drops b
    get("a");
    get("b");
    // Only misses are listed. The second b pushes out c, as a was used after it, so the size stays
    // at 2.
    EXPECT_EQ(made, (std::vector<std::string>{"a", "b", "c", "b"}));
    EXPECT_EQ(cache.Size(), 2u);
}

TEST(TextTextureCache, LayoutIsPartOfTheKey) {
    TextTextureCache cache(8);
    int made = 0;
    auto make = [&] {
        ++made;
        return std::unique_ptr<Texture>();
    };
    cache.Get("x", {.Size = 10}, make);
    cache.Get("x", {.Size = 10, .Align = TextAlign::Center}, make);
    cache.Get("x", {.Size = 10, .WrapWidth = 100}, make);
    // Repeats the first call's text and layout, so four calls make only three entries.
    cache.Get("x", {.Size = 10}, make);
    EXPECT_EQ(made, 3);
}

}  // namespace
}  // namespace cf
