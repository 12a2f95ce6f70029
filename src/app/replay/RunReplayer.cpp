/*
 * Splits a recording into three queues, for input, clock readings and time answers, and hands out
 * each item once the runtime's frame count reaches the item's frame. The event pump's source, the
 * per-frame callback and the time requests each drain their own queue. Items leave in recorded
 * order by advancing the queue's index, so nothing is erased during the run.
 */
#include "app/replay/RunReplayer.h"

#include "engine/runtime/Runtime.h"

namespace cf {

// Gives the recorded answers in their order, each once its frame has come.
class RunReplayer::ReplayedHttpHead final : public IAsyncHttpHead {
public:
    explicit ReplayedHttpHead(RunReplayer& replayer) : _replayer(replayer) {}

    bool Start(const std::string&, const HttpHeadOptions&) override {
        // One request at a time: a second start is refused until the answer has been taken.
        if (_running) return false;
        _running = true;
        return true;
    }
    std::optional<HttpHeadResult> TakeResult() override {
        Queue<HttpHeadResult>& answers = _replayer._answers;
        // An answer is looked for only while a request runs. One recorded at frame 120 is withheld
        // at 119 but still given at 125 if the game asks late.
        const HttpHeadResult* due = _running ? answers.Due(_replayer._runtime.GetTime().FrameCount()) : nullptr;
        if (!due) return std::nullopt;
        _running = false;
        ++answers.next;
        return *due;
    }

private:
    RunReplayer& _replayer;
    bool _running = false;
};

// The clock reads its start from _header, which is declared before it and so is already filled.
RunReplayer::RunReplayer(Runtime& runtime, ReplayRecording recording)
    : _runtime(runtime),
      _header(std::move(recording.Header)),
      _lastFrame(recording.LastFrame),
      _clock(runtime.GetTime(), _header.StartClock) {
    // Each queue keeps the recording's order. Due looks only at the next item, so an item with a
    // later frame holds back those behind it.
    for (ReplayEvent& event : recording.Events) {
        if (auto* input = std::get_if<InputEvent>(&event.What))
            _inputs.items.emplace_back(event.Frame, std::move(*input));
        else if (auto* reading = std::get_if<WallClockSample>(&event.What))
            _readings.items.emplace_back(event.Frame, *reading);
        else if (auto* answer = std::get_if<HttpHeadResult>(&event.What))
            _answers.items.emplace_back(event.Frame, std::move(*answer));
    }
    EventPump& events = runtime.GetPlatform().Events();
    events.OverrideTouchScreen(_header.TouchScreen);
    events.SetSource([this](std::vector<InputEvent>& frameEvents) {
        const std::uint64_t frame = _runtime.GetTime().FrameCount();
        // Takes every event due by this frame, not just one, and leaves the rest queued.
        for (const InputEvent* event; (event = _inputs.Due(frame)); ++_inputs.next) frameEvents.push_back(*event);
    });
    // The frame's first per-frame callback, where the recorder read the clock.
    _everyFrame = runtime.Updates().Add([this](const Time& time) {
        for (const WallClockSample* reading; (reading = _readings.Due(time.FrameCount())); ++_readings.next)
            _clock.Set(*reading);
    });
}

RunReplayer::~RunReplayer() {
    // The callback and the source capture this, so both are taken away before the queues go.
    _everyFrame.Dispose();
    EventPump& events = _runtime.GetPlatform().Events();
    events.SetSource({});
    events.OverrideTouchScreen(std::nullopt);
}

std::unique_ptr<IAsyncHttpHead> RunReplayer::TimeRequest() { return std::make_unique<ReplayedHttpHead>(*this); }

}  // namespace cf
