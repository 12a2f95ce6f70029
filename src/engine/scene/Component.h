#pragma once

#include <memory>
#include <string>

#include <glm/fwd.hpp>

namespace cf {

class Lifetime;
class SceneObject;

// A piece of behaviour or data attached to a SceneObject, owned by it and destroyed with it.
// Notifications, in the order they come:
//   OnAttach   once the component is on its object (for a template copy: once the whole copy
//              is built, so siblings and children can be looked up)
//   OnEnable   whenever the object becomes active in the hierarchy (also right after OnAttach
//              when it already is)
//   OnDisable  whenever it stops being active in the hierarchy (also before OnDestroy)
//   OnDestroy  when the object is really destroyed, before its Lifetime ends
class Component {
public:
    Component() = default;
    virtual ~Component() = default;

    // The object this component is on; valid from OnAttach until the component is gone.
    SceneObject& Owner() const { return *_owner; }
    // The owner's life, name, active flag, place, scale and components, for the many components
    // that need no more of their object: these keep a component's files free of the object's
    // full definition.
    Lifetime& OwnerLifetime() const;
    const std::string& OwnerName() const;
    void SetOwnerActive(bool active) const;
    // The owner's own flag, whatever its parents' (SceneObject::ActiveSelf).
    bool OwnerActiveSelf() const;
    // Marks the owner, and with it this component, for destruction (SceneObject::Destroy).
    void DestroyOwner() const;
    // The owner's world position.
    glm::vec3 OwnerPosition() const;
    // The same local scale on every axis, as a window or button before it scales in or out.
    void SetOwnerLocalScale(float scale) const;
    // The first component of type T on the owner (this one included), or nullptr.
    template <class T>
    T* OwnerComponent() const {
        const auto isT = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        return dynamic_cast<T*>(FindOwnerComponent(isT));
    }

    virtual void OnAttach() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A copy for an instantiated template, not yet attached. A component that cannot be
    // copied returns nullptr and says so in its header; the copy then lacks it.
    virtual std::unique_ptr<Component> Clone() const = 0;

protected:
    // A copy starts unattached; the new object attaches it.
    Component(const Component&) {}
    Component& operator=(const Component&) { return *this; }

private:
    friend class SceneObject;

    Component* FindOwnerComponent(bool (*matches)(const Component&)) const;

    SceneObject* _owner = nullptr;
};

}  // namespace cf
