/*
 * Writes the localized word and a one-based level number into the text for each index received
 * from the storage.
 */
#include "game/frontend/hud/LevelLabelUI.h"

#include <string>

#include "engine/ui/UiText.h"
#include "game/flow/GameStorage.h"

namespace cf {

LevelLabelUI::LevelLabelUI(UiText& textMesh, LocalizationString levelLocalization, const GameStorage& gameStorage)
    : _levelLocalization(std::move(levelLocalization)), _textMesh(textMesh), _gameStorage(gameStorage) {}

void LevelLabelUI::OnEnable() {
    // Later enables must not subscribe a second time.
    if (_started) return;
    _started = true;
    Start();
}

void LevelLabelUI::Start() {
    _gameStorage.LevelIndex
        .Subscribe([this](const std::int32_t& index) {
            // Widened before adding one, so index 2147483647 gives 2147483648 instead of
            // overflowing.
            _textMesh.SetText(_levelLocalization.Value() + " " + std::to_string(static_cast<std::int64_t>(index) + 1));
        })
        .AddTo(OwnerLifetime());
}

}  // namespace cf
