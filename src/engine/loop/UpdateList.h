#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/core/Time.h"
#include "engine/loop/CallbackRecord.h"

namespace cf {

// The per-frame callbacks of a run (the pointer poll, the dispatcher's pass, countdowns...),
// called once per frame in registration order. Each callback lives until its Disposable is
// disposed; tie it to the lifetime of the object that added it.
//
// During a walk: a callback added while the list is walked first runs next frame; a callback
// removed before its turn in this frame is not called; a callback may remove itself.
class UpdateList {
public:
    using Callback = std::function<void(const Time&)>;

    UpdateList() = default;
    UpdateList(const UpdateList&) = delete;
    UpdateList& operator=(const UpdateList&) = delete;
    ~UpdateList();

    Disposable Add(Callback callback);

    // Calls every live callback once. Called by the frame loop; a nested call is refused.
    void Run(const Time& time);

    std::size_t Count() const;  // live callbacks

private:
    using Record = detail::CallbackRecord<Callback>;

    void DropCancelled();

    std::vector<std::shared_ptr<Record>> _records;  // in registration order
    bool _running = false;
};

}  // namespace cf
