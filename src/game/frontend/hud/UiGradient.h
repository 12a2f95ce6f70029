#pragma once

#include <memory>

#include "engine/platform/Color.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiGraphic.h"

namespace cf {

// A vertical gradient from `top` to `bottom` over the element's rectangle, optionally with
// rounded corners: skies, button faces, the loading screen's background. Drawn as one fan of
// triangles whose colours blend along y, so it has no banding; rounded ones get a soft edge in
// the middle colour. Takes no pointer input unless told to. Copied with templates.
//
// A plain rectangle drawn upright is a column of its colours stretched across: SDL's software
// renderer fills a blended triangle through a scratch surface as large as the triangle's bounds,
// so a screen-sized fan costs far more than one copy of a column painted once (kept by the
// renderer's sprites, one pixel wide and as tall as the rectangle is on screen).
class UiGradient : public UiGraphic {
public:
    UiGradient(Color top, Color bottom, float cornerRadius = 0.0f)
        : UiGraphic(false), _top(top), _bottom(bottom), _cornerRadius(cornerRadius) {}

    void SetColors(Color top, Color bottom) {
        _top = top;
        _bottom = bottom;
    }
    Color Top() const { return _top; }
    Color Bottom() const { return _bottom; }

    void Draw(UiDrawContext& context, const glm::mat3& toScreen, float alpha) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UiGradient>(*this); }

private:
    // For a rectangle without rounded corners; false when no column serves (turned, taller than
    // a column may be, or no sprites), and nothing is drawn then.
    bool DrawColumn(UiDrawContext& context, const glm::mat3& toScreen, const UiBox& box, Color tint);

    Color _top;
    Color _bottom;
    float _cornerRadius;  // canvas units
};

}  // namespace cf
