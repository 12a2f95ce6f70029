/*
 * Turns each frame's touch or mouse state into steps of one pointer: press, move, release or
 * cancel. The touch and mouse paths end in the same helpers, which share the down flag, the
 * pressed button and whether the pointer is still over it. The button is kept as a handle and
 * looked up again at each step, since it may be destroyed between press and release. Only a
 * release can click.
 */
#include "engine/ui/UiPointer.h"

#include "engine/platform/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"

namespace cf {
namespace {

Handle<UiButton> HandleOf(UiButton* button) {
    return button ? Handle<UiButton>(button, button->OwnerLifetime()) : Handle<UiButton>();
}

}  // namespace

void UiPointer::Process(Canvas& canvas, const InputState& input) {
    if (input.HasTouchScreen) {
        _hovered = {};
        ProcessTouch(canvas, input);
    } else {
        ProcessMouse(canvas, input);
    }
}

void UiPointer::ProcessTouch(Canvas& canvas, const InputState& input) {
    const Touch* touch = input.FirstTouch();
    // A press whose finger vanished without an Ended phase is dropped here, with no click.
    if (!touch) {
        if (_down) Cancel();
        return;
    }
    // Began is let through because the switch below cancels the old press itself and starts the
    // new one.
    if (_down && touch->FingerId != _finger && touch->Phase != TouchPhase::Began) {
        // The finger that pressed is gone and another one leads now.
        Cancel();
        return;
    }
    switch (touch->Phase) {
        case TouchPhase::Began:
            if (_down) Cancel();
            _finger = touch->FingerId;
            Press(canvas, touch->Position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (_down) Move(canvas, touch->Position);
            break;
        case TouchPhase::Ended:
            if (_down) Release(canvas, touch->Position);
            break;
        case TouchPhase::Canceled:
            Cancel();
            break;
    }
}

void UiPointer::ProcessMouse(Canvas& canvas, const InputState& input) {
    const glm::vec2 mouse = input.MousePosition;
    _hovered = HandleOf(canvas.ButtonAt(mouse));
    // The final state tells the order: still held means the release came first, not held means the
    // press did.
    if (input.LeftWentDown && input.LeftWentUp) {
        // Both in one frame: a quick click, or the end of one press and the start of the next.
        if (input.LeftHeld) {
            Release(canvas, mouse);
            Press(canvas, mouse);
        } else {
            Press(canvas, mouse);
            Release(canvas, mouse);
        }
    } else if (input.LeftWentDown) {
        Press(canvas, mouse);
    } else if (input.LeftWentUp) {
        Release(canvas, mouse);
    } else if (_down) {
        Move(canvas, mouse);
    }
}

void UiPointer::Press(Canvas& canvas, glm::vec2 position) {
    // Set even when no button is hit, so a press on empty space is tracked too; its release finds
    // no button and does nothing.
    _down = true;
    _position = position;
    _pressed = HandleOf(canvas.ButtonAt(position));
    _pressedUnder = _pressed.Get() != nullptr;
}

void UiPointer::Move(Canvas& canvas, glm::vec2 position) {
    _position = position;
    // The null test comes first, or a lost button over empty space would compare equal, null to
    // null. Dragging back over the button makes this true again.
    _pressedUnder = _pressed.Get() != nullptr && canvas.ButtonAt(position) == _pressed.Get();
}

void UiPointer::Release(Canvas& canvas, glm::vec2 position) {
    // The press is copied out and cleared before any exit, so a handler run by the click already
    // sees the pointer up.
    const bool wasDown = _down;
    UiButton* pressed = _pressed.Get();
    _down = false;
    _position = position;
    _pressed = {};
    _pressedUnder = false;
    if (!wasDown || !pressed) return;
    if (canvas.ButtonAt(position) != pressed || !pressed->IsInteractableInHierarchy()) return;
    // Last: a click handler may tear the interface down.
    pressed->Click();
}

void UiPointer::Cancel() {
    _down = false;
    _pressed = {};
    _pressedUnder = false;
}

}  // namespace cf
