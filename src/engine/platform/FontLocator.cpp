/*
 * Asks fontconfig for a font in up to three tries, each looser than the last: a named family that
 * covers the language, then whatever face covers it, then a generic sans face. The first two go
 * through MatchCovering, which refuses fontconfig's answer when its language set doesn't fit; the
 * last takes what comes and warns. Each matched pattern is owned by a PatternPtr, and what is
 * needed from it is copied into a FontFace before it goes.
 */
#include "engine/platform/FontLocator.h"

#include <memory>

#include <fontconfig/fontconfig.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/Log.h"

namespace cf::FontLocator {
namespace {

constexpr const char* CJK_FAMILY = "WenQuanYi Micro Hei";
constexpr const char* CJK_LANGUAGE = "zh-cn";

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// The language set still belongs to the pattern, so it is not freed here. Only FcLangDifferentLang
// is refused: a font whose language differs in territory alone still counts as covering.
bool HasLanguage(FcPattern* font, const char* language) {
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch) return false;
    return FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language)) != FcLangDifferentLang;
}

// fontconfig always answers with its closest font, so the caller checks whether it fits.
PatternPtr BestMatch(const char* family, const char* language) {
    PatternPtr pattern(FcPatternCreate());
    if (family) FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (language) {
        FcLangSet* languages = FcLangSetCreate();
        FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(language));
        FcPatternAddLangSet(pattern.get(), FC_LANG, languages);
        // The pattern holds its own copy of the set, so this one must be freed here.
        FcLangSetDestroy(languages);
    }
    // FcFontMatch expects a pattern that has had the configuration's substitutions and then the
    // defaults applied.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return PatternPtr(FcFontMatch(nullptr, pattern.get(), &result));
}

// Without a file there is no face to open, so that gives nullopt; a missing index leaves 0 and a
// missing family leaves the name empty.
std::optional<FontFace> ToFace(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    FontFace face;
    face.Path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(font, FC_INDEX, 0, &face.Index);
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch && family)
        face.Family = reinterpret_cast<const char*>(family);
    return face;
}

std::optional<FontFace> MatchCovering(const char* family, const char* language) {
    PatternPtr match = BestMatch(family, language);
    if (!match || !HasLanguage(match.get(), language)) return std::nullopt;
    return ToFace(match.get());
}

// fontconfig keeps a little of its parsed configuration for the life of the process; the leak
// checker is told so it doesn't fail every run that draws text.
bool StartFontconfig() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler keptForTheProcess;
#endif
    // FcInit does nothing when the configuration is already loaded, so FindCjkFont may be called
    // again.
    return FcInit() == FcTrue;
}

}  // namespace

std::optional<FontFace> FindCjkFont() {
    if (!StartFontconfig()) {
        Log::Error("Can't start fontconfig; text will not be drawn");
        return std::nullopt;
    }
    if (auto face = MatchCovering(CJK_FAMILY, CJK_LANGUAGE)) return face;
    if (auto face = MatchCovering(nullptr, CJK_LANGUAGE)) return face;
    PatternPtr sans = BestMatch("sans-serif", nullptr);
    if (auto face = sans ? ToFace(sans.get()) : std::nullopt) {
        Log::Warningf("No font covers Chinese; using '{}' ({}), Chinese text will show as boxes", face->Family,
                      face->Path);
        return face;
    }
    Log::Error("No font found through fontconfig; text will not be drawn");
    return std::nullopt;
}

}  // namespace cf::FontLocator
