/*
 * Lines children up in two passes: the first adds up their sizes, the second places them along a
 * cursor that starts where the alignment puts the line. Placement works in the parent's local
 * space, whose origin is the parent's pivot. The setters only store a value and mark the layout
 * dirty; the children move when Arrange next runs.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"

namespace cf {
namespace {

// The laid-out rectangles of the active children, in order.
template <class Visit>
void ForEachChild(SceneObject& object, Visit&& visit) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        if (!child.ActiveSelf()) continue;
        if (UiRect* rect = child.GetComponent<UiRect>()) visit(*rect);
    }
}

}  // namespace

void LayoutGroup::SetAxis(Axis axis) {
    _axis = axis;
    Changed();
}

void LayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    Changed();
}

void LayoutGroup::SetPadding(const UiPadding& padding) {
    _padding = padding;
    Changed();
}

void LayoutGroup::SetChildAlignment(glm::vec2 alignment) {
    _alignment = alignment;
    Changed();
}

void LayoutGroup::Changed() { UiRect::On(Owner()).MarkLayoutDirty(); }

void LayoutGroup::Arrange(UiRect& self) {
    const UiBox own{-self._pivot * self._size, self._size};
    const UiBox area{own.Min + glm::vec2(_padding.Left, _padding.Bottom),
                     own.Size - glm::vec2(_padding.Left + _padding.Right, _padding.Top + _padding.Bottom)};
    const bool row = _axis == Axis::Horizontal;
    const int along = row ? 0 : 1;
    const int across = row ? 1 : 0;

    // Resolves stretched anchors: in a parent 200 wide, anchors 0 to 1 with a size delta of -20
    // give 180. Once the anchors are collapsed below, later rebuilds keep 180 even if the parent
    // is resized.
    auto sizeOf = [&own](const UiRect& child) { return own.Size * (child._anchorMax - child._anchorMin) + child._sizeDelta; };
    float total = 0.0f;
    int count = 0;
    ForEachChild(Owner(), [&](UiRect& child) {
        total += sizeOf(child)[along];
        ++count;
    });
    if (count == 0) return;
    total += _spacing * static_cast<float>(count - 1);

    // Rows fill from the left, columns from the top.
    const float free = area.Size[along] - total;
    // With 100 units of room and a total of 60, an alignment of 0.5 starts a row 20 from the left.
    float cursor = row ? area.Min.x + free * _alignment.x : area.Max().y - free * (1.0f - _alignment.y);
    const glm::vec2 anchor = own.PointAt({0.0f, 1.0f});
    ForEachChild(Owner(), [&](UiRect& child) {
        const glm::vec2 size = sizeOf(child);
        glm::vec2 min;
        min[across] = area.Min[across] + (area.Size[across] - size[across]) * _alignment[across];
        min[along] = row ? cursor : cursor - size[along];
        cursor += row ? size[along] + _spacing : -(size[along] + _spacing);
        child._anchorMin = child._anchorMax = glm::vec2(0.0f, 1.0f);
        child._sizeDelta = size;
        // The position is that of the child's pivot, measured from the parent's top-left corner.
        child._anchoredPosition = min + child._pivot * size - anchor;
    });
}

}  // namespace cf
