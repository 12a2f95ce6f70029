/*
 * Assembles the small scene pieces that the level-end builders combine, from panel looks and
 * backdrops to ribbons, rows and buttons. Functions that make objects add them under the object
 * passed in and return a reference, so callers can go on placing or filling them. Row and the
 * functions for its contents belong together: Row attaches a horizontal LayoutGroup, which then
 * arranges the icons and labels added to it. The code keeps no state of its own between calls.
 */
#include "game/economy/EconomyWidgets.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyArt.h"
#include "game/frontend/hud/GodraysUI.h"
#include "game/frontend/hud/HudPalette.h"
#include "game/frontend/hud/HudSettings.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/localization/LocalizationString.h"
#include "game/frontend/localization/LocalizeTextLabel.h"
#include "game/map/presentation/BattlePalette.h"
#include "game/map/presentation/CellsColorsScheme.h"

namespace cf::EconomyWidgets {

using namespace HudWidgets;

// Sheen stays at PanelLook's own default, whereas WindowBody sets it to transparent. The fixed
// Depth of 9 matters to callers: the play-screen buttons lift their contents by 4.5, half of it.
HudArt::PanelLook Raised(Color face, Color edge, const HudPalette& palette, float radius) {
    return {.Face = face,
            .Edge = edge,
            .Shadow = palette.Shadow,
            .Radius = radius,
            .Depth = 9.0f,
            .ShadowSpread = 8.0f,
            .ShadowDrop = 5.0f};
}

HudArt::PanelLook WindowBody(const HudPalette& palette) {
    return {.Face = palette.Panel,
            .Edge = palette.PanelEdge,
            .Shadow = palette.Shadow,
            .Radius = 44.0f,
            .Depth = 12.0f,
            .ShadowSpread = 22.0f,
            .ShadowDrop = 12.0f,
            .Sheen = Colors::Transparent};
}

// Call it before adding the window's panel: later siblings draw over earlier ones, so a backdrop
// added last would cover the body.
UiImage& Backdrop(SceneObject& window, const HudPalette& palette) {
    SceneObject& backdrop = Stretched(window, "Backdrop");
    UiImage& dim = backdrop.AddComponent<UiImage>();
    dim.SetColor(palette.Backdrop);
    return dim;
}

SceneObject& WindowPanel(SceneObject& window, const std::string& name, glm::vec2 size, glm::vec2 position,
                         const HudPalette& palette) {
    SceneObject& panel = Placed(window, name, {0.5f, 0.5f}, size, position);
    // The body takes the pointer, so a press that misses a button does not reach the map.
    Painted(panel, HudArt::Panel(WindowBody(palette)), true);
    return panel;
}

// The rays fill the square root object and the sparkle takes 0.42 of its side, so a size of 560
// gives shines about 235 units wide. Created after the rays, the shines draw over them.
GodraysUI& Godrays(SceneObject& parent, glm::vec2 position, float size, Color rays, Color shines,
                   const GodraysSettings& settings, TweenRunner& tweens) {
    SceneObject& root = Placed(parent, "Godrays", {0.5f, 0.5f}, glm::vec2(size), position);
    UiImage& raysImage = Painted(Stretched(root, "Rays"), HudArt::Rays(rays, 14));
    SceneObject& sparkle = Placed(root, "Shines", {0.5f, 0.5f}, glm::vec2(size * 0.42f));
    UiImage& shinesImage = Painted(sparkle, HudArt::Shines(shines, 12));
    return root.AddComponent<GodraysUI>(raysImage, shinesImage, settings, tweens);
}

// The ribbon gets no size or position here, so the caller sets both afterwards.
SceneObject& TitleRibbon(SceneObject& parent, const std::string& name, const std::string& key, Color face, Color edge,
                         Color tail, const HudPalette& palette) {
    SceneObject& ribbon = Element(parent, name);
    Painted(ribbon, EconomyArt::Ribbon(face, edge, tail));
    SceneObject& title = Element(ribbon, "Title");
    // The anchors tie the title to the ribbon's proportions, and the zero size delta below adds
    // nothing to them. On a 560 by 124 ribbon the text box is 0.68 x 560 = 380.8 wide and 0.66 x
    // 124 = 81.84 high.
    UiRect::On(title).SetAnchors({0.16f, 0.2f}, {0.84f, 0.86f});
    UiRect::On(title).SetSizeDelta({0.0f, 0.0f});
    LocalizedLabel(title, key, 56.0f, palette.TextLight).SetOutline(4.0f, edge);
    return ribbon;
}

SceneObject& Row(SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec2 position, float spacing) {
    SceneObject& row = Placed(parent, name, {0.5f, 0.5f}, size, position);
    LayoutGroup& layout = row.AddComponent<LayoutGroup>(LayoutGroup::Axis::Horizontal);
    layout.SetChildAlignment({0.5f, 0.5f});
    layout.SetSpacing(spacing);
    return row;
}

SceneObject& Icon(SceneObject& row, const std::string& name, glm::vec2 size, UiImage::Painter painter) {
    SceneObject& icon = Placed(row, name, {0.5f, 0.5f}, size);
    Painted(icon, std::move(painter));
    return icon;
}

UiText& RowLabel(SceneObject& row, const std::string& name, float fontSize, Color color, float outline,
                 Color outlineColor) {
    // Only a starting box, 36 by 43.2 for a font size of 36; fit-to-text below then sizes it to
    // the words.
    SceneObject& object = Placed(row, name, {0.5f, 0.5f}, {fontSize, fontSize * 1.2f});
    UiText& text = Label(object, fontSize, color);
    // Shrinking fits the font to the box, while fit-to-text fits the box to the font, so only one
    // of the two is on.
    text.SetShrinkToFit(false);
    text.SetFitToText(true);
    // With an outline of 0 the outlineColor argument has no effect.
    if (outline > 0.0f) text.SetOutline(outline, outlineColor);
    return text;
}

UiText& RowLocalizedLabel(SceneObject& row, const std::string& name, const std::string& key, float fontSize,
                          Color color, float outline, Color outlineColor) {
    UiText& text = RowLabel(row, name, fontSize, color, outline, outlineColor);
    // The localizing component sits on the label's own object and gets the key, so callers do not
    // set the text themselves.
    text.Owner().AddComponent<LocalizeTextLabel>(LocalizationString(key), LabelOfType<UiText>());
    return text;
}

SkinFigureColors PlayerFigureColors(const CellsColorsScheme& colors, const BattlePalette& battle) {
    return {.Body = colors.GetData(TeamID::Player).UnitMaterial,
            .EyeWhite = battle.EyeWhite,
            .Pupil = battle.EyePupil,
            .Mouth = battle.Mouth};
}

// The position is that of the centre, so a caller at a screen edge adds half the button's size to
// its margin: 26 + 96 / 2 = 74 for the restart button.
UiButton& FaceButton(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                     HudArt::PanelLook look) {
    SceneObject& object = Placed(parent, name, anchor, size, position);
    return Button(object, HudArt::Panel(look));
}

}  // namespace cf::EconomyWidgets
