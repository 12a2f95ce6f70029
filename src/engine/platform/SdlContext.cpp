/*
 * Starts the SDL subsystems the options ask for, then SDL_ttf, and notes in a Started record which
 * of them came up. The destructor passes that record to Shut, so a context quits only what it
 * started. A count shared by the live contexts tells the last one to go that SDL itself can be
 * shut down.
 */
#include "engine/platform/SdlContext.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace cf {
namespace {

int g_liveContexts = 0;  // SDL_Quit goes with the last

enum class Need { Required, Wanted, Optional };

// The need only sets how loudly a failure is logged; whether to go on without the subsystem is up
// to the caller, who gets false.
bool StartSubsystem(Uint32 flag, const char* what, Need need) {
    if (SDL_InitSubSystem(flag) == 0) return true;
    switch (need) {
    case Need::Required: Log::Errorf("Can't start SDL {}: {}", what, SDL_GetError()); break;
    case Need::Wanted: Log::Warningf("SDL {} is not available: {}", what, SDL_GetError()); break;
    case Need::Optional: Log::Infof("SDL {} is not available: {}", what, SDL_GetError()); break;
    }
    return false;
}

}  // namespace

std::unique_ptr<SdlContext> SdlContext::Create(const SdlContextOptions& options) {
    // The phone's back key comes to the game as the key "AC Back" instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    Started started;
    started.events = StartSubsystem(SDL_INIT_EVENTS | SDL_INIT_TIMER, "events", Need::Required);
    if (!started.events) return nullptr;
    if (options.Video) {
        started.video = StartSubsystem(SDL_INIT_VIDEO, "video", Need::Required);
        if (!started.video) {
            // No context exists yet whose destructor could do this, so the events started above
            // are given back here.
            Shut(started);
            return nullptr;
        }
    }
    if (options.Audio) started.audio = StartSubsystem(SDL_INIT_AUDIO, "audio", Need::Wanted);
    if (options.Haptics) started.haptics = StartSubsystem(SDL_INIT_HAPTIC, "haptics", Need::Optional);
    if (options.GameControllers)
        started.controllers = StartSubsystem(SDL_INIT_GAMECONTROLLER, "game controllers", Need::Optional);

    started.text = TTF_Init() == 0;
    if (!started.text) Log::Warningf("SDL_ttf is not available, text will not be drawn: {}", TTF_GetError());

    // Counted after the last return that can fail, so a failed Create leaves the count as it was.
    ++g_liveContexts;
    return std::unique_ptr<SdlContext>(new SdlContext(started));
}

SdlContext::~SdlContext() {
    Started shut = _flags;
    // Shut sees audio as never started and so leaves the device open.
    shut.audio = shut.audio && !_audioLeftToExit;
    Shut(shut);
    if (--g_liveContexts == 0) {
        // SDL_Quit would shut the audio down after all; everything else is shut already.
        if (!_audioLeftToExit) SDL_Quit();
    }
}

// Runs in the reverse order of Create. SDL counts the starts of each subsystem, so an overlapping
// context keeps its own running.
void SdlContext::Shut(const Started& started) {
    if (started.text) TTF_Quit();
    if (started.controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (started.haptics) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    if (started.audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (started.video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (started.events) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

}  // namespace cf
