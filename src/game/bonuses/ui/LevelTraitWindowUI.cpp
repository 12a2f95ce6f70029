/*
 * Runs the bonus window as a set of tweens. ShowBonus goes straight to ShowButton, while ShowTrait
 * first plays the panel's announcement, whose closing callback calls ShowButton. Both begin with
 * StopShowing, so nothing of the previous showing runs on into the new one. The rim's end is
 * passed on as TimerOver only while _timerLive is set, and a press is passed on as Clicked without
 * ending the showing. Close shrinks the button, then Hide drops the group and deactivates the
 * object.
 */
#include "game/bonuses/ui/LevelTraitWindowUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "game/bonuses/BaseBonusConfig.h"
#include "game/bonuses/ui/BonusArt.h"

namespace cf {

LevelTraitWindowUI::LevelTraitWindowUI(const LevelTraitWindowParts& parts, TweenRunner& tweens)
    : _parts(parts), _tweens(tweens) {}

void LevelTraitWindowUI::OnAttach() {
    // The handler captures this, so the subscription is tied to the owner's lifetime.
    _parts.TraitButton.OnClickAsObservable().Subscribe([this](const Unit&) { Pressed(); }).AddTo(OwnerLifetime());
}

bool LevelTraitWindowUI::IsShown() const { return Owner().ActiveSelf(); }

bool LevelTraitWindowUI::IsButtonPressable() const {
    // The button's object is inactive during a trait's announcement, and the button is not
    // interactable once Close has begun.
    return IsShown() && _parts.TraitButtonRect.Owner().ActiveSelf() && _parts.TraitButton.Interactable();
}

// A press that comes while the last pulse runs starts from rest, so the button never shrinks
// for good.
void LevelTraitWindowUI::Pressed() {
    _pressPulse.Kill(true);
    _pressPulse = PunchScale(_tweens, _parts.TraitButtonRect.Owner(), glm::vec3(PRESS_PUNCH), PRESS_SECONDS,
                             PRESS_VIBRATO, 1.0f);
    // Sent last, with the new pulse already stored: a subscriber that calls Close can then kill
    // it. Sent earlier, the pulse would start after Close and fight the shrink over the button's
    // scale.
    _clicked.OnNext();
}

void LevelTraitWindowUI::ShowBonus(const BaseBonusConfig& config, float duration) {
    StopShowing();
    ShowButton(config.Icon(), duration);
}

void LevelTraitWindowUI::ShowButton(BonusType icon, float duration) {
    SetOwnerActive(true);
    _parts.TraitButtonIcon.SetPainter(BonusArt::Icon(icon));
    _parts.Main.Owner().SetActive(false);

    _parts.TraitButton.SetInteractable(true);
    _parts.TraitButtonRect.Owner().SetActive(true);
    // An earlier Close leaves the button at scale 0.
    _parts.TraitButtonRect.Owner().SetLocalScale(glm::vec3(1.0f));
    _parts.TraitButtonCircle.Owner().SetLocalScale(glm::vec3(0.0f));

    // The callers have disposed the old group by now; replacing a group does not stop its tweens.
    _group.emplace();
    _group->Add(TweenScale(_tweens, _parts.TraitButtonCircle.Owner(), 1.0f, RIM_GROW_SECONDS));
    _group->Add(IdlePulse());
    _group->Add(RimTimer(duration));
}

TweenHandle LevelTraitWindowUI::IdlePulse() {
    SceneObject& icon = _parts.TraitButtonIcon.Owner();
    icon.SetLocalScale(glm::vec3(1.0f));
    // One round lasts 1.0 + 4 * 0.2 = 1.8 seconds and ends at scale 1, where the next begins, so
    // the loop has no jump. It repeats until it is killed or the icon goes.
    Sequence pulse = _tweens.CreateSequence();
    pulse.AppendInterval(IDLE_WAIT_SECONDS);
    for (const float scale : {1.2f, 1.0f, 1.15f, 1.0f}) pulse.Append(TweenScale(_tweens, icon, scale, IDLE_STEP_SECONDS));
    pulse.SetLoops(-1).SetLink(icon);
    return pulse;
}

TweenHandle LevelTraitWindowUI::RimTimer(float duration) {
    _parts.TraitButtonCircleFiller.SetFillAmount(1.0f);
    _timerLive = true;
    // Linear, so the fill equals the share of time left: with a duration of 10, it stands at 0.75
    // after 2.5 seconds.
    return TweenFill(_tweens, _parts.TraitButtonCircleFiller, 0.0f, duration)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            if (!_timerLive) return;
            // Cleared before the event goes out: a subscriber may start a new showing from inside
            // it, and clearing afterwards would silence that showing's timer.
            _timerLive = false;
            _timerOver.OnNext();
        });
}

