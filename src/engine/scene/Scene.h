#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"

namespace cf {

class SceneObject;

// Owns the root objects of one scene and, through them, every object in it. Destruction is
// deferred: SceneObject::Destroy() marks, FlushDestroyed() (once per frame, after the tweens)
// tears down. Destroying the Scene tears down everything it holds, kept objects included.
//
// A second Scene can serve as a library of templates that are never active and only copied
// with Instantiate() into the live scene.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // A new, active object at the origin under `parent` (nullptr: a new root). A parent from
    // another scene or one being torn down is refused with an error; the object becomes a root.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

    // A deep copy of `templ` and its subtree (names, active flags, local transforms, cloned
    // components) under `parent`. The template may live in another scene. Components get
    // OnAttach once the whole copy exists, then OnEnable where active.
    SceneObject& Instantiate(const SceneObject& templ, SceneObject* parent = nullptr);

    // The first live (not destroyed) object with that name, depth first from the roots;
    // inactive objects count only with `includeInactive`.
    SceneObject* Find(std::string_view name, bool includeInactive = false) const;

    // The first component of type T on a live object, depth first; for lazily found services.
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        Component* found = FindComponentWhere(
            includeInactive, [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
        return dynamic_cast<T*>(found);
    }
    // The first component that `matches`, searched as FindComponent searches.
    Component* FindComponentWhere(bool includeInactive, bool (*matches)(const Component&)) const;

    // Tears down every object marked with Destroy(), in marking order. Objects marked by an
    // OnDestroy during the flush go in the same flush; a nested call does nothing.
    void FlushDestroyed();

    // Destroys every root not kept with DontDestroyOnLoad(), at once (a level change).
    void UnloadAll();

    std::size_t RootCount() const { return _roots.size(); }
    SceneObject& GetRoot(std::size_t index) const { return *_roots.at(index); }

    // The scene that lazily found services look in; nullptr when none is set. Only the
    // framework's singletons rely on it; everything else is handed its Scene.
    static Scene* Active();
    static void SetActive(Scene* scene);

private:
    friend class SceneObject;

    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent, bool notify = true);
    std::unique_ptr<SceneObject> Release(SceneObject& object);
    std::unique_ptr<SceneObject> Copy(const SceneObject& templ, std::vector<SceneObject*>& made);
    SceneObject* CheckedParent(SceneObject* parent, std::string_view what) const;
    void MarkForDestroy(SceneObject& object);
    void DestroyNow(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::vector<Handle<SceneObject>> _pendingDestroy;
    bool _flushing = false;
};

}  // namespace cf
