#pragma once

namespace cf {

// SIGINT and SIGTERM as a request to stop, for runs without a window. SDL turns the signals into
// a quit event only while it is started, and a headless run of many battles starts and stops it
// for each, so one signal could end one battle and the run play on. Once installed, a signal is
// remembered for the whole process: every Runtime quits at its next frame and the loops over
// levels stop, so the game is saved as at a normal quit.
class StopSignal {
public:
    StopSignal() = delete;

    // Installs the handlers; SDL, started later, leaves them in place.
    static void Install();
    // The signal received since Install() (SIGINT or SIGTERM), or 0.
    static int Received();
    // Forgets a received signal (tests).
    static void Clear();
};

}  // namespace cf
