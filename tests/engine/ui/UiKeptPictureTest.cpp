#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "OffscreenCanvas.h"
#include "UiTestSupport.h"
#include "engine/platform/Image.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/SdlTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiPainter.h"

namespace cf {
namespace {

constexpr Color BACKDROP = Color::FromHex(0x3A6D5C);

struct KeptFixture : test::OffscreenCanvas {
    KeptFixture() : OffscreenCanvas(BACKDROP) {}

    void SetUp() override {
        OffscreenCanvas::SetUp();
        ASSERT_TRUE(renderer->SpritesSupported());
    }
    // Two frames in the same place: the first finds the image at rest, the second draws its
    // kept picture.
    Image DrawAtRest() {
        Draw();
        return Draw();
    }
    std::size_t Painted() const { return renderer->Sprites().Painted(); }
    Color At(const Image& image, float x, float y) const {
        const glm::vec2 pixel = Screen({x, y});
        return image.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

// The largest difference of any colour channel, and how many pixels differ by more than 3.
struct Difference {
    int Largest = 0;
    int Pixels = 0;
};

Difference Compare(const Image& a, const Image& b) {
    Difference found;
    for (std::size_t i = 0; i + 3 < a.Rgba.size() && i + 3 < b.Rgba.size(); i += 4) {
        int largest = 0;
        for (std::size_t c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a.Rgba[i + c] - b.Rgba[i + c]));
        found.Largest = std::max(found.Largest, largest);
        if (largest > 3) ++found.Pixels;
    }
    return found;
}

// A raised panel as the interface draws them: a shadow in see-through layers reaching past the
// rectangle, a rim, the face, a sheen and a see-through stripe over it.
void PaintPanel(UiPainter& painter) {
    const glm::vec2 size = painter.Size();
    const glm::vec2 min = -size * 0.5f;
    for (float spread : {12.0f, 8.0f, 4.0f})
        painter.FillRoundedRect(min - glm::vec2(spread, spread + 5.0f), size + spread * 2.0f, 20.0f + spread,
                                Color::FromHex(0x000000, 40));
    painter.FillRoundedRect(min, size, 20.0f, Color::FromHex(0x2C5FA8));
    painter.FillRoundedRect(min + glm::vec2(0.0f, 8.0f), size - glm::vec2(0.0f, 8.0f), 20.0f, Color::FromHex(0x4A8BE0));
    painter.FillRoundedRect({min.x + 12.0f, 4.0f}, {size.x - 24.0f, 14.0f}, 7.0f, Color::FromHex(0xFFFFFF, 60));
    painter.DrawLine({min.x, min.y}, {-min.x, -min.y}, 5.0f, Color::FromHex(0xFFE070, 160));
}

void Rounded(UiImage& image) { image.SetShape(UiShape::RoundedRectangle); }
void Oval(UiImage& image) { image.SetShape(UiShape::Ellipse); }
void Ring(UiImage& image) {
    image.SetShape(UiShape::Ring);
    image.SetRingThickness(14.0f);
}
void Panel(UiImage& image) { image.SetPainter(PaintPanel); }

struct LookCase {
    std::string Name;
    std::function<void(UiImage&)> Shape;
    glm::vec2 Position;  // canvas units from the centre
    glm::vec2 Size;
    glm::vec4 Color;
};

class KeptLooks : public KeptFixture, public ::testing::WithParamInterface<LookCase> {};

// The kept picture, copied, lies on the screen as its shapes drawn straight do: soft edges,
// see-through layers over a clear picture, the tint and the sub-pixel place included.
TEST_P(KeptLooks, KeptPictureMatchesTheShapesDrawnStraight) {
    const LookCase& look = GetParam();
    UiImage& image = AddImage("image", look.Position, look.Size);
    look.Shape(image);
    image.SetColor(look.Color);
    const Image kept = DrawAtRest();
    ASSERT_EQ(Painted(), 1u) << "the image at rest is painted once into a picture";
    image.SetKept(false);
    const Image straight = Draw();
    const Difference difference = Compare(kept, straight);
    EXPECT_LE(difference.Largest, 6) << difference.Pixels << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, KeptLooks,
    ::testing::Values(LookCase{"RoundedRectangle", Rounded, {13.3f, 7.7f}, {150.0f, 90.0f}, {1.0f, 0.2f, 0.2f, 0.7f}},
                      LookCase{"Ellipse", Oval, {-40.5f, 20.25f}, {101.0f, 57.0f}, {0.2f, 0.8f, 0.3f, 1.0f}},
                      LookCase{"RingOnAPixelRow", Ring, {0.0f, -4.0f}, {120.0f, 120.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
                      LookCase{"RingBetweenPixels", Ring, {0.3f, -3.1f}, {120.0f, 120.0f}, {1.0f, 1.0f, 1.0f, 0.8f}},
                      LookCase{"LayeredPanel", Panel, {21.6f, -40.3f}, {220.0f, 96.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
                      LookCase{"TintedPanel", Panel, {-7.0f, 11.0f}, {180.0f, 70.0f}, {0.6f, 1.0f, 0.8f, 1.0f}}),
    test::CaseName());

// A fill shows a part that changes from frame to frame; a kept picture of one part would stay.
TEST_F(KeptFixture, PartialFillsFollowTheirAmount) {
    UiImage& disc = AddImage("disc", {0.0f, 0.0f}, {160.0f, 160.0f});
    disc.SetShape(UiShape::Ellipse);
    disc.SetFill({FillMethod::Radial360, FillOrigin::Top, true, 0.25f});
    EXPECT_EQ(At(DrawAtRest(), -40.0f, -40.0f), BACKDROP) << "a quarter from the top, clockwise";
    disc.SetFillAmount(0.8f);
    EXPECT_EQ(At(Draw(), -40.0f, -40.0f), Colors::White);
    EXPECT_EQ(Painted(), 0u);
    disc.SetFillAmount(1.0f);
    EXPECT_EQ(At(DrawAtRest(), -40.0f, 40.0f), Colors::White);
    EXPECT_EQ(Painted(), 1u) << "the whole disc is kept";
}

// What makes an image paint its picture anew, and what only moves, tints or scales the copy.
TEST_F(KeptFixture, PaintedAnewOnlyWhenItsLookChanges) {
    UiImage& image = AddImage("panel", {0.0f, 0.0f}, {200.0f, 100.0f});
    Color face = Colors::White;
    image.SetPainter([&face](UiPainter& p) { p.FillRoundedRect(-p.Size() * 0.5f, p.Size(), 16.0f, face); });
    UiRect& rect = image.Rect();
    DrawAtRest();
    Draw();
    EXPECT_EQ(Painted(), 1u);

    image.SetColor(Color::FromHex(0x80FF80));
    image.Owner().SetLocalScale(glm::vec3(1.2f));
    EXPECT_EQ(At(Draw(), 110.0f, 0.0f), Color::FromHex(0x80FF80)) << "tinted and scaled past its edge";
    EXPECT_EQ(Painted(), 1u);
    image.Owner().SetLocalScale(glm::vec3(1.0f));

    rect.SetAnchoredPosition({30.5f, -44.3f});
    EXPECT_EQ(At(Draw(), 30.0f, -44.0f), Color::FromHex(0x80FF80)) << "drawn straight while it moves";
    EXPECT_EQ(Painted(), 1u);
    EXPECT_EQ(At(Draw(), 30.0f, -44.0f), Color::FromHex(0x80FF80));
    EXPECT_EQ(Painted(), 2u) << "painted once for where it rests";

    face = Colors::Black;
    image.Repaint();
    EXPECT_EQ(At(Draw(), 30.0f, -44.0f), Colors::Black) << "a painter that reads other state asks to be painted anew";
    EXPECT_EQ(Painted(), 3u);

    rect.SetSizeDelta({260.0f, 100.0f});
    EXPECT_EQ(At(DrawAtRest(), 30.0f + 120.0f, -44.0f), Colors::Black) << "a new size is painted at that size";
    EXPECT_EQ(Painted(), 4u);
    EXPECT_EQ(renderer->Sprites().Size(), 1u) << "the pictures of looks gone are dropped";
}

// A colour that rests is painted into the picture; the frame a colour changes in still shows
// the new colour, before any picture of it is painted.
TEST_F(KeptFixture, ColourChangesShowAtOnceAndRestInTheirOwnPicture) {
    UiImage& image = AddImage("panel", {10.5f, -3.25f}, {180.0f, 70.0f});
    image.SetPainter(PaintPanel);
    image.SetColor(Color::FromHex(0xFFA040));
    DrawAtRest();
    const std::size_t restingPaints = Painted();
    image.SetColor(Color::FromHex(0x60C0FF));
    const Image changed = Draw();
    EXPECT_EQ(Painted(), restingPaints + 1) << "only the white picture to tint is painted";
    const Image rested = Draw();
    EXPECT_EQ(Painted(), restingPaints + 2);
    image.SetKept(false);
    const Image straight = Draw();
    for (const Image* kept : {&changed, &rested}) {
        const Difference difference = Compare(*kept, straight);
        EXPECT_LE(difference.Largest, 6) << difference.Pixels << " pixels differ";
    }
}

// Copies are separate images: a new painter on one does not show on the other.
TEST_F(KeptFixture, CopiesKeepTheirOwnPictures) {
    auto disc = [](Color color) {
        return [color](UiPainter& p) { p.FillEllipse({0.0f, 0.0f}, p.Size() * 0.5f, color); };
    };
    UiImage& original = AddImage("original", {-80.0f, 0.0f}, {100.0f, 100.0f});
    original.SetPainter(disc(Colors::White));
    UiImage& copy = *scene.Instantiate(original.Owner(), &root).GetComponent<UiImage>();
    copy.Rect().SetAnchoredPosition({80.0f, 0.0f});
    copy.SetPainter(disc(Color::FromHex(0xFF0000)));
    original.SetPainter(disc(Color::FromHex(0x0000FF)));
    const Image picture = DrawAtRest();
    EXPECT_EQ(At(picture, -80.0f, 0.0f), Color::FromHex(0x0000FF));
    EXPECT_EQ(At(picture, 80.0f, 0.0f), Color::FromHex(0xFF0000));
}

// Under a fading group the picture fades as one: the face does not let what is under it in the
// same drawing through.
TEST_F(KeptFixture, AFadingGroupFadesThePictureAsAWhole) {
    SceneObject& group = Element("group");
    UiRect::On(group).StretchToParent();
    group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    UiImage& image = AddImage("panel", {0.0f, 0.0f}, {200.0f, 100.0f}, &group);
    image.SetPainter([](UiPainter& p) {
        p.FillRoundedRect(-p.Size() * 0.5f, p.Size(), 10.0f, Colors::Black);
        p.FillRoundedRect(-p.Size() * 0.5f, p.Size(), 10.0f, Colors::White);
    });
    const Color middle = At(DrawAtRest(), 0.0f, 0.0f);
    EXPECT_NEAR(middle.R, (255 + BACKDROP.R) / 2, 3);
    EXPECT_NEAR(middle.G, (255 + BACKDROP.G) / 2, 3);
    EXPECT_NEAR(middle.B, (255 + BACKDROP.B) / 2, 3);
}

}  // namespace
}  // namespace cf
