#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/replay/ReplayRecording.h"
#include "app/replay/RunClock.h"
#include "engine/core/Disposable.h"
#include "engine/platform/HttpHead.h"

namespace cf {

class Runtime;

// Plays a recording back into a runtime: the event pump takes the recorded events of each frame
// instead of the outside world's (no bot or script is needed, nor allowed to add any), the run's
// wall clock takes the recorded readings, and the trusted time's requests get the recorded
// answers, each at the frame it came in the recording.
//
// Lifetime: made before the game and destroyed after it, inside the runtime's life; the clocks
// and time requests it hands out must not outlive it.
class RunReplayer {
public:
    RunReplayer(Runtime& runtime, ReplayRecording recording);
    RunReplayer(const RunReplayer&) = delete;
    RunReplayer& operator=(const RunReplayer&) = delete;
    ~RunReplayer();

    const ReplayHeader& Header() const { return _header; }
    // The frame the recorded run ended on: the replay stops there.
    std::uint64_t LastFrame() const { return _lastFrame; }

    const RunClock& Clock() const { return _clock; }
    std::unique_ptr<IAsyncHttpHead> TimeRequest();

private:
    class ReplayedHttpHead;
    template <class T>
    struct Queue {
        std::vector<std::pair<std::uint64_t, T>> items;
        std::size_t next = 0;
        // The next item due by `frame`, or null.
        const T* Due(std::uint64_t frame) const {
            return next < items.size() && items[next].first <= frame ? &items[next].second : nullptr;
        }
    };

    Runtime& _runtime;
    ReplayHeader _header;
    std::uint64_t _lastFrame;
    RunClock _clock;
    Queue<InputEvent> _inputs;
    Queue<WallClockSample> _readings;
    Queue<HttpHeadResult> _answers;
    Disposable _everyFrame;
};

}  // namespace cf
