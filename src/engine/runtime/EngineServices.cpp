/*
 * Keeps one process-wide set of services that a scoped installer overwrites, restoring the earlier
 * set and active scene when it ends, so nested scopes must end in reverse order.
 */
#include "engine/runtime/EngineServices.h"

#include "engine/scene/Scene.h"

namespace cf {
namespace {
EngineServices& Installed() {
    static EngineServices services;
    return services;
}
}  // namespace

const EngineServices& EngineServices::Current() { return Installed(); }

ScopedEngineServices::ScopedEngineServices(const EngineServices& services) : _previous(Installed()) {
    Installed() = services;
    Scene::SetActive(services.scene);
}

ScopedEngineServices::~ScopedEngineServices() {
    Installed() = _previous;
    Scene::SetActive(_previous.scene);
}

}  // namespace cf
