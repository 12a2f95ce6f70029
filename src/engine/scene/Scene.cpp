/*
 * Builds, searches and dismantles the object tree of a scene. New and copied trees enter an owning
 * list, the roots or a parent's children, through Adopt and leave it through Release, which hands
 * ownership back. Destruction takes two steps: marks collect in a queue of handles, then a flush
 * tears each object down and frees its subtree. One pointer shared by the whole process names the
 * active scene; it owns nothing.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace cf {

namespace {

Scene* activeScene = nullptr;

SceneObject* FindIn(SceneObject& object, std::string_view name, bool includeInactive) {
    if (object.IsDestroyed()) return nullptr;
    // Activity is inherited, so an inactive object's whole subtree can be skipped.
    if (!includeInactive && !object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* found = FindIn(object.GetChild(i), name, includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene() = default;

Scene::~Scene() {
    if (activeScene == this) activeScene = nullptr;
    // Marks made by OnDestroy handlers now have no later flush to wait for.
    _flushing = true;
    while (!_roots.empty()) DestroyNow(*_roots.front());
}

Scene* Scene::Active() { return activeScene; }

void Scene::SetActive(Scene* scene) { activeScene = scene; }

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    // Runs before the name is moved away, because a refusal logs it.
    SceneObject* checked = CheckedParent(parent, name);
    return Adopt(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))), checked);
}

SceneObject& Scene::Instantiate(const SceneObject& templ, SceneObject* parent) {
    SceneObject* checked = CheckedParent(parent, templ.Name());
    // Built apart from the tree, so copying a template into its own subtree cannot recurse
    // into the copy, and no component hears anything before the copy is whole.
    std::vector<SceneObject*> made;
    std::unique_ptr<SceneObject> copy = Copy(templ, made);
    SceneObject& placed = Adopt(std::move(copy), checked, false);
    // `made` lists parents before their children. OnAttach reaches the whole copy before the first
    // OnEnable is sent.
    for (SceneObject* object : made) object->NotifyAttached();
    for (SceneObject* object : made) object->NotifyEnabled();
    return placed;
}

std::unique_ptr<SceneObject> Scene::Copy(const SceneObject& templ, std::vector<SceneObject*>& made) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, templ.Name()));
    object->CopyStateFrom(templ);
    made.push_back(object.get());
    for (const auto& component : templ._components) {
        if (auto clone = component->Clone()) object->Attach(std::move(clone), false);
    }
    for (const auto& child : templ._children) {
        std::unique_ptr<SceneObject> childCopy = Copy(*child, made);
        // Linked without Adopt: the active flags are worked out once, when Adopt takes the top of
        // the copy.
        childCopy->_parent = object.get();
        object->_children.push_back(std::move(childCopy));
    }
    return object;
}

SceneObject* Scene::CheckedParent(SceneObject* parent, std::string_view what) const {
    if (parent == nullptr) return nullptr;
    if (parent->_scene != this) {
        Log::Errorf("Scene: parent '{}' of '{}' is in another scene; '{}' becomes a root", parent->Name(), what, what);
        return nullptr;
    }
    if (!parent->CanHoldChildren()) {
        Log::Errorf("Scene: parent '{}' of '{}' is being destroyed; '{}' becomes a root", parent->Name(), what, what);
        return nullptr;
    }
    return parent;
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent, bool notify) {
    SceneObject& adopted = *object;
    adopted._parent = parent;
    if (parent == nullptr) {
        _roots.push_back(std::move(object));
    } else {
        parent->_children.push_back(std::move(object));
    }
    adopted.MarkWorldDirty();
    // The object is already in its list and linked to its parent, so callbacks fired here can look
    // it up. Instantiate passes false and sends its own later.
    if (notify) {
        adopted.RefreshActiveInHierarchy();
    } else {
        adopted.ComputeActiveInHierarchy();
    }
    return adopted;
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    auto& siblings = object._parent == nullptr ? _roots : object._parent->_children;
    // The object must be in the list its parent pointer selects; the search result is used as it
    // is.
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& item) { return item.get() == &object; });
    std::unique_ptr<SceneObject> released = std::move(*it);
    siblings.erase(it);
    object._parent = nullptr;
    return released;
}

SceneObject* Scene::Find(std::string_view name, bool includeInactive) const {
    for (const auto& root : _roots) {
        if (SceneObject* found = FindIn(*root, name, includeInactive)) return found;
    }
    return nullptr;
}

Component* Scene::FindComponentWhere(bool includeInactive, bool (*matches)(const Component&)) const {
    // Depth first, the object's own components before its children's, as GetComponentInChildren.
    const auto search = [&](const auto& self, const SceneObject& object) -> Component* {
        if (!includeInactive && !object.ActiveInHierarchy()) return nullptr;
        for (const auto& component : object._components)
            if (matches(*component)) return component.get();
        for (const auto& child : object._children)
            if (Component* found = self(self, *child)) return found;
        return nullptr;
    };
    for (const auto& root : _roots) {
        if (root->IsDestroyed()) continue;
        if (Component* found = search(search, *root)) return found;
    }
    return nullptr;
}

// The handle pairs the pointer with the object's lifetime, which TearDown ends. If a parent and
// then its child are marked, destroying the parent takes the child along and the child's entry is
// skipped.
void Scene::MarkForDestroy(SceneObject& object) { _pendingDestroy.emplace_back(&object, object.GetLifetime()); }

void Scene::FlushDestroyed() {
    if (_flushing) return;
    _flushing = true;
    std::vector<Handle<SceneObject>> batch;
    while (!_pendingDestroy.empty()) {
        // Swapping leaves the queue empty, so marks made by OnDestroy handlers collect there for
        // the next round without disturbing the loop over this batch.
        batch.swap(_pendingDestroy);
        // An entry is empty when its object already went with a destroyed ancestor.
        for (const auto& marked : batch) {
            if (SceneObject* object = marked.Get()) DestroyNow(*object);
        }
        // Without this the next swap would put the spent handles back in the queue and the loop
        // would never end.
        batch.clear();
    }
    _flushing = false;
}

void Scene::UnloadAll() {
    for (const auto& root : _roots) {
        // Destroy only marks, so the root list doesn't change during this loop.
        if (!root->IsKeptOnLoad()) root->Destroy();
    }
    FlushDestroyed();
}

void Scene::DestroyNow(SceneObject& object) {
    // Teardown comes first, while the object still hangs in the tree and its handlers can reach
    // its parent.
    object.TearDown();
    // Dropping the released subtree frees it; every lifetime in it has ended already.
    Release(object);
}

}  // namespace cf
