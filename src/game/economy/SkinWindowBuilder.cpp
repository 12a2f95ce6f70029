/*
 * Assembles the skin offer window once, from the backdrop up to the buttons, and leaves it
 * switched off. Small helpers each create one part under the window object and hand back the piece
 * that must later move, change or be pressed. Build gathers those references into SkinWindowParts
 * and gives them to a SkinWindowUI on the same window, which from then on drives them. The skin's
 * picture and name stay empty here, as they are filled in for each offer, while the colours and
 * outline style are worked out once for all offers.
 */
#include "game/economy/SkinWindowBuilder.h"

#include "engine/scene/SceneObject.h"
#include "game/ads/ChannelSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyArt.h"
#include "game/economy/EconomyWidgets.h"
#include "game/economy/SkinWindowUI.h"
#include "game/frontend/audio/ButtonSound.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/hud/UiGradient.h"
#include "game/map/presentation/BattlePalette.h"
#include "game/map/presentation/CellsColorsScheme.h"
#include "game/map/presentation/ColorBlend.h"

namespace cf {

namespace {

using namespace HudWidgets;

// The window's own festive colours, beside the interface palette.
const Color RIBBON = Color::FromHex(0xFF5C7A);
const Color RIBBON_DARK = Color::FromHex(0xD63E5C);
const Color RIBBON_TAIL = Color::FromHex(0xB8324D);
const Color LINK_BACK = Color::FromHex(0x101632, 90);
// The alphas 220 and 235 of 255 let about 14% of the map through at the top and 8% at the bottom.
const Color SKY_TOP = Color::FromHex(0x4B3BB5, 220);
const Color SKY_BOTTOM = Color::FromHex(0x1E2466, 235);

// The rays, the glow and the figure all use this one point, so moving it keeps them centred on
// each other.
constexpr glm::vec2 FIGURE_AT{0.0f, 90.0f};  // from the screen's centre
constexpr glm::vec2 FIGURE_SIZE{460.0f, 460.0f};

// A soft light the figure stands in: many faint discs, so it has no visible rings.
UiImage::Painter Glow(Color color, int discs) {
    // The discs share one centre and shrink in equal steps: with 16 discs the radii run from r
    // down to r/16. The middle lies under all 16 and the rim under one, which makes the light fade
    // outwards. The colour must therefore be nearly clear, since its alpha adds up. The cast keeps
    // i / discs from being a whole-number division, which would give 0 each time.
    return [color, discs](UiPainter& painter) {
        const float r = std::min(painter.Size().x, painter.Size().y) * 0.5f;
        for (int i = 0; i < discs; ++i)
            painter.FillEllipse({0.0f, 0.0f}, glm::vec2(r * (1.0f - static_cast<float>(i) / discs)), color);
    };
}

HudArt::PanelLook ButtonLook(Color face, Color edge, Color shadow, float radius) {
    return {.Face = face, .Edge = edge, .Shadow = shadow, .Radius = radius, .Depth = 10.0f, .ShadowSpread = 10.0f,
            .ShadowDrop = 6.0f};
}

// Its bottom edge on the anchor, so the slide in can start it wholly above the screen.
UiRect& Title(SceneObject& window, const HudPalette& p) {
    SceneObject& ribbon =
        EconomyWidgets::TitleRibbon(window, "Title", "skin_reward_title", RIBBON, RIBBON_DARK, RIBBON_TAIL, p);
    UiRect& rect = UiRect::On(ribbon);
    rect.Place({0.5f, 0.79f}, {600.0f, 124.0f});
    // SkinWindowUI starts the slide by moving the anchor to the parent's top edge (y 1.0). With
    // the pivot at the bottom, the whole ribbon is then above that edge; with a centred pivot its
    // lower half would show.
    rect.SetPivot({0.5f, 0.0f});
    return rect;
}

UiText& SkinName(SceneObject& window, const HudPalette& p) {
    SceneObject& pill = Placed(window, "SkinName", {0.5f, 0.5f}, {320.0f, 78.0f}, {0.0f, -190.0f});
    // A radius of 39 is half the height of 78, so the ends are full half circles. Change both
    // together.
    Painted(pill, HudArt::Panel({.Face = p.Panel, .Edge = p.PanelEdge, .Shadow = p.Shadow, .Radius = 39.0f,
                                 .Depth = 7.0f, .ShadowSpread = 8.0f, .ShadowDrop = 4.0f}));
    SceneObject& text = Element(pill, "Text");
    // The inset of 7 equals the panel's Depth, as the 10 in the reward button's label does; keep
    // the two in step.
    UiRect::On(text).StretchToParent({22.0f, 22.0f, 0.0f, 7.0f});
    return Label(text, 40.0f, p.Ink);
}

// The button on its own object; its face, mark and label on the base below, which wobbles.
UiButton& RewardButton(SceneObject& window, const HudPalette& p, SceneObject*& base) {
    SceneObject& object = Placed(window, "RewardButton", {0.5f, 0.5f}, {450.0f, 128.0f}, {0.0f, -330.0f});
    UiButton& button = object.AddComponent<UiButton>();
    object.AddComponent<ButtonSound>(button.OnClickAsObservable());
    // SkinWindowUI scales the outer object and rotates this base, so growing in and wobbling never
    // write to the same transform. Whatever should wobble must be put under the base. The caller's
    // pointer is set here and is valid once this function returns.
    base = &Stretched(object, "Base");
    UiImage& face = Painted(*base, HudArt::Panel(ButtonLook(p.Confirm, p.ConfirmDark, p.Shadow, 44.0f)), true);
    button.SetTargetGraphic(&face);
    SceneObject& mark = Placed(*base, "VideoMark", {0.0f, 0.5f}, {78.0f, 78.0f}, {80.0f, 5.0f});
    Painted(mark, EconomyArt::VideoIcon(p.TextLight, p.Confirm));
    SceneObject& label = Element(*base, "Label");
    // The left inset of 128 leaves room for the video mark, which is 78 wide and placed 80 from
    // the left edge.
    UiRect::On(label).StretchToParent({128.0f, 30.0f, 0.0f, 10.0f});
    LocalizedLabel(label, "skin_reward_claim", 46.0f, p.TextLight).SetOutline(4.0f, p.ConfirmDark);
    return button;
}

// "No, thanks", which the 4399 channel has say "give up".
UiButton& DefaultButton(SceneObject& window, const HudPalette& p, const Zl::CoreManager& core) {
    SceneObject& object = Placed(window, "DefaultButton", {0.5f, 0.5f}, {300.0f, 72.0f}, {0.0f, -475.0f});
    // Everything but the face is transparent and without depth, so this reads as a quiet link
    // beside the raised reward button.
    UiButton& button = Button(object, HudArt::Panel({.Face = LINK_BACK, .Edge = Colors::Transparent,
                                                     .Shadow = Colors::Transparent, .Radius = 36.0f, .Depth = 0.0f,
                                                     .ShadowSpread = 0.0f, .ShadowDrop = 0.0f,
                                                     .Sheen = Colors::Transparent}));
    SceneObject& label = Stretched(object, "Label");
    UiRect::On(label).StretchToParent({20.0f, 20.0f, 0.0f, 0.0f});
    LocalizedLabel(label, "skin_reward_no_thanks", 34.0f, ColorBlend::WithAlpha(p.TextLight, 0.9f));
    label.AddComponent<Channel4399Setting>(core);
    return button;
}

}  // namespace

SkinWindowUI& SkinWindowBuilder::Build(SceneObject& layer, const HudDependencies& d, const BattlePalette& battle) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& window = Stretched(layer, "SkinWindow");
    window.AddComponent<CanvasGroup>();
    // A deep violet sky: the map shows faintly through, and the gold rays stand out on it.
    SceneObject& backdrop = Stretched(window, "Backdrop");
    // As a raycast target it catches presses that miss both buttons, so they don't reach the
    // interface under the window.
    backdrop.AddComponent<UiGradient>(SKY_TOP, SKY_BOTTOM).SetRaycastTarget(true);

