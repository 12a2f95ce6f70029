#pragma once

#include <algorithm>
#include <memory>

#include "engine/scene/Component.h"

namespace cf {

// Settings for an object and everything below it: its alpha multiplies the alpha of every
// graphic there (and of nested groups); a group that is not interactable makes the buttons
// there unclickable; one that does not block raycasts lets the pointer through to what lies
// beneath. Copied with templates.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace cf
