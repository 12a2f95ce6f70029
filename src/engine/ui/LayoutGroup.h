#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace cf {

// Lines up the active children of its object in a row or a column, at their own sizes, with
// `spacing` between them and `padding` inside the rectangle; the whole line is placed in the
// free space by the child alignment (0 left/bottom .. 1 right/top). Rows run left to right,
// columns top to bottom. The children's anchors, sizes and positions are driven: it sets them
// at each layout rebuild (sizes as they were laid out when first taken in). Copied with
// templates.
class LayoutGroup : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    explicit LayoutGroup(Axis axis = Axis::Horizontal) : _axis(axis) {}

    Axis GetAxis() const { return _axis; }
    void SetAxis(Axis axis);
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    const UiPadding& Padding() const { return _padding; }
    void SetPadding(const UiPadding& padding);
    glm::vec2 ChildAlignment() const { return _alignment; }
    void SetChildAlignment(glm::vec2 alignment);

    // Places the children inside `self` (this object's rectangle, already laid out); the
    // canvas calls it during a layout rebuild.
    void Arrange(UiRect& self);

    void OnAttach() override { UiRect::On(Owner()).MarkLayoutDirty(); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutGroup>(*this); }

private:
    void Changed();

    Axis _axis;
    float _spacing = 0.0f;
    UiPadding _padding;
    glm::vec2 _alignment{0.0f, 1.0f};  // upper left
};

}  // namespace cf
