/*
 * Keeps an on/off value and joins it to a slider in both directions: a click flips the value, and
 * the change of value animates the slider. Label, slider and colours must be given before Setup,
 * which is where they are applied.
 */
#include "framework/ui/ToggleElementUI.h"

#include "engine/ui/UiText.h"
#include "framework/ui/ToggleSliderUI.h"

namespace cf {

void ToggleElementUI::SetLabel(UiText& label, std::string text) {
    labelUI = Handle<UiText>(&label, label.OwnerLifetime());
    labelText = std::move(text);
}

void ToggleElementUI::SetSlider(ToggleSliderUI& slider) {
    toggleSlider = Handle<ToggleSliderUI>(&slider, slider.OwnerLifetime());
}

void ToggleElementUI::SetColors(const glm::vec4& onColor, const glm::vec4& offColor) {
    toggleOnColor = onColor;
    toggleOffColor = offColor;
}

void ToggleElementUI::Setup(bool defaultValue) {
    // A set-up replaces the previous one, whose subscriptions end with its composite.
    composite = std::make_unique<CompositeDisposable>();
    // Set after the old subscriptions have ended, so this change does not start their slider
    // animation.
    _toggle.SetValue(defaultValue);
    if (UiText* label = labelUI.Get()) label->SetText(labelText);
    ToggleSliderUI* slider = toggleSlider.Get();
    if (!slider) return;
    slider->Setup(_toggle.Value(), toggleOnColor, toggleOffColor);
    composite->Add(slider->OnClickedAsObservable().Subscribe([this](const Unit&) { _toggle.SetValue(!_toggle.Value()); }));
    composite->Add(_toggle.Subscribe([this](const bool& value) {
        // Looked up at each change, since the slider can be gone before this element is.
        if (ToggleSliderUI* live = toggleSlider.Get()) live->SetValue(value, toggleAnimationDuration);
    }));
}

void ToggleElementUI::OnEnable() {
    if (ToggleSliderUI* slider = toggleSlider.Get()) slider->SetValueImmediately(_toggle.Value());
}

void ToggleElementUI::OnDestroy() {
    if (composite) composite->Dispose();
}

}  // namespace cf
