#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec4.hpp>

#include "engine/platform/Color.h"
#include "engine/scene/Component.h"

namespace cf {

class UiDrawContext;
class UiRect;

// Something an element draws inside its rectangle (an image, a label). One graphic per object;
// the object gets a UiRect when it has none. Colours are r, g, b, a in 0..1 so tweens and fades
// run smoothly; the drawn colour is colour x tint, with the alpha of the canvas groups above
// multiplied in.
class UiGraphic : public Component {
public:
    const glm::vec4& GetColor() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    void SetColor(Color color) { _color = color.ToVec4(); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Multiplies the colour; a button sets it for its hover, pressed and disabled looks.
    const glm::vec4& Tint() const { return _tint; }
    void SetTint(const glm::vec4& tint) { _tint = tint; }

    // Whether the pointer can hit it (and so is over the interface there).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // A disabled graphic is neither drawn nor hit; its object and children stay.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    UiRect& Rect() const;

    // Draws with `toScreen` mapping the rectangle's own space to pixels; `alpha` is the
    // product of the canvas groups above.
    virtual void Draw(UiDrawContext& context, const glm::mat3& toScreen, float alpha) = 0;

    void OnAttach() override;

protected:
    explicit UiGraphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

    // The colour to draw with: colour x tint, alpha x `alpha`.
    Color DrawColor(float alpha) const;

private:
    glm::vec4 _color{1.0f};
    glm::vec4 _tint{1.0f};
    bool _raycastTarget;
    bool _enabled = true;
};

}  // namespace cf
