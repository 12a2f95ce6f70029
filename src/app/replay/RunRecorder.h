#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/replay/ReplayRecording.h"
#include "app/replay/RunClock.h"
#include "engine/core/CompositeDisposable.h"
#include "engine/platform/HttpHead.h"

namespace cf {

class Runtime;

// Records what decides a run as it plays, to one or more files: everything that enters through
// the event pump (a person's, a script's or a bot's input alike), the wall clock's readings and
// the trusted time server's answers, each with its frame.
//
// Nothing is written inside a frame's work but a buffer: the events gathered go out as one block
// every FLUSH_FRAMES frames, when the app goes to the background and at the end. Each block is
// one write, so a run that stops unawares leaves a file readable up to its last block.
//
// Lifetime: made before the game and destroyed after it, inside the runtime's life; the clocks
// and time requests it hands out must not outlive it. Destroying it writes the end block.
class RunRecorder {
public:
    static constexpr std::uint64_t FLUSH_FRAMES = 60;

    // Taps the runtime's event pump and pins the run's wall clock to `start`. A file that can't
    // be written is logged and left out; the others are still written.
    RunRecorder(Runtime& runtime, WallClockSample start, const std::vector<std::filesystem::path>& files);
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;
    ~RunRecorder();

    // Writes the header; the events come after it. Once, before the first frame.
    void Begin(const ReplayHeader& header);

    const RunClock& Clock() const { return _clock; }
    // Asks the network for the trusted time and writes down each answer as it is taken.
    std::unique_ptr<IAsyncHttpHead> TimeRequest();

    // Writes the events gathered so far as a block.
    void Flush();

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    class RecordedHttpHead;

    void Add(ReplayEvent event);
    void Write(const std::string& bytes);
    void EveryFrame();

    Runtime& _runtime;
    RunClock _clock;
    std::vector<std::unique_ptr<std::FILE, FileCloser>> _files;
    std::vector<ReplayEvent> _pending;
    bool _begun = false;
    CompositeDisposable _subscriptions;
};

}  // namespace cf
