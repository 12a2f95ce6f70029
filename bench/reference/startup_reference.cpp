// The least a start of the game must do, as a yardstick for its own start: SDL with a 540x960
// window and the software renderer, one presented frame, SDL_ttf with the CJK font found
// through fontconfig, and the audio device opened as the game opens it. tools/startup_time.sh
// times this program and the game side by side.
#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace {

// The file of the best font for Chinese text, or nothing.
FcChar8* FindCjkFontFile() {
    if (FcInit() != FcTrue) return nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    FcLangSetDestroy(languages);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* file = nullptr;
    FcChar8* copy = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) copy = FcStrCopy(file);
    if (match) FcPatternDestroy(match);
    return copy;
}

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Window* window = SDL_CreateWindow("startup reference", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540,
                                          960, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "no window or renderer: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
        return EXIT_FAILURE;
    }
    FcChar8* fontFile = FindCjkFontFile();
    TTF_Font* font = fontFile ? TTF_OpenFont(reinterpret_cast<const char*>(fontFile), 32) : nullptr;
    if (!font) std::fprintf(stderr, "no CJK font\n");
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) std::fprintf(stderr, "no audio: %s\n", Mix_GetError());

    SDL_PumpEvents();
    SDL_SetRenderDrawColor(renderer, 0x1F, 0x24, 0x33, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);

    // The process ends here; what it opened goes with it.
    return EXIT_SUCCESS;
}
