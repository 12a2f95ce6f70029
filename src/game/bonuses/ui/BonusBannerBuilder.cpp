/*
 * Assembles the objects of the banner layer and of each banner. A banner's root has the configured
 * size and is what gets positioned; its Main child carries the pointer and is what the push
 * animation scales, so the two don't disturb each other. The Face inside Main holds the button and
 * the label.
 */
#include "game/bonuses/ui/BonusBannerBuilder.h"

#include <array>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/bonuses/ui/BonusBanner.h"
#include "game/bonuses/ui/BonusBannersUI.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf {
namespace {

using namespace HudWidgets;

constexpr float POINTER_HEIGHT = 18.0f;  // canvas units of the little triangle under the pill

// A small triangle under the pill, pointing down at what the banner belongs to.
UiImage::Painter Pointer(Color color) {
    // The tip touches the bottom edge, and the base goes 8 units past the pointer's height so that
    // it tucks under the pill. At a height of 100 the tip is at -50, the base at -24 and the face
    // starts at -32.
    return [color](UiPainter& painter) {
        const glm::vec2 half = painter.Size() * 0.5f;
        const std::array<glm::vec2, 3> pointer{glm::vec2(-POINTER_HEIGHT, -half.y + POINTER_HEIGHT + 8.0f),
                                               glm::vec2(POINTER_HEIGHT, -half.y + POINTER_HEIGHT + 8.0f),
                                               glm::vec2(0.0f, -half.y)};
        painter.FillPolygon(pointer, color);
    };
}

}  // namespace

BonusBannersUI& BonusBannerBuilder::BuildLayer(SceneObject& parent, const HudDependencies& d) {
    SceneObject& layer = Stretched(parent, "BonusBanners");
    return layer.AddComponent<BonusBannersUI>(d.Settings.BonusBanner, d.Services.Tweens, d.Services.Updates);
}

BonusBanner& BonusBannerBuilder::Build(SceneObject& layer, const BonusBannerSettings& s, TweenRunner& tweens) {
    SceneObject& root = Placed(layer, "BonusBanner", {0.0f, 0.0f}, s.Size, {0.0f, 0.0f}, {0.5f, 0.0f});
    SceneObject& main = Stretched(root, "Main");
    // With the pivot at the bottom centre, scaling Main draws it towards the pointer's tip.
    UiRect::On(main).SetPivot({0.5f, 0.0f});
    Painted(main, Pointer(s.Edge));
    SceneObject& face = Stretched(main, "Face");
    UiRect::On(face).StretchToParent({0.0f, 0.0f, 0.0f, POINTER_HEIGHT});
    // Half the face's height gives fully round ends: a banner 82 high has a face of 64 and a
    // radius of 32.
    const float radius = (s.Size.y - POINTER_HEIGHT) * 0.5f;
    UiButton& button = Button(face, HudArt::Panel(RaisedLook(s.Face, s.Edge, s.Shadow, radius)));
    SceneObject& text = Stretched(face, "Text");
    UiRect::On(text).StretchToParent({14.0f, 14.0f, 2.0f, 10.0f});
    UiText& label = Label(text, s.FontSize, s.Text);
    label.SetOutline(4.0f, s.TextOutline);
    return root.AddComponent<BonusBanner>(label, button, UiRect::On(main), tweens);
}

}  // namespace cf
