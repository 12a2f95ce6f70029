#pragma once

#include <memory>

#include "engine/loop/RoutineRecord.h"

namespace cf {

// A non-owning view of a started routine, for owners that keep "the running routine, or
// nothing" next to the lifetime that owns it. Copyable; empty by default. Resolves to "not
// running" once the routine has ended, been stopped or its scheduler is gone.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRecord> record) : _record(std::move(record)) {}

    bool IsRunning() const {
        auto record = _record.lock();
        return record && !record->IsOver();
    }

    // Stops the routine (see Scheduler::Start); does nothing when it is not running.
    void Stop() {
        if (auto record = _record.lock()) record->Stop();
    }

private:
    std::weak_ptr<detail::RoutineRecord> _record;
};

}  // namespace cf
