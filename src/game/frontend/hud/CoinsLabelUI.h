#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/frontend/hud/HudSettings.h"

namespace cf {

class GameStorage;
class TweenRunner;
class UiText;

// The coin counter of the heads-up display: the stored coins in decimal, with a punch of the
// number at every change. Lives on the counter's object, the number below it; starts following
// when first enabled, for as long as it lives. The punch runs on real time and is tied to the
// number. The storage and the tween runner must outlive it. Built by code; not copied with
// templates.
class CoinsLabelUI : public Component {
public:
    static constexpr int PUNCH_VIBRATO = 3;
    static constexpr float PUNCH_ELASTICITY = 1.0f;

    CoinsLabelUI(UiText& textMesh, const GameStorage& gameStorage, const CoinsLabelSettings& settings,
                 TweenRunner& tweens);

    UiText& Text() const { return _textMesh; }

    void OnEnable() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Start();
    void Show(int coins);

    UiText& _textMesh;
    const GameStorage& _gameStorage;
    float _punchScale;
    float _punchDuration;  // seconds
    TweenRunner& _tweens;
    TweenHandle _textTween;
    bool _started = false;
};

}  // namespace cf
