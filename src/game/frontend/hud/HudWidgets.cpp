/*
 * Builds the interface's common pieces by layering small calls: Element creates an object with a
 * rectangle, Stretched and Placed lay it out, and Painted, Label and Button add components to it.
 * LabelledButton and TitledWindowBody combine these into finished widgets. The functions keep no
 * state of their own; what they return are references to objects and components that belong to the
 * scene. Format stands apart and only fills in text.
 */
#include "game/frontend/hud/HudWidgets.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/frontend/audio/ButtonSound.h"
#include "game/frontend/hud/HudPalette.h"
#include "game/frontend/localization/LocalizeTextLabel.h"

namespace cf::HudWidgets {

SceneObject& Element(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.GetScene().CreateObject(name, &parent);
    UiRect::On(object);
    return object;
}

SceneObject& Stretched(SceneObject& parent, const std::string& name) {
    SceneObject& object = Element(parent, name);
    UiRect::On(object).StretchToParent();
    return object;
}

// The pivot is set after placing. With the default middle pivot, `position` is where the element's
// centre lies relative to the anchor.
SceneObject& Placed(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                    glm::vec2 position, glm::vec2 pivot) {
    SceneObject& object = Element(parent, name);
    UiRect& rect = UiRect::On(object);
    rect.Place(anchor, size, position);
    rect.SetPivot(pivot);
    return object;
}

HudArt::PanelLook RaisedLook(Color face, Color edge, Color shadow, float radius) {
    return {.Face = face, .Edge = edge, .Shadow = shadow, .Radius = radius, .Depth = 9.0f, .ShadowSpread = 8.0f,
            .ShadowDrop = 5.0f};
}

HudArt::PanelLook WindowLook(const HudPalette& p) {
    return {.Face = p.Panel, .Edge = p.PanelEdge, .Shadow = p.Shadow, .Radius = 44.0f, .Depth = 12.0f,
            .ShadowSpread = 22.0f, .ShadowDrop = 12.0f, .Sheen = Colors::Transparent};
}

UiButton& LabelledButton(SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec2 position,
                     const HudArt::PanelLook& look, const std::string& key, float fontSize, Color text) {
    SceneObject& object = Placed(parent, name, {0.5f, 1.0f}, size, position);
    UiButton& button = Button(object, HudArt::Panel(look));
    SceneObject& label = Stretched(object, "Label");
    // The last inset equals the rim's depth, which keeps the rim out of the label's area, so the
    // text centres on the face alone.
    UiRect::On(label).StretchToParent({18.0f, 18.0f, 0.0f, look.Depth});
    LocalizedLabel(label, key, fontSize, text).SetOutline(4.0f, look.Edge);
    return button;
}

// The body takes the pointer and the ribbon does not. The ribbon's centre lies 12 units above the
// body's top edge, so at 100 high it stands 62 units above that edge and covers 38 below it.
SceneObject& TitledWindowBody(SceneObject& window, glm::vec2 size, const std::string& titleKey, Color ribbon,
                              Color ribbonEdge, const HudPalette& p) {
    Stretched(window, "Backdrop").AddComponent<UiImage>().SetColor(p.Backdrop);
    SceneObject& main = Placed(window, "Main", {0.5f, 0.5f}, size, {0.0f, 10.0f});
    Painted(main, HudArt::Panel(WindowLook(p)), true);
    SceneObject& header = Placed(main, "Header", {0.5f, 1.0f}, {380.0f, 100.0f}, {0.0f, 12.0f});
    Painted(header, HudArt::Panel(RaisedLook(ribbon, ribbonEdge, p.Shadow, 30.0f)));
    SceneObject& title = Stretched(header, "Title");
    UiRect::On(title).StretchToParent({20.0f, 20.0f, 0.0f, 9.0f});
    LocalizedLabel(title, titleKey, 46.0f, p.TextLight).SetOutline(4.0f, ribbonEdge);
    return main;
}

UiImage& Painted(SceneObject& object, UiImage::Painter painter, bool raycastTarget) {
    UiImage& image = object.AddComponent<UiImage>();
    image.SetPainter(std::move(painter));
    image.SetRaycastTarget(raycastTarget);
    return image;
}

// Because the text shrinks to fit, `fontSize` is its upper limit and a long translation gets
// smaller within the object's rectangle.
UiText& Label(SceneObject& object, float fontSize, Color color) {
    UiText& text = object.AddComponent<UiText>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetShrinkToFit(true);
    return text;
}

// The text component is added first, since the localizing component is given a lookup by type, not
// a reference, to find it.
UiText& LocalizedLabel(SceneObject& object, const std::string& key, float fontSize, Color color) {
    UiText& text = Label(object, fontSize, color);
    object.AddComponent<LocalizeTextLabel>(LocalizationString(key), LabelOfType<UiText>());
    return text;
}

// The face has to be a raycast target here, as Painted leaves that off by default. The sound comes
// last because it listens to the clicks of the button just made.
UiButton& Button(SceneObject& object, UiImage::Painter face) {
    Painted(object, std::move(face), true);
    UiButton& button = object.AddComponent<UiButton>();
    object.AddComponent<ButtonSound>(button.OnClickAsObservable());
    return button;
}

std::string Format(const std::string& pattern, const std::string& value) {
    static const std::string PLACE = "{0}";
    std::string text = pattern;
    // The search resumes behind the inserted value, so a value that itself holds "{0}" is not
    // expanded again and the loop ends. In "Close in {0}s" with "5", the match is at 9 and the
    // search goes on from 10.
    for (std::size_t at = text.find(PLACE); at != std::string::npos; at = text.find(PLACE, at + value.size()))
        text.replace(at, PLACE.size(), value);
    return text;
}

std::string Format(const std::string& pattern, int value) { return Format(pattern, std::to_string(value)); }

}  // namespace cf::HudWidgets
