#pragma once

#include <functional>
#include <string>

#include "engine/platform/Color.h"
#include <glm/vec2.hpp>
#include "engine/prefs/PrefsStore.h"

namespace cf {

class Renderer;
class TextRenderer;

// One line at the top of the window while the player's progress is not being saved: another
// copy of the game has the save, the save can't be written, or writes are failing and are
// tried again. Nothing shows while saving works (or when the run has no file by design).
//
// Lifetime: the store outlives it.
class SaveNotice {
public:
    // The text of a language key in the run's language.
    using Texts = std::function<std::string(const std::string& key)>;

    // `band` behind the line, `ink` for its text.
    SaveNotice(const PrefsStore& prefs, Texts texts, Color band, Color ink);

    // The language key of the notice now; empty when there is none.
    static std::string KeyFor(PrefsStore::SaveState state);

    void Draw(Renderer& renderer, TextRenderer* text, glm::ivec2 screen);

private:
    const PrefsStore& _prefs;
    Texts _texts;
    Color _bandColor;
    Color _ink;
    PrefsStore::SaveState _shown = PrefsStore::SaveState::Saving;
    std::string _line;
};

}  // namespace cf
