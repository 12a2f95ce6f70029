#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Lifetime.h"

namespace cf {

class Canvas;
class UiButton;
struct InputState;

// The one pointer of a canvas and the button it is pressing: a press picks the button under
// it, and a release over that same button clicks it (when it is interactable then). A press
// that is dragged off and released elsewhere, cancelled by the system, or whose button is
// destroyed, clicks nothing. Owned by its Canvas.
class UiPointer {
public:
    // Reads the frame's pointer: the first finger where there is a touch screen, else the
    // left mouse button (which also hovers).
    void Process(Canvas& canvas, const InputState& input);

    bool IsDown() const { return _down; }
    glm::vec2 Position() const { return _position; }  // screen pixels
    UiButton* Pressed() const { return _pressed.Get(); }
    // The button under the mouse while no finger is used; null on touch screens.
    UiButton* Hovered() const { return _hovered.Get(); }
    // True when `button` is pressed and the pointer is still over it.
    bool IsPressing(const UiButton& button) const { return _pressedUnder && _pressed.Get() == &button; }

private:
    void ProcessTouch(Canvas& canvas, const InputState& input);
    void ProcessMouse(Canvas& canvas, const InputState& input);
    void Press(Canvas& canvas, glm::vec2 position);
    void Move(Canvas& canvas, glm::vec2 position);
    void Release(Canvas& canvas, glm::vec2 position);
    void Cancel();

    Handle<UiButton> _pressed;
    Handle<UiButton> _hovered;
    bool _pressedUnder = false;  // the pressed button is under the pointer now
    bool _down = false;
    std::int64_t _finger = 0;    // the finger of a touch press
    glm::vec2 _position{0.0f};
};

}  // namespace cf
