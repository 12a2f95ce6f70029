/*
 * Assembles the advert overlay as a tree of scene objects: a dimmed backdrop, a card with a
 * painted picture, texts and an install panel, then the countdown pill and the close button in the
 * same corner. Each helper places and styles its own branch; Countdown and CloseButton also hand
 * back references to the pieces that change later. Build passes those to the AdOverlayUI
 * component, which does the showing, counting and closing.
 */
#include "game/frontend/hud/AdOverlayBuilder.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/AdOverlayUI.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/hud/UiGradient.h"

namespace cf {
namespace {

using namespace HudWidgets;

constexpr glm::vec2 CARD_SIZE{600.0f, 900.0f};
constexpr glm::vec2 ART_SIZE{560.0f, 500.0f};
const Color CHIP = Color::FromHex(0x101632, 150);

// The part of the convex polygon `subject` inside the convex, counter-clockwise `clip`
// (Sutherland-Hodgman, one edge of `clip` at a time).
std::vector<glm::vec2> ClipConvex(std::vector<glm::vec2> subject, const std::vector<glm::vec2>& clip) {
    std::vector<glm::vec2> kept;
    for (std::size_t e = 0; e < clip.size() && !subject.empty(); ++e) {
        const glm::vec2 a = clip[e];
        const glm::vec2 b = clip[(e + 1) % clip.size()];
        // Positive when p lies left of the edge a to b, which is the inner side of a
        // counter-clockwise polygon; zero is on the edge and counts as inside. For a (0, 0), b
        // (10, 0) and p (3, 2) it gives 10 * 2 = 20.
        const auto side = [&](glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        kept.clear();
        for (std::size_t i = 0; i < subject.size(); ++i) {
            const glm::vec2 p = subject[i];
            const glm::vec2 q = subject[(i + 1) % subject.size()];
            const float sp = side(p);
            const float sq = side(q);
            if (sp >= 0.0f) kept.push_back(p);
            // The line from p to q crosses the edge where the signed value reaches zero. With sp
            // 30 and sq -10 that is 30 / 40, three quarters of the way to q. The divisor can't be
            // zero here, because one value is negative and the other is not.
            if ((sp >= 0.0f) != (sq >= 0.0f)) kept.push_back(p + (q - p) * (sp / (sp - sq)));
        }
        subject.swap(kept);
    }
    return subject;
}

// Rolling green hills across the bottom of the advert's picture, kept inside its rounded frame.
void PaintHills(UiPainter& painter) {
    const glm::vec2 size = painter.Size();
    std::vector<glm::vec2> frame;
    // The painter's origin is the middle of the picture, so the frame starts at minus half the
    // size. The radius of 28 must match the corner radius of the sky gradient in Artwork, or the
    // hills would stick out at the corners or leave gaps.
    UiOutline::RoundedRectangle({-size * 0.5f, size}, 28.0f, 6, frame);
    struct Hill {
        glm::vec2 Center;  // fractions of the picture from its middle
        glm::vec2 Radii;   // fractions of its width
        Color Paint;
    };
    // Painted in this order, so the last hill covers the feet of the other two. On a 560 x 500
    // picture the first is centred at (-168, -210) with radii 252 and 145.6.
    for (const Hill& hill : {Hill{{-0.3f, -0.42f}, {0.45f, 0.26f}, Color::FromHex(0x7BD389)},
                             Hill{{0.35f, -0.45f}, {0.5f, 0.3f}, Color::FromHex(0x5CC47A)},
                             Hill{{0.0f, -0.62f}, {0.75f, 0.24f}, Color::FromHex(0x45B36B)}}) {
        std::vector<glm::vec2> outline;
        UiOutline::Ellipse(hill.Center * size, hill.Radii * size.x, 48, outline);
        const std::vector<glm::vec2> inside = ClipConvex(std::move(outline), frame);
        // Fewer than three points enclose no area, as when a hill falls wholly outside the frame.
        if (inside.size() >= 3) painter.FillPolygon(inside, hill.Paint);
    }
}

// The made-up game the advert sells: a sunny orchard of bubbles and the game's cell creatures.
void Artwork(SceneObject& card, const HudPalette& p) {
    SceneObject& art = Placed(card, "Art", {0.5f, 1.0f}, ART_SIZE, {0.0f, -20.0f}, {0.5f, 1.0f});
    art.AddComponent<UiGradient>(Color::FromHex(0x7CC8FF), Color::FromHex(0xE4F6FF), 28.0f);

    SceneObject& sun = Placed(art, "Sun", {0.78f, 0.78f}, {120.0f, 120.0f});
    Painted(sun, HudArt::Shines(Color::FromHex(0xFFF3B0), 12));
    SceneObject& sunDisc = Placed(art, "SunDisc", {0.78f, 0.78f}, {70.0f, 70.0f});
    UiImage& disc = sunDisc.AddComponent<UiImage>();
    disc.SetShape(UiShape::Ellipse);
    disc.SetColor(Color::FromHex(0xFFD84D));
    disc.SetRaycastTarget(false);

    SceneObject& hills = Stretched(art, "Hills");
    Painted(hills, PaintHills);
    struct Critter {
        glm::vec2 Position;
        float Size;
        Color Body;
        Color Shade;
    };
    for (const Critter& c : {Critter{{-150.0f, -130.0f}, 120.0f, p.Cross, Color::FromHex(0xC8323F)},
                             Critter{{150.0f, -120.0f}, 110.0f, p.Gold, p.GoldDark},
                             Critter{{0.0f, -90.0f}, 170.0f, p.Accent, p.AccentDark}}) {
        SceneObject& blob = Placed(art, "Critter", {0.5f, 0.5f}, glm::vec2(c.Size), c.Position);
        Painted(blob, HudArt::Blob(c.Body, c.Shade));
    }

    SceneObject& chip = Placed(art, "Tag", {0.0f, 1.0f}, {176.0f, 46.0f}, {18.0f, -18.0f}, {0.0f, 1.0f});
    UiImage& chipFace = chip.AddComponent<UiImage>();
    chipFace.SetShape(UiShape::RoundedRectangle);
    // Just under half the height of 46, which makes the ends almost fully round.
    chipFace.SetCornerRadius(21.0f);
    chipFace.SetColor(CHIP);
    chipFace.SetRaycastTarget(false);
    SceneObject& chipText = Element(chip, "Text");
    UiRect::On(chipText).StretchToParent({16.0f, 16.0f, 0.0f, 0.0f});
    LocalizedLabel(chipText, "ad_title", 22.0f, p.TextLight);
}

void Texts(SceneObject& card, const HudPalette& p) {
    // Measured down from the card's top edge, the picture ends at 520, the title spans 543 to 607,
    // the tagline 610 to 700 and the install panel 755 to 855. Moving or resizing one means
    // checking its neighbours.
    SceneObject& title = Placed(card, "Title", {0.5f, 1.0f}, {540.0f, 64.0f}, {0.0f, -575.0f});
    LocalizedLabel(title, "ad_sample_title", 48.0f, p.Ink);
    SceneObject& tagline = Placed(card, "Tagline", {0.5f, 1.0f}, {520.0f, 90.0f}, {0.0f, -655.0f});
    UiText& text = LocalizedLabel(tagline, "ad_sample_tagline", 30.0f, p.InkSoft);
    text.SetWrap(true);
    SceneObject& install = Placed(card, "Install", {0.5f, 0.0f}, {380.0f, 100.0f}, {0.0f, 95.0f});
    // Only a picture of a button: it gets no UiButton, so the close button is the one working
    // control on the overlay.
    Painted(install, HudArt::Panel({.Face = p.Confirm, .Edge = p.ConfirmDark, .Shadow = p.Shadow, .Radius = 40.0f,
                                    .Depth = 9.0f, .ShadowSpread = 8.0f, .ShadowDrop = 5.0f}));
    SceneObject& label = Stretched(install, "Label");
    // The last inset equals the panel's Depth of 9, which centres the text on the raised face
    // instead of on face and edge together. Change both at once.
    UiRect::On(label).StretchToParent({16.0f, 16.0f, 0.0f, 9.0f});
    LocalizedLabel(label, "ad_sample_install", 40.0f, p.TextLight).SetOutline(4.0f, p.ConfirmDark);
}

struct CountdownParts {
    SceneObject& Root;
    UiImage& Ring;
    UiText& Number;
    UiText& Hint;
};

CountdownParts Countdown(SceneObject& overlay, const HudPalette& p) {
    // Its centre lies 36 + 34 = 70 units below the top of the screen. The close button's lies at
    // 34 + 36 = 70 with the same right margin, so the swap between them keeps its place.
    SceneObject& root = Placed(overlay, "Countdown", {1.0f, 1.0f}, {270.0f, 68.0f}, {-24.0f, -36.0f}, {1.0f, 1.0f});
    UiImage& pill = root.AddComponent<UiImage>();
    pill.SetShape(UiShape::RoundedRectangle);
    pill.SetCornerRadius(32.0f);
    pill.SetColor(CHIP);
    pill.SetRaycastTarget(false);

    // Centred 34 units in, half the pill's height, the ring spans 8 to 60. The hint's left inset
    // of 68 then leaves 8 units between ring and text.
    SceneObject& track = Placed(root, "Track", {0.0f, 0.5f}, {52.0f, 52.0f}, {34.0f, 0.0f});
    UiImage& trackRing = track.AddComponent<UiImage>();
    trackRing.SetShape(UiShape::Ring);
    trackRing.SetRingThickness(5.0f);
    trackRing.SetColor(Color::FromHex(0xFFFFFF, 70));
    trackRing.SetRaycastTarget(false);
    SceneObject& fill = Stretched(track, "Fill");
    UiImage& ring = fill.AddComponent<UiImage>();
    ring.SetShape(UiShape::Ring);
    ring.SetRingThickness(5.0f);
    ring.SetColor(p.Gold);
    // Starts full; AdOverlayUI lowers the amount as time runs out, and the paler track of equal
    // thickness shows through where the ring has drained.
    ring.SetFill({.Method = FillMethod::Radial360, .Origin = FillOrigin::Top, .Clockwise = false, .Amount = 1.0f});
    ring.SetRaycastTarget(false);
    UiText& number = Label(Stretched(track, "Number"), 26.0f, p.TextLight);

    SceneObject& hint = Element(root, "Hint");
    UiRect::On(hint).StretchToParent({68.0f, 18.0f, 0.0f, 0.0f});
    UiText& hintText = Label(hint, 26.0f, p.TextLight);
    return {root, ring, number, hintText};
}

UiButton& CloseButton(SceneObject& overlay, const HudPalette& p) {
    SceneObject& object = Placed(overlay, "Close", {1.0f, 1.0f}, {190.0f, 72.0f}, {-24.0f, -34.0f}, {1.0f, 1.0f});
    UiButton& button = Button(object, HudArt::Panel({.Face = p.Panel, .Edge = p.PanelEdge, .Shadow = p.Shadow,
                                                     .Radius = 36.0f, .Depth = 6.0f, .ShadowSpread = 8.0f,
                                                     .ShadowDrop = 4.0f, .Sheen = Colors::Transparent}));
    // The upward shift of 3 is half the panel's Depth of 6, so the cross is centred on the face,
    // as the label is by its last inset.
    SceneObject& cross = Placed(object, "Cross", {0.0f, 0.5f}, {40.0f, 40.0f}, {40.0f, 3.0f});
    Painted(cross, HudArt::Cross(p.Ink, Colors::Transparent, 0.16f));
    SceneObject& label = Element(object, "Label");
    UiRect::On(label).StretchToParent({62.0f, 18.0f, 0.0f, 6.0f});
    LocalizedLabel(label, "ad_close", 32.0f, p.Ink);
    return button;
}

}  // namespace

AdOverlayUI& AdOverlayBuilder::Build(SceneObject& layer, IAdProvider& provider, const HudDependencies& d) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& overlay = Stretched(layer, "AdOverlay");
    SceneObject& backdrop = Stretched(overlay, "Backdrop");
    UiImage& dim = backdrop.AddComponent<UiImage>();
    dim.SetColor(Color::FromHex(0x0A0E22, 240));

    SceneObject& card = Placed(overlay, "Card", {0.5f, 0.5f}, CARD_SIZE, {0.0f, -10.0f});
    Painted(card, HudArt::Panel({.Face = p.Panel, .Edge = p.PanelEdge, .Shadow = Color::FromHex(0x000000, 90),
                                 .Radius = 40.0f, .Depth = 10.0f, .ShadowSpread = 24.0f, .ShadowDrop = 14.0f,
                                 .Sheen = Colors::Transparent}),
            true);
    Artwork(card, p);
    Texts(card, p);

    CountdownParts countdown = Countdown(overlay, p);
    UiButton& close = CloseButton(overlay, p);

    // Attached while active so that an advert the provider already has open presents at once.
    AdOverlayUI& ui = overlay.AddComponent<AdOverlayUI>(
        AdOverlayParts{card, countdown.Root, countdown.Ring, countdown.Number, countdown.Hint, close}, d.Settings.Advert,
        provider, d.Services.Updates, d.Services.Tweens);
    // With no advert open the overlay is switched off, so its backdrop can't block the interface.
    // Switching it off regardless would hide an advert that was presented during attachment.
    if (!ui.IsShowing()) overlay.SetActive(false);
    return ui;
}

}  // namespace cf
