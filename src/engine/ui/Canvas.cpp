/*
 * Scales a tree of interface objects to the screen, lays it out, draws it and finds what lies
 * under a pointer. Setting changes only mark the layout dirty; drawing, raycasts and input rebuild
 * it first when needed. Drawing and raycasting walk the same tree with the same matrices, in
 * opposite orders, so hits match what is seen. Canvas units have y going up from the bottom edge,
 * screen pixels have y going down from the top.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/InputState.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace cf {

void Canvas::SetReferenceResolution(glm::vec2 resolution) {
    // Written as a negated test so that NaN is refused as well; either would spoil the ratios in
    // UpdateScale.
    if (!(resolution.x > 0.0f && resolution.y > 0.0f)) {
        Log::Warningf("Canvas: reference resolution {} x {} is not positive; {} x {} is kept", resolution.x,
                      resolution.y, _reference.x, _reference.y);
        return;
    }
    _reference = resolution;
    UpdateScale();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
    UpdateScale();
}

void Canvas::SetScreenSize(glm::ivec2 pixels) {
    // An unchanged size returns early, so the calls made on every draw and input pass do not force
    // a layout. A zero or negative size keeps the last one, which keeps zero out of the
    // logarithms.
    if (pixels.x <= 0 || pixels.y <= 0 || pixels == _screen) return;
    _screen = pixels;
    UpdateScale();
}

void Canvas::UpdateScale() {
    // Blending the two ratios in log space keeps the scale symmetric: a screen twice as wide
    // and half as high scales by 1 at a match of 0.5.
    const float logWidth = std::log2(static_cast<float>(_screen.x) / _reference.x);
    const float logHeight = std::log2(static_cast<float>(_screen.y) / _reference.y);
    // A match of 0 takes the width ratio and 1 the height ratio. With ratios 2 and 8, a match of
    // 0.5 gives 2^(1 + (3 - 1) * 0.5) = 4.
    _scale = std::exp2(logWidth + (logHeight - logWidth) * _match);
    MarkLayoutDirty();
}

glm::vec2 Canvas::Size() const { return glm::vec2(_screen) / _scale; }

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 pixels) const {
    // On a screen 1080 pixels high at a scale of 2, pixel (200, 80) becomes (100, 500);
    // CanvasToScreen takes it back.
    return {pixels.x / _scale, (static_cast<float>(_screen.y) - pixels.y) / _scale};
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 point) const {
    return {point.x * _scale, static_cast<float>(_screen.y) - point.y * _scale};
}

// The same mapping as CanvasToScreen in matrix form, to be multiplied with the rectangles' own
// matrices. glm indexes columns, so m[2] holds the translation.
glm::mat3 Canvas::CanvasToScreenMatrix() const {
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(_scale, 0.0f, 0.0f);
    m[1] = glm::vec3(0.0f, -_scale, 0.0f);
    m[2] = glm::vec3(0.0f, static_cast<float>(_screen.y), 1.0f);
    return m;
}

// Fitted texts are measured with this renderer, so a new one needs a new layout. The canvas does
// not own it; with null, RebuildLayout skips the fitting.
void Canvas::SetTextRenderer(TextRenderer* text) {
    _text = text;
    MarkLayoutDirty();
}

UiRect& Canvas::Rect() const { return UiRect::On(Owner()); }

void Canvas::MarkLayoutDirty() {
    // Changes made by the rebuild itself are part of its result; marking them would leave the
    // layout dirty forever.
    if (!_rebuilding) _layoutDirty = true;
}

void Canvas::RebuildLayout() {
    if (_rebuilding) return;
    _rebuilding = true;
    // Texts are fitted before anything is placed, so that groups and children are arranged with
    // the new sizes.
    if (_text) FitTexts(Owner());
    UiRect& root = Rect();
    // The root has no parent box to be laid out in, so its size comes straight from the screen and
    // its pivot point is worked out here.
    root._size = Size();
    root._pivotPoint = root._pivot * root._size;
    LayoutChildren(Owner(), root);
    _rebuilding = false;
    _layoutDirty = false;
}

void Canvas::EnsureLayout() {
    if (_layoutDirty) RebuildLayout();
}

void Canvas::FitTexts(SceneObject& object) {
    if (UiText* label = object.GetComponent<UiText>(); label && label->FitsToText()) {
        label->Rect().SetSizeDelta(label->MeasuredSize(*_text, _scale));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) FitTexts(object.GetChild(i));
}

void Canvas::LayoutChildren(SceneObject& object, UiRect& rect) {
    // The group runs before the loop, so whatever it sets on the children's rectangles is read by
    // their Layout below.
    if (LayoutGroup* group = object.GetComponent<LayoutGroup>()) group->Arrange(rect);
    // The parent's box with its pivot as the origin: a pivot of 0.5, 0.5 and a size of 200 x 100
    // give a corner at (-100, -50).
    const UiBox box{-rect._pivot * rect._size, rect._size};
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        if (UiRect* childRect = child.GetComponent<UiRect>()) {
            childRect->Layout(box);
            LayoutChildren(child, *childRect);
        } else {
            // An object without a rectangle passes its parent's on.
            LayoutChildren(child, rect);
        }
    }
}

Canvas::Walk Canvas::RootWalk() const {
    // Moves the origin from the canvas corner to the root's pivot, which child matrices are
    // relative to. The pivot point is set by RebuildLayout, so call EnsureLayout first.
    return Walk{CanvasToScreenMatrix() * UiMatrix::Translation(Rect()._pivotPoint)};
}

void Canvas::Draw(Renderer& renderer) {
    // The size must be taken before EnsureLayout, or a resized window would be drawn with the old
    // layout for a frame.
    SetScreenSize(renderer.OutputSize());
    EnsureLayout();
    if (!Owner().ActiveInHierarchy()) return;
    renderer.Sprites().NextFrame();
    _draw._renderer = &renderer;
    _draw._text = _text;
    _draw._sprites = _sprites;
    _draw._canvas = this;
    _draw._canvasScale = _scale;
    DrawNode(Owner(), RootWalk());
}

// The walk is passed by value, so a group's settings reach its descendants but not its siblings.
void Canvas::DrawNode(SceneObject& object, Walk walk) {
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>()) {
        // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. One group that is not interactable
        // disables the buttons below it, whatever inner groups say.
        walk.Alpha *= group->Alpha();
        walk.Interactable = walk.Interactable && group->Interactable();
    }
    // Skips the whole subtree, as no descendant can raise the alpha again.
    if (walk.Alpha <= 0.0f) return;
    if (UiButton* button = object.GetComponent<UiButton>()) {
        // The first match wins: disabled, then pressed, then highlighted. While the pointer is
        // held down no button is highlighted, so dragging from one across others leaves those
        // normal.
        UiButton::Look look = UiButton::Look::Normal;
        if (!walk.Interactable || !button->Interactable()) {
            look = UiButton::Look::Disabled;
        } else if (_pointer.IsPressing(*button)) {
            look = UiButton::Look::Pressed;
        } else if (_pointer.Hovered() == button && !_pointer.IsDown()) {
            look = UiButton::Look::Highlighted;
        }
        // Shown before the graphic is drawn, so that a change of look can appear in this same
        // frame.
        button->ShowLook(look);
    }
    if (UiGraphic* graphic = object.GetComponent<UiGraphic>(); graphic && graphic->Enabled()) {
        graphic->Draw(_draw, walk.ToScreen, walk.Alpha);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        if (!child.ActiveSelf()) continue;
        Walk next = walk;
        // A child without a rectangle keeps its parent's matrix, as in LayoutChildren.
        if (const UiRect* rect = child.GetComponent<UiRect>()) next.ToScreen = walk.ToScreen * rect->LocalMatrix();
        DrawNode(child, next);
    }
}

UiGraphic* Canvas::Raycast(glm::vec2 pixels) {
    EnsureLayout();
    if (!Owner().ActiveInHierarchy()) return nullptr;
    return RaycastNode(Owner(), RootWalk().ToScreen, pixels);
}

// Children first, the last child first: the reverse of the drawing order, so what is drawn on
// top is hit first.
UiGraphic* Canvas::RaycastNode(SceneObject& object, const glm::mat3& toScreen, glm::vec2 pixels) {
    // A group that lets rays through hides its whole subtree from them, including inner groups
    // that block.
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && !group->BlocksRaycasts()) return nullptr;
    // Tests before decrementing, so the unsigned index ends at 0 without wrapping and an object
    // without children skips the loop.
    for (std::size_t i = object.ChildCount(); i-- > 0;) {
        SceneObject& child = object.GetChild(i);
        if (!child.ActiveSelf() || child.IsDestroyed()) continue;
        const UiRect* rect = child.GetComponent<UiRect>();
        const glm::mat3 childToScreen = rect ? toScreen * rect->LocalMatrix() : toScreen;
        if (UiGraphic* hit = RaycastNode(child, childToScreen, pixels)) return hit;
    }
    UiGraphic* graphic = object.GetComponent<UiGraphic>();
    if (!graphic || !graphic->Enabled() || !graphic->RaycastTarget()) return nullptr;
    const UiRect* rect = object.GetComponent<UiRect>();
    glm::mat3 toLocal;
    // A matrix that cannot be inverted, such as one with a scale of zero, covers no area and
    // cannot be hit.
    if (!rect || !UiMatrix::Invert(toScreen, toLocal)) return nullptr;
    return rect->LocalRect().Contains(UiMatrix::Apply(toLocal, pixels)) ? graphic : nullptr;
}

UiButton* Canvas::ButtonAt(glm::vec2 pixels) {
    UiGraphic* hit = Raycast(pixels);
    if (!hit) return nullptr;
    // Climbs from the hit graphic to the nearest button, so a label or icon inside a button counts
    // as the button. Only the topmost hit is tried: a graphic with no button above it in the tree
    // blocks a button drawn behind it. The canvas's own object is checked last.
    for (SceneObject* node = &hit->Owner(); node != nullptr; node = node->Parent()) {
        if (UiButton* button = node->GetComponent<UiButton>()) return button;
        if (node == &Owner()) break;
    }
    return nullptr;
}

void Canvas::ProcessInput(const InputState& input) {
    if (input.WindowSize.x > 0 && input.WindowSize.y > 0) SetScreenSize(input.WindowSize);
    EnsureLayout();
    if (!Owner().ActiveInHierarchy()) return;
    _pointer.Process(*this, input);
}

std::function<bool(glm::vec2)> Canvas::HitTest() {
    // The returned function may outlive the canvas, so it holds a handle tied to the owner's
    // lifetime and answers false once that is gone.
    Handle<Canvas> canvas(this, OwnerLifetime());
    return [canvas](glm::vec2 pixels) {
        Canvas* live = canvas.Get();
        return live != nullptr && live->IsPointerOverUI(pixels);
    };
}

void Canvas::ReportOnce(std::string_view key, std::string_view message) {
    // Only the key decides: a different message under a key already used is not logged.
    if (_reported.emplace(key).second) Log::Warning(message);
}

void Canvas::OnAttach() {
    UiRect::On(Owner());
    MarkLayoutDirty();
}

// The scale is copied along with the settings it was worked out from, so it needs no update. The
// renderer and sprite pointers are shared with the copy. Pointer state and reported keys start
// fresh, and OnAttach marks the copy's layout dirty.
std::unique_ptr<Component> Canvas::Clone() const {
    auto copy = std::make_unique<Canvas>();
    copy->_reference = _reference;
    copy->_match = _match;
    copy->_screen = _screen;
    copy->_scale = _scale;
    copy->_text = _text;
    copy->_sprites = _sprites;
    return copy;
}

}  // namespace cf
