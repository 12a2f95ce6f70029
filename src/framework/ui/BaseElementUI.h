#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"

namespace cf {

class UiRect;

// An interface element in a tree of elements that mirrors the object tree: AddElement moves
// the child's object under this one and records the link both ways. A destroyed element
// leaves its parent's list; the parent link of a child whose parent is gone reads null.
// MarkupElement() is where a subclass builds its insides, called once the element is on its
// object. Built by code; not copied with templates (the links would point into the template).
class BaseElementUI : public Component {
public:
    // The element's layout rectangle, found (or added) on first use.
    UiRect& LayoutRect();
    BaseElementUI* Parent() const { return _parent.Get(); }
    const std::vector<BaseElementUI*>& Childs() const { return _childs; }

    void AddElement(BaseElementUI& element);
    virtual void MarkupElement() {}

    void OnAttach() override { MarkupElement(); }
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    UiRect* layoutRect = nullptr;  // on the same object, so it lives as long as this
    Handle<BaseElementUI> _parent;
    std::vector<BaseElementUI*> _childs;
};

}  // namespace cf
