/*
 * Keeps the element links in step with the scene objects: AddElement moves the object first and
 * changes the links only when that worked.
 */
#include "framework/ui/BaseElementUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace cf {

UiRect& BaseElementUI::LayoutRect() {
    if (!layoutRect) layoutRect = &UiRect::On(Owner());
    return *layoutRect;
}

void BaseElementUI::AddElement(BaseElementUI& element) {
    if (element.Parent() == this) return;
    element.LayoutRect().SetParent(&Owner());
    // The object's real parent decides. On a refused move both the old link and the old list stay
    // as they were.
    if (element.Owner().Parent() != &Owner()) {
        Log::Errorf("AddElement: '{}' could not be put under '{}'", element.Owner().Name(), Owner().Name());
        return;
    }
    // Must come before _parent is overwritten, since the previous parent is read from it.
    if (BaseElementUI* previous = element.Parent()) std::erase(previous->_childs, &element);
    element._parent = Handle<BaseElementUI>(this, OwnerLifetime());
    _childs.push_back(&element);
}

void BaseElementUI::OnDestroy() {
    // Children are torn down first, so a parent being destroyed still holds its list here.
    if (BaseElementUI* parent = Parent()) std::erase(parent->_childs, this);
}

}  // namespace cf
