/*
 * The handler only stores the signal's number in a process-wide flag, which ordinary code polls
 * and resets.
 */
#include "engine/platform/StopSignal.h"

#include <csignal>

namespace cf {
namespace {

// This type lets the handler write while interrupting a read.
volatile std::sig_atomic_t g_received = 0;

void RememberSignal(int number) { g_received = number; }

}  // namespace

void StopSignal::Install() {
    struct sigaction action {};
    action.sa_handler = &RememberSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignal::Received() { return g_received; }

void StopSignal::Clear() { g_received = 0; }

}  // namespace cf
