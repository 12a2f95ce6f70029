#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/CompositeDisposable.h"
#include "engine/core/Lifetime.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"

namespace cf {

class ToggleSliderUI;
class UiText;

// A labelled on/off setting: a text label and a slider switch whose clicks flip the value.
// Toggle() is the value to watch (a settings screen binds it to a stored flag). Setup() starts
// a fresh set-up, ending the previous one's subscriptions; everything ends when the element
// is destroyed. Built by code; not copied with templates.
class ToggleElementUI : public Component {
public:
    void SetLabel(UiText& label, std::string text);
    void SetSlider(ToggleSliderUI& slider);
    void SetColors(const glm::vec4& onColor, const glm::vec4& offColor);
    // Seconds of each of the slider's two animation steps.
    void SetAnimationDuration(float seconds) { toggleAnimationDuration = seconds; }

    void Setup(bool defaultValue);
    const IReadOnlyReactiveProperty<bool>& Toggle() const { return _toggle; }

    void OnEnable() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    Handle<UiText> labelUI;
    std::string labelText;
    Handle<ToggleSliderUI> toggleSlider;
    glm::vec4 toggleOnColor{0.30f, 0.78f, 0.40f, 1.0f};
    glm::vec4 toggleOffColor{0.60f, 0.62f, 0.66f, 1.0f};
    float toggleAnimationDuration = 0.15f;
    ReactiveProperty<bool> _toggle;
    std::unique_ptr<CompositeDisposable> composite;
};

}  // namespace cf