    EconomyWidgets::Godrays(window, FIGURE_AT, 1300.0f, p.Rays, p.Shines, d.Settings.Godrays, d.Services.Tweens);
    Painted(Placed(window, "Glow", {0.5f, 0.5f}, {560.0f, 560.0f}, FIGURE_AT), Glow(Color::FromHex(0xFFFFFF, 9), 16));
    SceneObject& figure = Placed(window, "SkinIcon", {0.5f, 0.5f}, FIGURE_SIZE, FIGURE_AT);
    // No painter yet: SkinWindowUI::Show sets one built from the look of the skin on offer.
    UiImage& icon = Painted(figure, {});
    UiRect& title = Title(window, p);
    UiText& name = SkinName(window, p);
    SceneObject* base = nullptr;
    UiButton& reward = RewardButton(window, p, base);
    UiButton& decline = DefaultButton(window, p, d.Core);

    const SkinFigureColors colors = EconomyWidgets::PlayerFigureColors(d.Colors, battle);
    const SkinFigureStyle style{.Outline = battle.Outline, .OutlineWidth = 0.035f, .Shadow = p.Shadow};
    // Added after the parts are built and placed, because its constructor keeps references to them
    // and stores the title's current anchors as its resting place. A later change to those anchors
    // would be undone by the next slide in.
    SkinWindowUI& ui = window.AddComponent<SkinWindowUI>(
        SkinWindowParts{reward, *base, decline, title, icon, name}, colors, style, d.Services.Tweens);
    window.SetActive(false);
    return ui;
}

}  // namespace cf