void LevelTraitWindowUI::ShowTrait(const BaseBonusConfig& config, float traitDuration) {
    StopShowing();
    SetOwnerActive(true);
    _parts.TraitMainIcon.SetPainter(BonusArt::Icon(config.Icon()));
    _parts.TraitButtonIcon.SetPainter(BonusArt::Icon(config.Icon()));
    _parts.BannerText.SetText(config.Name().Value());
    // The last announcement shrank the banner to 0 during its flight.
    _parts.Banner.Owner().SetLocalScale(glm::vec3(1.0f));
    _parts.TraitButtonRect.Owner().SetActive(false);
    _parts.TraitButtonRect.Owner().SetLocalScale(glm::vec3(1.0f));
    _parts.Main.Owner().SetActive(true);
    _parts.Main.Owner().SetLocalScale(glm::vec3(0.0f));
    // Measured only after StopShowing, which puts a panel caught in flight back first; otherwise a
    // halfway layout would be kept as its own.
    _mainLayout = LayoutOf(_parts.Main);
    _announcement = TraitAnnouncement(config.Icon(), traitDuration);
}

// The panel's flight takes the button's whole layout, not only its anchors: the two are
// placed by a point and a size, so moving the anchors alone would not land the panel on it.
Sequence LevelTraitWindowUI::TraitAnnouncement(BonusType icon, float traitDuration) {
    SceneObject& main = _parts.Main.Owner();
    const RectLayout button = LayoutOf(_parts.TraitButtonRect);
    Sequence sequence = _tweens.CreateSequence();
    // Timeline in seconds: grow 0 to 0.5, punch 0.5 to 1.0, rest until 2.0, then flight and banner
    // shrink together until 2.5, when the callback swaps the panel for the button.
    sequence.Insert(0.0f, TweenScale(_tweens, main, 1.0f, PANEL_GROW_SECONDS));
    sequence.Insert(PANEL_GROW_SECONDS, PunchScale(_tweens, main, glm::vec3(PANEL_PUNCH), 0.5f, 1, 1.0f));
    sequence.Insert(PANEL_FLY_AT, TweenScale(_tweens, _parts.Banner.Owner(), 0.0f, PANEL_FLY_SECONDS));
    sequence.Insert(PANEL_FLY_AT,
                    TweenAnchors(_tweens, _parts.Main, button.Anchors, PANEL_FLY_SECONDS).SetEase(Ease::InCubic));
    sequence.Insert(PANEL_FLY_AT, TweenAnchoredPosition(_tweens, _parts.Main, button.AnchoredPosition, PANEL_FLY_SECONDS)
                                      .SetEase(Ease::InCubic));
    sequence.Insert(PANEL_FLY_AT,
                    TweenSizeDelta(_tweens, _parts.Main, button.SizeDelta, PANEL_FLY_SECONDS).SetEase(Ease::InCubic));
    sequence.InsertCallback(TRAIT_BUTTON_AT, [this, icon, traitDuration] {
        // The panel gets its own layout back before ShowButton hides it, so the next trait starts
        // from the middle again and not from the button's place.
        Apply(_parts.Main, _mainLayout);
        _announcement = {};
        ShowButton(icon, traitDuration);
    });
    // The callback uses this, so the sequence is linked to the window's own object.
    sequence.SetLink(Owner());
    return sequence;
}

void LevelTraitWindowUI::Close() {
    // A second call during the shrink is ignored, so the shrink is not restarted.
    if (!IsShown() || _closing.IsActive()) return;
    // Stopped first: closing at 2.2 seconds would otherwise still be under way when the callback
    // at 2.5 offers the button.
    StopAnnouncement();
    // The rim's tween runs on until Hide, so it may empty during the shrink; the cleared flag
    // keeps that silent.
    _timerLive = false;
    _pressPulse.Kill();
    _parts.TraitButton.SetInteractable(false);
    _closing = TweenScale(_tweens, _parts.TraitButtonRect.Owner(), 0.0f, CLOSE_SECONDS).OnComplete([this] { Hide(); });
}

void LevelTraitWindowUI::Hide() {
    // Disposed explicitly, since resetting the optional alone would forget the handles and leave
    // the endless pulse running.
    if (_group) _group->Dispose();
    _group.reset();
    SetOwnerActive(false);
}

// A new showing replaces the old one whole: its timer must not expire the new offer, and a
// close still on its way must not hide it.
void LevelTraitWindowUI::StopShowing() {
    StopAnnouncement();
    _closing.Kill();
    // Completed, not cut short as in Close, so the button returns to its resting scale.
    _pressPulse.Kill(true);
    _timerLive = false;
    if (_group) _group->Dispose();
    _group.reset();
}

void LevelTraitWindowUI::StopAnnouncement() {
    // Without a running announcement _mainLayout may still be its default, and applying it would
    // give the panel a zero size delta.
    if (!_announcement.IsActive()) return;
    _announcement.Kill();
    Apply(_parts.Main, _mainLayout);
}

LevelTraitWindowUI::RectLayout LevelTraitWindowUI::LayoutOf(const UiRect& rect) {
    return {rect.Anchors(), rect.AnchoredPosition(), rect.SizeDelta()};
}

void LevelTraitWindowUI::Apply(UiRect& rect, const RectLayout& layout) {
    rect.SetAnchors(layout.Anchors);
    rect.SetAnchoredPosition(layout.AnchoredPosition);
    rect.SetSizeDelta(layout.SizeDelta);
}

}  // namespace cf
