#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace cf {

namespace detail {
// "cf::Vibrator" -> "Vibrator": the class name without namespaces, for the singleton's object.
std::string SingletonTypeName(const std::type_info& type);
// Logs that a singleton was asked for with no active scene, and ends the program.
[[noreturn]] void AbortWithoutScene();
// Makes a root object named `name` in `scene` and adds `singleton` to it.
Component& AddSingletonObject(Scene& scene, std::string name, std::unique_ptr<Component> singleton);
}  // namespace detail

// A scene component that exists once and is reached through Instance(). The first request
// finds a live T in the active scene or makes an object named after the type with the suffix
// "Singleton" and adds a T to it; InitSingleton() then runs once for that object. When the
// object is destroyed the next request finds or makes another.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance() {
        if (T* live = _instance.Get()) return *live;
        T* found = FindOrCreate();
        _instance = Handle<T>(found, found->OwnerLifetime());
        auto* singleton = static_cast<MonoSingleton<T>*>(found);
        if (!singleton->_initialised) {
            singleton->_initialised = true;
            singleton->InitSingleton();
        }
        return *found;
    }

    // True while an instance lives; asks without making one.
    static bool Exists() { return _instance.Get() != nullptr; }

    // Singletons are not copied with templates.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

protected:
    virtual void InitSingleton() {}

private:
    static T* FindOrCreate() {
        Scene* scene = Scene::Active();
        if (!scene) {
            detail::AbortWithoutScene();
        }
        if (T* existing = scene->FindComponent<T>(true)) return existing;
        return static_cast<T*>(
            &detail::AddSingletonObject(*scene, detail::SingletonTypeName(typeid(T)) + "Singleton", std::make_unique<T>()));
    }

    static inline Handle<T> _instance;
    bool _initialised = false;
};

}  // namespace cf
