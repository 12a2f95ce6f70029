/*
 * Multiplies a graphic's colour, tint and group alpha into its drawn colour, and fetches its
 * UiRect on attaching.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/ui/UiRect.h"

namespace cf {

UiRect& UiGraphic::Rect() const { return UiRect::On(Owner()); }

void UiGraphic::OnAttach() { UiRect::On(Owner()); }

Color UiGraphic::DrawColor(float alpha) const {
    glm::vec4 color = _color * _tint;
    color.a *= alpha;
    return Color::FromVec4(color);
}

}  // namespace cf
