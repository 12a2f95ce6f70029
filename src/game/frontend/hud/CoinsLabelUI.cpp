/*
 * Keeps the coin number in step with the stored amount through a subscription made once and tied
 * to the owner's lifetime; each value received rewrites the text and restarts the punch.
 */
#include "game/frontend/hud/CoinsLabelUI.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiText.h"
#include "game/flow/GameStorage.h"

namespace cf {

CoinsLabelUI::CoinsLabelUI(UiText& textMesh, const GameStorage& gameStorage, const CoinsLabelSettings& settings,
                           TweenRunner& tweens)
    : _textMesh(textMesh),
      _gameStorage(gameStorage),
      _punchScale(settings.PunchScale),
      _punchDuration(settings.PunchDuration),
      _tweens(tweens) {}

void CoinsLabelUI::OnEnable() {
    // Enabling again must not subscribe twice, or each change would be shown twice.
    if (_started) return;
    _started = true;
    Start();
}

void CoinsLabelUI::Start() {
    _gameStorage.Coins.Subscribe([this](const std::int32_t& coins) { Show(coins); }).AddTo(OwnerLifetime());
}

void CoinsLabelUI::Show(int coins) {
    _textMesh.SetText(std::to_string(coins));
    // A punch cut short leaves the number at some in-between size, so the scale is reset before
    // the next begins.
    _textTween.Kill();
    SceneObject& number = _textMesh.Owner();
    number.SetLocalScale(glm::vec3(1.0f));
    _textTween = PunchScale(_tweens, number, glm::vec3(_punchScale), _punchDuration, PUNCH_VIBRATO, PUNCH_ELASTICITY)
                     .SetClock(Clock::Unscaled);
}

}  // namespace cf
