#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiPointer.h"

namespace cf {

class Renderer;
class SceneObject;
class SpriteLibrary;
class TextRenderer;
class UiButton;
class UiGraphic;
class UiRect;
struct InputState;

// The root of one user interface: the object it is on holds the elements below it (each
// with a UiRect), drawn in tree order so later siblings and children lie on top.
//
// Scaling: elements are laid out in canvas units on a reference resolution (720 x 1280 by
// default) that is scaled to the screen like a canvas scaler matching width or height: with
// a match of 0 the canvas keeps the reference width, with 1 the reference height, and in
// between a blend of the two (in log space). Canvas size = screen size / ScaleFactor().
//
// Each frame: ProcessInput() with the frame's input (from the per-frame callbacks), Draw()
// in the frame's drawing. Both rebuild the layout first if something changed. Canvases are
// not nested. The text renderer and sprite library given must outlive the canvas's use of
// them (or be set back to null).
class Canvas : public Component {
public:
    static constexpr glm::vec2 DEFAULT_REFERENCE_RESOLUTION{720.0f, 1280.0f};

    glm::vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(glm::vec2 resolution);
    // 0 keeps the reference width, 1 the reference height; clamped to 0..1.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    // Screen size in pixels; the reference resolution until told otherwise. Draw() takes the
    // renderer's output size and ProcessInput() the window size.
    glm::ivec2 ScreenSize() const { return _screen; }
    void SetScreenSize(glm::ivec2 pixels);
    // Screen pixels per canvas unit.
    float ScaleFactor() const { return _scale; }
    // The canvas in canvas units.
    glm::vec2 Size() const;
    glm::vec2 ScreenToCanvas(glm::vec2 pixels) const;
    glm::vec2 CanvasToScreen(glm::vec2 point) const;
    glm::mat3 CanvasToScreenMatrix() const;

    // Text for labels and text-fitted rectangles; null draws labels as plain bars.
    void SetTextRenderer(TextRenderer* text);
    TextRenderer* Text() const { return _text; }
    // Where images find their sprites; null draws every image as its plain shape.
    void SetSprites(SpriteLibrary* sprites) { _sprites = sprites; }

    // The rectangle of the canvas's own object: the whole screen.
    UiRect& Rect() const;

    void MarkLayoutDirty();
    bool IsLayoutDirty() const { return _layoutDirty; }
    // Fits text-sized labels, lets layout groups place their children, then lays out every
    // rectangle from the top down.
    void RebuildLayout();
    // RebuildLayout() if something changed since the last one.
    void EnsureLayout();

    void Draw(Renderer& renderer);

    // Routes the frame's pointer: the first finger on a touch screen, else the left mouse
    // button. A press goes to the button under it; releasing over that same button clicks it.
    void ProcessInput(const InputState& input);
    // The topmost graphic under the point that takes pointer input, or null: groups that don't
    // block raycasts let the pointer through, inactive objects and disabled graphics too.
    UiGraphic* Raycast(glm::vec2 pixels);
    // The button that a press at the point would go to (interactable or not), or null.
    UiButton* ButtonAt(glm::vec2 pixels);
    // True over any graphic that takes pointer input; what PointerOverUI asks.
    bool IsPointerOverUI(glm::vec2 pixels) { return Raycast(pixels) != nullptr; }
    // IsPointerOverUI as a function that answers false once this canvas is gone.
    std::function<bool(glm::vec2)> HitTest();
    const UiPointer& Pointer() const { return _pointer; }

    // Logs `message` as a warning the first time `key` is reported on this canvas.
    void ReportOnce(std::string_view key, std::string_view message);

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override;

private:
    struct Walk {
        glm::mat3 ToScreen;
        float Alpha = 1.0f;
        bool Interactable = true;
    };

    void UpdateScale();
    void FitTexts(SceneObject& object);
    void LayoutChildren(SceneObject& object, UiRect& rect);
    Walk RootWalk() const;
    void DrawNode(SceneObject& object, Walk walk);
    UiGraphic* RaycastNode(SceneObject& object, const glm::mat3& parentToScreen, glm::vec2 pixels);

    glm::vec2 _reference = DEFAULT_REFERENCE_RESOLUTION;
    float _match = 0.0f;
    glm::ivec2 _screen{static_cast<int>(DEFAULT_REFERENCE_RESOLUTION.x), static_cast<int>(DEFAULT_REFERENCE_RESOLUTION.y)};
    float _scale = 1.0f;
    TextRenderer* _text = nullptr;
    SpriteLibrary* _sprites = nullptr;
    bool _layoutDirty = true;
    bool _rebuilding = false;
    UiPointer _pointer;
    UiDrawContext _draw;
    std::set<std::string, std::less<>> _reported;
};

}  // namespace cf
