/*
 * Turns anchors, pivot, offset and size into a rectangle, and that rectangle into canvas and
 * screen coordinates. Setters store a value and mark the canvas's layout dirty; getters have the
 * canvas bring the layout up to date before they read the size and pivot point that Layout wrote.
 * Matrices are built on request by walking up the parent rectangles, so changes to an object's
 * scale, rotation or local position need no layout.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace cf {

UiRect& UiRect::On(SceneObject& object) {
    if (UiRect* rect = object.GetComponent<UiRect>()) return *rect;
    return object.AddComponent<UiRect>();
}

void UiRect::SetAnchorMin(glm::vec2 anchor) { SetAnchors(anchor, _anchorMax); }

void UiRect::SetAnchorMax(glm::vec2 anchor) { SetAnchors(_anchorMin, anchor); }

// Unchanged values return early, so setting the same anchors every frame costs no rebuild.
void UiRect::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    MarkLayoutDirty();
}

void UiRect::SetPivot(glm::vec2 pivot) { Assign(_pivot, pivot); }

void UiRect::SetAnchoredPosition(glm::vec2 position) { Assign(_anchoredPosition, position); }

void UiRect::SetSizeDelta(glm::vec2 sizeDelta) { Assign(_sizeDelta, sizeDelta); }

void UiRect::Assign(glm::vec2& field, glm::vec2 value) {
    if (value == field) return;
    field = value;
    MarkLayoutDirty();
}

// With a pivot of 0.5, Left 10 and Right 30 in a parent 200 wide, the size delta is -40 and the
// anchored x is 10 - 40 * 0.5 = -10. Layout then gives a width of 160 and a pivot at 90, so the
// edges fall at 10 and 170. The offset uses the pivot of this moment; set the pivot first, as a
// later change shifts the rectangle.
void UiRect::StretchToParent(const UiPadding& inset) {
    SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    SetSizeDelta({-(inset.Left + inset.Right), -(inset.Top + inset.Bottom)});
    // The pivot point sits at the same fraction of the inset rectangle as of the parent's.
    SetAnchoredPosition({inset.Left - (inset.Left + inset.Right) * _pivot.x,
                         inset.Bottom - (inset.Top + inset.Bottom) * _pivot.y});
}

// Equal anchors span nothing, so the size delta is the whole size.
void UiRect::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    SetAnchors(anchor, anchor);
    SetSizeDelta(size);
    SetAnchoredPosition(position);
}

glm::vec2 UiRect::Size() const {
    EnsureLayout();
    return _size;
}

UiBox UiRect::LocalRect() const {
    EnsureLayout();
    return UiBox{-_pivot * _size, _size};
}

// Each step up multiplies on the left, so the innermost transform applies first. At the canvas's
// own rectangle only its pivot point is used: its object's position, rotation and scale are left
// out.
glm::mat3 UiRect::CanvasMatrix() const {
    EnsureLayout();
    glm::mat3 result(1.0f);
    for (const UiRect* rect = this; rect != nullptr; rect = rect->ParentRect()) {
        if (rect->Owner().GetComponent<Canvas>()) return UiMatrix::Translation(rect->_pivotPoint) * result;
        result = rect->LocalMatrix() * result;
    }
    return result;
}

glm::mat3 UiRect::ScreenMatrix() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->CanvasToScreenMatrix() * CanvasMatrix() : CanvasMatrix();
}

glm::vec2 UiRect::CanvasPosition() const { return UiMatrix::Apply(CanvasMatrix(), glm::vec2(0.0f)); }

void UiRect::SetCanvasPosition(glm::vec2 position) {
    if (Owner().GetComponent<Canvas>()) return;  // the canvas's own rectangle is the screen
    const UiRect* parent = ParentRect();
    glm::mat3 toParent(1.0f);
    // A parent scaled to zero has no inverse, so the position can't be reached and nothing
    // changes.
    if (parent && !UiMatrix::Invert(parent->CanvasMatrix(), toParent)) return;
    // Needed before reading _pivotPoint: with a stale one, an anchored position set just before
    // would be missing from `current` and counted twice.
    EnsureLayout();
    const glm::vec2 target = UiMatrix::Apply(toParent, position);
    // The object's local offset is part of where the pivot is now, so it's kept. With a pivot
    // point at 40, an offset of 5 and a target of 60, the anchored position grows by 15.
    const glm::vec2 current = _pivotPoint + glm::vec2(Owner().LocalPosition());
    SetAnchoredPosition(_anchoredPosition + (target - current));
}

glm::vec2 UiRect::ScreenPosition() const { return UiMatrix::Apply(ScreenMatrix(), glm::vec2(0.0f)); }

void UiRect::SetScreenPosition(glm::vec2 pixels) {
    const Canvas* canvas = GetCanvas();
    SetCanvasPosition(canvas ? canvas->ScreenToCanvas(pixels) : pixels);
}

glm::vec2 UiRect::ScreenPoint(glm::vec2 normalized) const {
    return UiMatrix::Apply(ScreenMatrix(), LocalRect().PointAt(normalized));
}

SDL_FRect UiRect::ScreenBounds() const {
    const glm::mat3 matrix = ScreenMatrix();
    const UiBox box = LocalRect();
    glm::vec2 lo(0.0f);
    glm::vec2 hi(0.0f);
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks left or right and the high bit bottom or top, which visits all
        // four corners. The first corner seeds both limits, as starting from zero would stretch
        // the bounds to the screen's origin.
        const glm::vec2 corner = UiMatrix::Apply(matrix, box.PointAt({static_cast<float>(i & 1), static_cast<float>(i >> 1)}));
        lo = i == 0 ? corner : glm::min(lo, corner);
        hi = i == 0 ? corner : glm::max(hi, corner);
    }
    return SDL_FRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool UiRect::ContainsScreenPoint(glm::vec2 pixels) const {
    glm::mat3 inverse;
    // The point is taken back into the rectangle's own space, so rotation is respected. An element
    // scaled to zero contains no point.
    if (!UiMatrix::Invert(ScreenMatrix(), inverse)) return false;
    return LocalRect().Contains(UiMatrix::Apply(inverse, pixels));
}

void UiRect::SetParent(SceneObject* parent) {
    // Looked up before the move, because afterwards GetCanvas finds the new canvas; both the one
    // left and the one joined need a rebuild.
    Canvas* before = GetCanvas();
    Owner().SetParent(parent, false);
    if (before) before->MarkLayoutDirty();
    MarkLayoutDirty();
}

Canvas* UiRect::GetCanvas() const {
    for (SceneObject* node = &Owner(); node != nullptr; node = node->Parent()) {
        if (Canvas* canvas = node->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

void UiRect::MarkLayoutDirty() const {
    if (Canvas* canvas = GetCanvas()) canvas->MarkLayoutDirty();
}

// Objects without a rectangle are skipped on the way up, so their transforms don't affect the
// elements below them.
UiRect* UiRect::ParentRect() const {
    for (SceneObject* node = Owner().Parent(); node != nullptr; node = node->Parent()) {
        if (UiRect* rect = node->GetComponent<UiRect>()) return rect;
    }
    return nullptr;
}

glm::mat3 UiRect::LocalMatrix() const {
    const SceneObject& object = Owner();
    const glm::vec2 offset(object.LocalPosition());
    // Read from the right: scale and turn about the pivot, which is the origin here, then move the
    // pivot to its place in the parent.
    return UiMatrix::Translation(_pivotPoint + offset) * UiMatrix::Rotation(glm::roll(object.LocalRotation())) *
           UiMatrix::Scale(glm::vec2(object.LocalScale()));
}

// In a parent 400 wide starting at 0, anchors 0.25 and 0.75 give a corner at 100 and a span of
// 200. A size delta of 20 makes the width 220, and a pivot of 0.5 with an offset of 10 puts the
// pivot at 100 + 100 + 10 = 210.
void UiRect::Layout(const UiBox& parent) {
    const glm::vec2 cornerMin = parent.PointAt(_anchorMin);
    const glm::vec2 span = parent.PointAt(_anchorMax) - cornerMin;
    _size = span + _sizeDelta;
    _pivotPoint = cornerMin + span * _pivot + _anchoredPosition;
}

void UiRect::EnsureLayout() const {
    if (Canvas* canvas = GetCanvas()) canvas->EnsureLayout();
}

}  // namespace cf
