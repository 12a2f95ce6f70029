#pragma once

namespace cf {

class EventPump;
class Haptics;
class Mixer;
class Random;
class Scene;
class Scheduler;
class Time;
class TweenRunner;
class UpdateList;

// The running engine's services, for the few framework pieces that the game reaches
// statically (the lazily created singletons, the camera access point). Everything else is
// handed its references. A member is null when the run has no such service (headless runs have
// no mixer device, tests may leave most of it empty).
struct EngineServices {
    Time* time = nullptr;
    Random* random = nullptr;
    UpdateList* updates = nullptr;
    Scheduler* scheduler = nullptr;
    TweenRunner* tweens = nullptr;
    Scene* scene = nullptr;
    EventPump* events = nullptr;
    Mixer* mixer = nullptr;
    Haptics* haptics = nullptr;

    // The current set; all null until a runtime (or a test) installs one.
    static const EngineServices& Current();
};

// Installs a set of services for as long as it lives and puts the previous set back after, so
// runtimes and test fixtures can nest.
class ScopedEngineServices {
public:
    explicit ScopedEngineServices(const EngineServices& services);
    ScopedEngineServices(const ScopedEngineServices&) = delete;
    ScopedEngineServices& operator=(const ScopedEngineServices&) = delete;
    ~ScopedEngineServices();

private:
    EngineServices _previous;
};

}  // namespace cf
