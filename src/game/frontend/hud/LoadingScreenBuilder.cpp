/*
 * Assembles the loading screen from a gradient sky with bubbles, a logo and a progress bar, all
 * below one stretched object. The helpers create their objects and hand back what the loader needs
 * to drive. Build then attaches GameLoaderUI last, because it takes references to the group, the
 * fill, the bar and the logo.
 */
#include "game/frontend/hud/LoadingScreenBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/GameLoaderUI.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/hud/UiGradient.h"

namespace cf {
namespace {

using namespace HudWidgets;

constexpr glm::vec2 BAR_SIZE{520.0f, 48.0f};
constexpr float BAR_INSET = 7.0f;

// Soft bubbles drifting in the sky behind the logo.
void Bubbles(SceneObject& sky) {
    struct Bubble {
        glm::vec2 Anchor;
        float Size;
        std::uint8_t Alpha;
    };
    // Anchors are fractions of the sky and sizes are canvas units, so on another screen shape the
    // bubbles spread out but do not stretch.
    for (const Bubble& b : {Bubble{{0.12f, 0.86f}, 150.0f, 34}, Bubble{{0.9f, 0.74f}, 220.0f, 28},
                            Bubble{{0.18f, 0.3f}, 260.0f, 22}, Bubble{{0.85f, 0.16f}, 180.0f, 30},
                            Bubble{{0.62f, 0.93f}, 80.0f, 40}, Bubble{{0.35f, 0.1f}, 90.0f, 36}}) {
        SceneObject& object = Placed(sky, "Bubble", b.Anchor, glm::vec2(b.Size));
        UiImage& image = object.AddComponent<UiImage>();
        image.SetShape(UiShape::Ellipse);
        image.SetColor(Color::FromHex(0xFFFFFF, b.Alpha));
        image.SetRaycastTarget(false);
    }
}

SceneObject& Logo(SceneObject& screen, const HudPalette& p) {
    SceneObject& logo = Placed(screen, "Logo", {0.5f, 0.5f}, {600.0f, 460.0f}, {0.0f, 150.0f});
    struct Critter {
        glm::vec2 Position;
        float Size;
        Color Body;
        Color Shade;
    };
    // Positions are measured from the logo's middle. The large critter spans x -110 to 110, and
    // its neighbours reach in to -90 and 95, so the three overlap slightly and read as one group.
    for (const Critter& c : {Critter{{-165.0f, 70.0f}, 150.0f, p.Cross, Color::FromHex(0xC8323F)},
                             Critter{{165.0f, 80.0f}, 140.0f, p.Gold, p.GoldDark},
                             Critter{{0.0f, 110.0f}, 220.0f, p.Accent, p.AccentDark}}) {
        SceneObject& blob = Placed(logo, "Critter", {0.5f, 0.5f}, glm::vec2(c.Size), c.Position);
        Painted(blob, HudArt::Blob(c.Body, c.Shade));
    }
    SceneObject& title = Placed(logo, "Title", {0.5f, 0.5f}, {600.0f, 130.0f}, {0.0f, -110.0f});
    LocalizedLabel(title, "game_title", 104.0f, p.TextLight).SetOutline(8.0f, p.AccentDark);
    return logo;
}

// References into the scene, valid only while the bar's objects exist.
struct BarParts {
    SceneObject& Bar;
    UiImage& Fill;
};

BarParts LoadingBar(SceneObject& screen, const HudPalette& p) {
    SceneObject& bar = Placed(screen, "LoaderBar", {0.5f, 0.0f}, BAR_SIZE, {0.0f, 300.0f});
    UiImage& track = bar.AddComponent<UiImage>();
    track.SetShape(UiShape::RoundedRectangle);
    // A little under half the height (22.56 of 48) makes the ends almost fully round. The fill
    // uses the same factor on its own height of 34, giving 15.98, so both shapes match.
    track.SetCornerRadius(BAR_SIZE.y * 0.47f);
    track.SetColor(p.BarTrack.Faded(0.55f));
    track.SetRaycastTarget(false);

    SceneObject& fillObject = Element(bar, "Fill");
    UiRect::On(fillObject).StretchToParent({BAR_INSET, BAR_INSET, BAR_INSET, BAR_INSET});
    UiImage& fill = fillObject.AddComponent<UiImage>();
    fill.SetShape(UiShape::RoundedRectangle);
    fill.SetCornerRadius((BAR_SIZE.y - BAR_INSET * 2.0f) * 0.47f);
    fill.SetColor(p.Gold);
    // Progress uncovers the fill from the left instead of resizing it, so the rectangle keeps its
    // inset on each side. It starts empty.
    fill.SetFill({.Method = FillMethod::Horizontal, .Origin = FillOrigin::Left, .Clockwise = true, .Amount = 0.0f});
    fill.SetRaycastTarget(false);

    // A child of the bar, so it is hidden and shown together with it. Its centre lies 46 units
    // below the bar's bottom edge.
    SceneObject& label = Placed(bar, "Label", {0.5f, 0.0f}, {520.0f, 50.0f}, {0.0f, -46.0f});
    LocalizedLabel(label, "loading", 34.0f, p.TextLight).SetOutline(3.0f, p.AccentDark);
    return {bar, fill};
}

}  // namespace

GameLoaderUI& LoadingScreenBuilder::Build(SceneObject& canvasObject, const LoadingScreenDependencies& d) {
    SceneObject& screen = Stretched(canvasObject, "LoadingScreen");
    CanvasGroup& group = screen.AddComponent<CanvasGroup>();
    SceneObject& sky = Stretched(screen, "Sky");
    UiGradient& gradient = sky.AddComponent<UiGradient>(d.Palette.LoaderTop, d.Palette.LoaderBottom);
    gradient.SetRaycastTarget(true);  // the screen takes every press while it shows
    Bubbles(sky);
    SceneObject& logo = Logo(screen, d.Palette);
    BarParts bar = LoadingBar(screen, d.Palette);
    // Switched off before the loader is attached, so the screen starts with just the sky and the
    // logo. The loader receives the bar object as one of its parts.
    bar.Bar.SetActive(false);
    return screen.AddComponent<GameLoaderUI>(GameLoaderParts{group, bar.Fill, bar.Bar, logo}, d.Settings, d.Hub,
                                             d.Ads, d.Tweens, d.NextScene);
}

}  // namespace cf
