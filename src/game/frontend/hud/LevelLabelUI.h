#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/frontend/localization/LocalizationString.h"

namespace cf {

class GameStorage;
class UiText;

// The level number of the heads-up display: the localized word for "level", a space and the
// stored level index plus one ("Level 5" for index 4), following the index. Lives on the label's
// object; starts following when the object is first enabled, for as long as it lives. The
// storage must outlive it. Built by code; not copied with templates.
class LevelLabelUI : public Component {
public:
    LevelLabelUI(UiText& textMesh, LocalizationString levelLocalization, const GameStorage& gameStorage);

    void OnEnable() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Start();

    LocalizationString _levelLocalization;
    UiText& _textMesh;
    const GameStorage& _gameStorage;
    bool _started = false;
};

}  // namespace cf
