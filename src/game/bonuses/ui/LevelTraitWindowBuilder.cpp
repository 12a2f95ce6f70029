/*
 * Assembles the bonus window's object tree: a root stretched over the layer, and under it the
 * round button (rim track, radial fill, icon) and the announcement panel (icon, name banner).
 * Local helpers paint the round face and the rings, and TraitPanel hands back references to the
 * panel's pieces. Build joins these with the button's pieces into the parts the window component
 * is constructed with, so the component is added last, when everything it refers to exists. Both
 * the panel and the root are left inactive.
 */
#include "game/bonuses/ui/LevelTraitWindowBuilder.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/bonuses/ui/BonusArt.h"
#include "game/bonuses/ui/LevelTraitWindowUI.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf {
namespace {

using namespace HudWidgets;

constexpr float BANNER_HEIGHT = 96.0f;  // canvas units
constexpr float BANNER_WIDTH = 1.12f;   // of the panel's width, so it sticks out at the sides

// A round button face raised on a darker rim, with a soft shadow.
UiImage::Painter RoundFace(Color face, Color edge, Color shadow) {
    // Colours are captured by value because the painter runs after RoundFace has returned. The
    // ellipses go from back to front, each covering the one before. For a 100 by 100 area r is 50:
    // the edge has radius 50 centred at y -3, the face radius 47 at y +1, so the edge shows 7
    // units on the negative y side and none on the other.
    return [face, edge, shadow](UiPainter& painter) {
        const float r = std::min(painter.Size().x, painter.Size().y) * 0.5f;
        painter.FillEllipse({0.0f, -r * 0.1f}, glm::vec2(r * 1.04f), shadow);
        painter.FillEllipse({0.0f, -r * 0.06f}, glm::vec2(r), edge);
        painter.FillEllipse({0.0f, r * 0.02f}, glm::vec2(r * 0.94f), face);
    };
}

UiImage& Ring(SceneObject& object, float thickness, Color color) {
    UiImage& ring = object.AddComponent<UiImage>();
    ring.SetShape(UiShape::Ring);
    ring.SetRingThickness(thickness);
    ring.SetColor(color);
    // Decoration only: the ring itself must not take presses.
    ring.SetRaycastTarget(false);
    return ring;
}

// References into the panel's tree, which owns the pieces; only carries them from TraitPanel to
// Build.
struct Panel {
    UiRect& Main;
    UiImage& Icon;
    UiRect& Banner;
    UiText& Name;
};

Panel TraitPanel(SceneObject& root, const BonusWindowSettings& s, const HudPalette& palette) {
    const float size = s.PanelSize;
    SceneObject& main = Placed(root, "Main", {0.5f, 0.5f}, {size, size}, s.PanelPosition);
    Painted(main, HudArt::Panel(HudWidgets::RaisedLook(s.PanelFace, s.PanelEdge, palette.Shadow, size * 0.14f)));
    SceneObject& icon = Placed(main, "Icon", {0.5f, 0.5f}, glm::vec2(size * 0.56f), {0.0f, size * 0.1f});
    UiImage& iconImage = Painted(icon, BonusArt::Bomb());
    // Centred on the panel's width: a panel of 500 gets a banner of 560, 30 units out on each
    // side.
    SceneObject& banner = Placed(main, "Banner", {0.5f, 0.0f}, {size * BANNER_WIDTH, BANNER_HEIGHT},
                                 {0.0f, BANNER_HEIGHT * 0.6f});
    Painted(banner, HudArt::Panel(HudWidgets::RaisedLook(s.Banner, s.BannerEdge, palette.Shadow, 26.0f)));
    SceneObject& text = Stretched(banner, "Text");
    UiRect::On(text).StretchToParent({24.0f, 24.0f, 4.0f, 12.0f});
    UiText& name = Label(text, s.NameFontSize, s.NameText);
    name.SetOutline(4.0f, s.BannerEdge);
    // Off until ShowTrait turns it on; a plain bonus shows the button alone.
    main.SetActive(false);
    return {UiRect::On(main), iconImage, UiRect::On(banner), name};
}

}  // namespace

LevelTraitWindowUI& LevelTraitWindowBuilder::Build(SceneObject& layer, const HudDependencies& d) {
    const BonusWindowSettings& s = d.Settings.BonusWindow;
    SceneObject& root = Stretched(layer, "BonusWindow");

    // The button first, so the panel flying into it passes over it.
    SceneObject& button = Placed(root, "TraitButton", s.ButtonAnchor, glm::vec2(s.ButtonSize), s.ButtonPosition);
    UiButton& press = Button(button, RoundFace(s.ButtonFace, s.ButtonEdge, d.Settings.Palette.Shadow));
    SceneObject& circle = Stretched(button, "Circle");
    // Negative insets push the circle out past the button by the rim's thickness, so a button of
    // 200 with a rim of 10 gets a circle of 220.
    UiRect::On(circle).StretchToParent({-s.RimThickness, -s.RimThickness, -s.RimThickness, -s.RimThickness});
    Ring(circle, s.RimThickness, s.RimTrack);
    // A child of the circle, so scaling the circle grows the track and the fill together.
    SceneObject& filler = Stretched(circle, "Filler");
    UiImage& fill = Ring(filler, s.RimThickness, s.RimFill);
    fill.SetFill({.Method = FillMethod::Radial360, .Origin = FillOrigin::Top, .Clockwise = false, .Amount = 1.0f});
    SceneObject& icon = Placed(button, "Icon", {0.5f, 0.5f}, glm::vec2(s.ButtonSize * s.IconScale));
    UiImage& iconImage = Painted(icon, BonusArt::Bomb());

    const Panel panel = TraitPanel(root, s, d.Settings.Palette);
    const LevelTraitWindowParts parts{panel.Main,         panel.Icon,       panel.Banner,
                                      panel.Name,         iconImage,        UiRect::On(button),
                                      press,              UiRect::On(circle), fill};
    // Added to the root, so that switching the component's owner on or off shows or hides the
    // whole window.
    LevelTraitWindowUI& window = root.AddComponent<LevelTraitWindowUI>(parts, d.Services.Tweens);
    root.SetActive(false);
    return window;
}

}  // namespace cf
