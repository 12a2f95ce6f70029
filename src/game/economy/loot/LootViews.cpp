/*
 * Plays a loot's opening as one sequence linked to its object, with each step placed at an
 * absolute time so that jumps, shakes and scaling can overlap. The payment callback is moved into
 * that sequence as a step of its own, so it depends on the timeline reaching its moment.
 */
#include "game/economy/loot/LootViews.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenRunner.h"
#include "game/map/presentation/LootFigure.h"

namespace cf {

namespace {

// A timeline on the object: it ends, callbacks and all, when the object goes.
Sequence OpeningOf(TweenRunner& tweens, SceneObject& object) {
    Sequence opening = tweens.CreateSequence();
    opening.SetLink(object);
    return opening;
}

TweenHandle ShrinkAway(TweenRunner& tweens, SceneObject& object, float seconds) {
    return TweenScale(tweens, object, 0.0f, seconds).SetEase(Ease::InCubic);
}

}  // namespace

void ChestLootView::Activation(std::function<void()> activationCallback) {
    if (_animator) _animator->Open = true;
    SceneObject& object = Owner();
    // Read before any tween runs and given to the jump as its target, so the hop lands where it
    // began.
    const glm::vec3 rest = object.LocalPosition();
    Sequence opening = OpeningOf(_tweens, object);
    opening.Insert(0.0f, LocalJump(_tweens, object, rest, _look.JumpPower, 1, JUMP_SECONDS));
    opening.Insert(0.0f, ShakeRotation(_tweens, object, SHAKE_SECONDS, _look.ShakeStrength, _look.ShakeCount,
                                       SHAKE_RANDOMNESS, true));
    // Falls halfway through the 0.5 s jump, well before the shrinking starts.
    opening.InsertCallback(CALLBACK_AT, std::move(activationCallback));
    // Starts as the 1 s shake ends and finishes at 1.5 s. The object is not deactivated
    // afterwards, unlike the other two openings.
    opening.Insert(SHRINK_AT, ShrinkAway(_tweens, object, SHRINK_SECONDS));
}

void PouchLootView::Activation(std::function<void()> activationCallback) {
    SceneObject& object = Owner();
    const glm::vec3 rest = object.LocalPosition();
    Sequence opening = OpeningOf(_tweens, object);
    // The four scale steps run end to end: 0 to 0.25, to 0.5, to 1.0, to 1.25 s, where SHRINK_AT
    // takes over. Lengthening one means moving the later ones, or two tweens would drive the scale
    // together.
    opening.Insert(0.0f, TweenScale(_tweens, object, _look.CompressedScale, 0.25f));
    opening.Insert(0.25f, TweenScale(_tweens, object, _look.UncompressedScale, 0.25f));
    opening.Insert(0.5f, TweenScale(_tweens, object, _look.CompressedScale, 0.5f));
    opening.Insert(1.0f, TweenScale(_tweens, object, _look.UncompressedScale, 0.25f));
    // Lasts until 1.5 s, so the pouch is still hopping during the first 0.25 s of its shrinking.
    opening.Insert(0.5f, LocalJump(_tweens, object, rest, _look.JumpPower, 1, 1.0f));
    opening.Insert(SHRINK_AT, ShrinkAway(_tweens, object, SHRINK_SECONDS));
    opening.InsertCallback(CALLBACK_AT, std::move(activationCallback));
    // Comes 0.25 s after the shrinking ends at 1.75 s. The captured reference stays valid because
    // the linked sequence ends with the object.
    opening.InsertCallback(GONE_AT, [&object] { object.SetActive(false); });
}

void DefaultLootView::Activation(std::function<void()> activationCallback) {
    SceneObject& object = Owner();
    Sequence opening = OpeningOf(_tweens, object);
    opening.Insert(0.0f, PunchScale(_tweens, object, glm::vec3(_look.Scale), PUNCH_SECONDS, PUNCH_VIBRATO,
                                    PUNCH_ELASTICITY));
    // Shares its time with the payment, so changing CALLBACK_AT moves both. At 0.5 s the punch has
    // just ended, and the shrinking finishes at 1.0 s, which is GONE_AT.
    opening.Insert(CALLBACK_AT, ShrinkAway(_tweens, object, SHRINK_SECONDS));
    opening.InsertCallback(CALLBACK_AT, std::move(activationCallback));
    opening.InsertCallback(GONE_AT, [&object] { object.SetActive(false); });
}

}  // namespace cf
