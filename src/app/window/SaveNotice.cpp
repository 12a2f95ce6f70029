/*
 * Draws a band with a centred line of text across the top of the screen when the store's state
 * calls for one. Draw asks the store for its state on each call, looks the text up again when the
 * state has changed, and otherwise reuses the line it kept.
 */
#include "app/window/SaveNotice.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Renderer.h"
#include "engine/platform/TextRenderer.h"

namespace cf {

SaveNotice::SaveNotice(const PrefsStore& prefs, Texts texts, Color band, Color ink)
    : _prefs(prefs), _texts(std::move(texts)), _bandColor(band), _ink(ink) {}

std::string SaveNotice::KeyFor(PrefsStore::SaveState state) {
    switch (state) {
        case PrefsStore::SaveState::OtherCopy: return "save_other_copy";
        case PrefsStore::SaveState::Unavailable: return "save_unavailable";
        case PrefsStore::SaveState::Retrying: return "save_retrying";
        case PrefsStore::SaveState::Saving:
        case PrefsStore::SaveState::MemoryOnly: break;
    }
    return {};
}

void SaveNotice::Draw(Renderer& renderer, TextRenderer* text, glm::ivec2 screen) {
    const PrefsStore::SaveState state = _prefs.State();
    if (state != _shown) {
        _shown = state;
        const std::string key = KeyFor(state);
        _line = key.empty() ? std::string() : _texts(key);
    }
    if (_line.empty() || !text) return;
    // Sized to the window's width, as the rest of the interface is (540 px wide: 16 px text).
    const float scale = static_cast<float>(std::max(screen.x, 1)) / 540.0f;
    TextStyle style;
    // At 1080 px the scale is 2, which gives 32 px text wrapped at 1048 px; at 270 px the computed
    // 8 px is raised to 10.
    style.Size = std::max(10, static_cast<int>(16.0f * scale));
    style.WrapWidth = std::max(1, screen.x - static_cast<int>(16.0f * scale));
    style.Align = TextAlign::Center;
    style.Fill = _ink;
    // Measured before the band is drawn, so that the band's height follows the wrapped text.
    const glm::ivec2 size = text->Measure(_line, style);
    const float padding = 4.0f * scale;
    renderer.Shapes().FillRoundedRect({0.0f, 0.0f}, {static_cast<float>(screen.x), static_cast<float>(size.y) + 2.0f * padding}, 0.0f,
                          _bandColor);
    text->Draw(_line, style, {static_cast<float>(screen.x) * 0.5f, padding}, {0.5f, 0.0f});
}

}  // namespace cf
