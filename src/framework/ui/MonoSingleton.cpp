/*
 * Holds the parts of the singleton template that do not depend on its type: ending the run without
 * a scene, making the object and naming it.
 */
#include "framework/ui/MonoSingleton.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace cf::detail {

void AbortWithoutScene() {
    Log::Error("A singleton was asked for with no active scene");
    std::abort();
}

Component& AddSingletonObject(Scene& scene, std::string name, std::unique_ptr<Component> singleton) {
    return scene.CreateObject(std::move(name)).AttachComponent(std::move(singleton));
}

std::string SingletonTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns malloc memory, so it is released with free. If it fails, the raw type
    // name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace cf::detail
