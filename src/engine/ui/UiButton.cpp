/*
 * Keeps a button's clickable state, click stream and current look. Clicks go out only after a walk
 * up the parents finds no canvas group that forbids them, and a look becomes visible as a tint on
 * the target graphic.
 */
#include "engine/ui/UiButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

namespace cf {

// The click stream and the target are left at their defaults: a copied handle would make the copy
// tint the original's graphic.
UiButton::UiButton(const UiButton& other)
    : Component(other), _interactable(other._interactable), _tints(other._tints), _look(other._look) {}

void UiButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Shows the button's own flag only; a group above that disables it is not considered here.
    ShowLook(interactable ? Look::Normal : Look::Disabled);
}

bool UiButton::IsInteractableInHierarchy() const {
    if (!_interactable) return false;
    for (const SceneObject* node = &Owner(); node != nullptr; node = node->Parent()) {
        if (const CanvasGroup* group = node->GetComponent<CanvasGroup>(); group && !group->Interactable()) return false;
    }
    return true;
}

void UiButton::SetTargetGraphic(UiGraphic* graphic) {
    _hasTarget = graphic != nullptr;
    _target = graphic ? Handle<UiGraphic>(graphic, graphic->Owner().GetLifetime()) : Handle<UiGraphic>();
}

UiGraphic* UiButton::TargetGraphic() const {
    // An explicit target is never replaced by the button's own graphic, whatever the handle
    // returns.
    if (_hasTarget) return _target.Get();
    return Owner().GetComponent<UiGraphic>();
}

void UiButton::Click() {
    if (IsInteractableInHierarchy()) _onClick.OnNext();
}

void UiButton::ShowLook(Look look) {
    // The look is recorded even when there is no graphic to tint.
    _look = look;
    UiGraphic* target = TargetGraphic();
    if (!target) return;
    switch (look) {
        case Look::Normal: target->SetTint(_tints.Normal); break;
        case Look::Highlighted: target->SetTint(_tints.Highlighted); break;
        case Look::Pressed: target->SetTint(_tints.Pressed); break;
        case Look::Disabled: target->SetTint(_tints.Disabled); break;
    }
}

void UiButton::OnAttach() { UiRect::On(Owner()); }

}  // namespace cf
