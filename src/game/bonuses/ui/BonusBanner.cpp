/*
 * Passes its button's presses on as the banner's own stream and plays the animation of a taken
 * bonus. The relay is set up on attaching and ends with the owner.
 */
#include "game/bonuses/ui/BonusBanner.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace cf {

BonusBanner::BonusBanner(UiText& textMesh, UiButton& button, UiRect& main, TweenRunner& tweens)
    : _textMesh(textMesh), _button(button), _main(main), _tweens(tweens) {}

void BonusBanner::OnAttach() {
    _button.OnClickAsObservable().Subscribe([this](const Unit&) { _clicked.OnNext(); }).AddTo(OwnerLifetime());
}

void BonusBanner::SetText(std::string text) { _textMesh.SetText(std::move(text)); }

// A taken bonus is gone, so its banner asks for no second video.
void BonusBanner::Push() {
    // A repeated call while the animation plays changes nothing.
    if (_push.IsActive()) return;
    _button.SetInteractable(false);
    SceneObject& main = _main.Owner();
    Sequence push = _tweens.CreateSequence();
    // Appended steps run one after the other: 0.5 s of punch, then 0.5 s of shrinking.
    push.Append(PunchScale(_tweens, main, glm::vec3(PUSH_PUNCH), PUSH_PUNCH_SECONDS, PUSH_VIBRATO, 1.0f));
    push.Append(TweenScale(_tweens, main, 0.0f, PUSH_SHRINK_SECONDS).SetEase(Ease::InCubic));
    push.SetLink(main);
    _push = push;
}

}  // namespace cf
