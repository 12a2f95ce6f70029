#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Lifetime.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"

namespace cf {

class UiGraphic;

// A pressable element. A press on any graphic of its object or below it goes to the button
// (the nearest one above the graphic hit); releasing over the same button clicks it, when it
// and every canvas group above it are interactable. Its target graphic (by default the graphic
// on its own object) is tinted for the hover, pressed and disabled looks.
//
// Copied with templates, without the subscribers of its click stream and with the target
// graphic back to the default.
class UiButton : public Component {
public:
    enum class Look { Normal, Highlighted, Pressed, Disabled };

    // Multipliers of the target graphic's colour for each look.
    struct Tints {
        glm::vec4 Normal{1.0f};
        glm::vec4 Highlighted{0.96f, 0.96f, 0.96f, 1.0f};
        glm::vec4 Pressed{0.78f, 0.78f, 0.78f, 1.0f};
        glm::vec4 Disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    UiButton() = default;
    UiButton(const UiButton& other);
    UiButton& operator=(const UiButton&) = delete;

    // One event per click, delivered from Canvas::ProcessInput.
    Observable<Unit> OnClickAsObservable() const { return _onClick.AsObservable(); }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable itself and under no canvas group that isn't.
    bool IsInteractableInHierarchy() const;

    const Tints& GetTints() const { return _tints; }
    void SetTints(const Tints& tints) { _tints = tints; }
    // The graphic to tint; null goes back to the graphic on the button's own object.
    void SetTargetGraphic(UiGraphic* graphic);
    UiGraphic* TargetGraphic() const;

    // Clicks as a press and release would, if interactable in the hierarchy.
    void Click();

    // Tints the target for `look`; the canvas calls it as it draws the button.
    void ShowLook(Look look);
    Look CurrentLook() const { return _look; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UiButton>(*this); }

private:
    Subject<Unit> _onClick;
    bool _interactable = true;
    Tints _tints;
    Handle<UiGraphic> _target;
    bool _hasTarget = false;  // a target was set explicitly
    Look _look = Look::Normal;
};

}  // namespace cf
