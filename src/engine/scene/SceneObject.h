#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"

namespace cf {

class Scene;

// A node of a scene's tree: a name, an active flag, a transform relative to its parent, and
// components. A parent owns its children; root objects are owned by their Scene. Objects are
// made only by Scene::CreateObject and Scene::Instantiate.
//
// Lifetime contract: Destroy() only marks the object (and with it its subtree); it stays
// usable until the scene's next FlushDestroyed(), which tears the subtree down children
// first: each object's components get OnDisable (if active) and OnDestroy, then its
// Lifetime ends, then the memory goes. Handle<SceneObject>(obj, obj->GetLifetime()) resolves
// to nullptr from then on; anything tied to the lifetime (subscriptions, routines, tweens) has
// stopped by then.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& GetScene() const { return *_scene; }

    // Active flags. An object is active in the hierarchy when it and all its ancestors are
    // active; components hear OnEnable/OnDisable when that changes.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& GetChild(std::size_t index) const { return *_children.at(index); }
    // True when this is `other` or lies below it.
    bool IsChildOf(const SceneObject& other) const;
    // Moves the object under `parent` (nullptr: a root of its scene), as its last child. With
    // keepWorldTransform the world position, rotation and (as far as possible) scale stay;
    // otherwise the local values stay. Refused with an error for a parent in another scene,
    // inside this object's own subtree, or destroyed, and for a destroyed object.
    void SetParent(SceneObject* parent, bool keepWorldTransform = true);

    // Local transform: relative to the parent (to the world for a root).
    const glm::vec3& LocalPosition() const { return _localPosition; }
    const glm::quat& LocalRotation() const { return _localRotation; }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);

    // World transform. Setting the world position under a parent whose matrix cannot be
    // inverted (a zero scale) leaves the local position as it is.
    glm::vec3 Position() const { return glm::vec3(LocalToWorld()[3]); }
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    // The world scale as seen along the object's own axes; exact unless a rotated parent is
    // scaled non-uniformly (then the world matrix has shear that no scale expresses).
    glm::vec3 LossyScale() const;

    // Cached; recomputed after this object or an ancestor moved.
    const glm::mat4& LocalToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    Lifetime& GetLifetime() { return _lifetime; }
    // For a pool that keeps the object for another use: everything tied to the object's life so
    // far (subscriptions, routines, timers, tweens, handles) ends as at its destruction, and a
    // new life begins. The object, its components and its children stay; its children's lives
    // go on.
    void RenewLifetime() { _lifetime.Renew(); }
    const Lifetime& GetLifetime() const { return _lifetime; }

    // Marks the object for destruction at the scene's next FlushDestroyed(). Idempotent.
    void Destroy();
    // True from Destroy() on, for the object and everything below it.
    bool IsDestroyed() const;

    // Keeps the object through Scene::UnloadAll() (a level change or scene load). Only roots
    // are kept, so a child is first made a root, keeping its world transform.
    void DontDestroyOnLoad();
    bool IsKeptOnLoad() const { return _keptOnLoad; }

    // Adds a component built from `args`; it gets OnAttach (and OnEnable when the object is
    // active) before this returns.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from cf::Component");
        return static_cast<T&>(AttachComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    // The same for a component (not null) built by code that does not know its type.
    Component& AttachComponent(std::unique_ptr<Component> component);

    // The first component of type T on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // The first component on this object that `matches`, for code that cannot see T's lookup.
    Component* FindComponentWhere(bool (*matches)(const Component&)) const;

    // The first T on this object or below it, depth first; inactive objects are skipped
    // unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : _children) {
            if (T* found = child->template GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

private:
    friend class Scene;

    SceneObject(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component, bool notify);
    void CopyStateFrom(const SceneObject& other);
    void NotifyAttached();
    void NotifyEnabled();
    void RefreshActiveInHierarchy();
    void ComputeActiveInHierarchy();
    void TearDown();
    void MarkWorldDirty();
    glm::mat4 LocalMatrix() const;
    bool CanHoldChildren() const;

    // The transform, read and written by tweens every frame, comes first.
    SceneObject* _parent = nullptr;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    // A dirty object's descendants are dirty too, so marking can stop at a dirty node.
    mutable bool _worldDirty = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyMarked = false;
    bool _tearingDown = false;  // inside FlushDestroyed's teardown of its subtree
    bool _keptOnLoad = false;
    mutable glm::mat4 _localToWorld{1.0f};
    std::vector<std::unique_ptr<SceneObject>> _children;

    std::string _name;
    Scene* _scene;
    std::vector<std::unique_ptr<Component>> _components;

    // Last member: ends (disposing what is tied to it) before the rest of the object goes.
    Lifetime _lifetime;
};

}  // namespace cf
