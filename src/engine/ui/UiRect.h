#pragma once

#include <memory>

#include <SDL.h>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/UiGeometry.h"

namespace cf {

class Canvas;
class SceneObject;

// Inner margins of a rectangle, in canvas units.
struct UiPadding {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

// The layout rectangle of a user-interface element: where it sits in its parent's rectangle.
// Coordinates are canvas units with y up and the origin at the bottom-left, like anchors:
// (0, 0) is the parent's bottom-left corner, (1, 1) its top-right.
//
//   anchor corners = parent rect min + anchorMin / anchorMax x parent size
//   size           = (anchor corner max - anchor corner min) + sizeDelta
//   pivot point    = anchor corner min + (anchor span x pivot) + anchoredPosition
//
// The object's local scale and rotation (about z) turn the rectangle around its pivot, and its
// local position (x, y) is an extra offset on top of the layout, so the object tweens (punch,
// shake, scale, rotation) move interface elements too; leave the position at zero otherwise.
//
// The layout (sizes and pivot points) is rebuilt by the Canvas above it when something
// changed; the getters below rebuild it first when needed. Outside a canvas they report the
// last layout. Copied with templates.
class UiRect : public Component {
public:
    // The rectangle on `object`, added when it has none.
    static UiRect& On(SceneObject& object);

    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    RectAnchors Anchors() const { return {_anchorMin, _anchorMax}; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }  // canvas units
    glm::vec2 SizeDelta() const { return _sizeDelta; }                // canvas units

    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetAnchors(const RectAnchors& anchors) { SetAnchors(anchors.min, anchors.max); }
    void SetPivot(glm::vec2 pivot);
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 sizeDelta);

    // Fills the parent's rectangle less `inset` on each side.
    void StretchToParent(const UiPadding& inset = {});
    // Both anchors at `anchor` of the parent, `size` big, the pivot `position` away from it.
    void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));

    // Size of the laid-out rectangle, canvas units.
    glm::vec2 Size() const;
    // The rectangle in its own space, where the pivot is the origin.
    UiBox LocalRect() const;
    // Own space to canvas space, and to screen pixels (y down).
    glm::mat3 CanvasMatrix() const;
    glm::mat3 ScreenMatrix() const;

    // The pivot in canvas units; setting moves the anchored position so the pivot lands there.
    glm::vec2 CanvasPosition() const;
    void SetCanvasPosition(glm::vec2 position);
    // The pivot in screen pixels; setting moves the anchored position so the pivot lands there.
    glm::vec2 ScreenPosition() const;
    void SetScreenPosition(glm::vec2 pixels);
    // A point of the rectangle (0, 0 bottom-left .. 1, 1 top-right) in screen pixels.
    glm::vec2 ScreenPoint(glm::vec2 normalized) const;
    // The smallest screen rectangle holding the four corners.
    SDL_FRect ScreenBounds() const;
    bool ContainsScreenPoint(glm::vec2 pixels) const;

    // Moves the object under `parent` keeping the layout values (not the world transform).
    void SetParent(SceneObject* parent);
    // The canvas this rectangle is drawn on, or null.
    Canvas* GetCanvas() const;
    // Asks the canvas for a layout rebuild before it is next used.
    void MarkLayoutDirty() const;

    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UiRect>(*this); }

private:
    friend class Canvas;
    friend class LayoutGroup;

    // The nearest rectangle above this one, or null at the top.
    UiRect* ParentRect() const;
    // Own space to the parent rectangle's space.
    glm::mat3 LocalMatrix() const;
    void Layout(const UiBox& parent);
    // Sets a layout value; a change asks for a rebuild.
    void Assign(glm::vec2& field, glm::vec2 value);
    void EnsureLayout() const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};

    // The last layout: size and pivot point in the parent's space.
    glm::vec2 _size{100.0f};
    glm::vec2 _pivotPoint{0.0f};
};

}  // namespace cf
