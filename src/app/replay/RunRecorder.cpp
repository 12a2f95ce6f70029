/*
 * Gathers the run's input events, clock readings and time answers in one pending list, and writes
 * that list out in blocks. The event pump's tap, the per-frame callback and the wrapped time
 * request all feed it through Add, which stamps nothing itself: each caller gives the frame. Begin
 * must come first for anything to reach the files; until then the events wait in memory and Flush
 * leaves them there.
 */
#include "app/replay/RunRecorder.h"

#include <cerrno>
#include <cstring>

#include "app/replay/ReplayFormat.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace cf {

// The network's own request, whose answers are written down at the frame they are taken.
class RunRecorder::RecordedHttpHead final : public IAsyncHttpHead {
public:
    explicit RecordedHttpHead(RunRecorder& recorder) : _recorder(recorder) {}

    bool Start(const std::string& url, const HttpHeadOptions& options) override { return _request.Start(url, options); }
    std::optional<HttpHeadResult> TakeResult() override {
        std::optional<HttpHeadResult> answer = _request.TakeResult();
        // Noted when the game takes the answer, not when the network delivers it, since the taking
        // is what the run reacts to. Polls that find nothing add nothing.
        if (answer) _recorder.Add({.Frame = _recorder._runtime.GetTime().FrameCount(), .What = *answer});
        return answer;
    }

private:
    RunRecorder& _recorder;
    AsyncHttpHead _request;
};

RunRecorder::RunRecorder(Runtime& runtime, WallClockSample start, const std::vector<std::filesystem::path>& files)
    : _runtime(runtime), _clock(runtime.GetTime(), start) {
    for (const std::filesystem::path& path : files) {
        std::error_code ignored;
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
        if (std::FILE* file = std::fopen(path.c_str(), "wb"))
            _files.emplace_back(file);
        else
            Log::Errorf("Can't write the run's recording to {}: {}", path.string(), std::strerror(errno));
    }
    EventPump& events = runtime.GetPlatform().Events();
    // The tap and the subscriptions below capture this, so the destructor has to undo them all.
    events.SetTap([this](const InputEvent& event) { Add({.Frame = _runtime.GetTime().FrameCount(), .What = event}); });
    _subscriptions.Add(runtime.Updates().Add([this](const Time&) { EveryFrame(); }));
    // Maybe the last calm moment before the system ends the app.
    _subscriptions.Add(runtime.PausedAsObservable().Subscribe([this](const bool& paused) {
        if (paused) Flush();
    }));
}

RunRecorder::~RunRecorder() {
    _runtime.GetPlatform().Events().SetTap({});
    _subscriptions.Dispose();
    // A recorder that never began has written no header, so it gets no end block either.
    if (!_begun) return;
    Flush();
    Write(ReplayFormat::EndBlock(_runtime.GetTime().FrameCount()));
}

void RunRecorder::Begin(const ReplayHeader& header) {
    if (_begun) {
        Log::Warning("The run's recording has begun already");
        return;
    }
    _begun = true;
    Write(ReplayFormat::FileStart() + ReplayFormat::HeaderBlock(header));
}

std::unique_ptr<IAsyncHttpHead> RunRecorder::TimeRequest() { return std::make_unique<RecordedHttpHead>(*this); }

void RunRecorder::Add(ReplayEvent event) { _pending.push_back(std::move(event)); }

// The frame's first per-frame callback: the clock is read before anything of the game reads it.
void RunRecorder::EveryFrame() {
    const std::uint64_t frame = _runtime.GetTime().FrameCount();
    // Only a reading that parts from the run's clock is stored. Setting the clock and adding the
    // event go together: the replay sets its own clock from the same reading at the same frame.
    if (const WallClockSample device = RunClock::DeviceNow(); _clock.PartsFrom(device)) {
        _clock.Set(device);
        Add({.Frame = frame, .What = device});
    }
    if (frame % FLUSH_FRAMES == 0) Flush();
}

void RunRecorder::Flush() {
    if (!_begun) return;
    // An empty list is written as well, so the block still carries the frame the run has reached.
    Write(ReplayFormat::EventsBlock(_runtime.GetTime().FrameCount(), _pending));
    _pending.clear();
}

void RunRecorder::Write(const std::string& bytes) {
    for (auto& file : _files) {
        if (!file) continue;
        // The flush pushes each block out of the C library's buffer at once. A file that fails is
        // closed and its slot left null, which later writes skip while the other files go on.
        if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || std::fflush(file.get()) != 0) {
            Log::Errorf("Writing the run's recording failed ({}); it stops here", std::strerror(errno));
            file.reset();
        }
    }
}

}  // namespace cf
