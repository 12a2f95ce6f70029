#pragma once

#include <memory>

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
    // The owner's life and active flag, for the many components that need no more of their
    // object: these keep a component's files free of the object's full definition.
    Lifetime& OwnerLifetime() const;
    void SetOwnerActive(bool active) const;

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
    SceneObject* _owner = nullptr;
};

}  // namespace cf
