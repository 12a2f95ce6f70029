/*
 * Runs the skin offer as a series of visits, one at a time. Show fills in the skin, hides both
 * buttons and plays the intro; its end calls ShowButtons, which brings in the reward button if a
 * video is ready and the decline button after a delay. A decline or a fully watched video leads to
 * Close, which stops the animations, switches the window off and reports the result. _shown guards
 * against overlapping visits, _visit holds what must stop with one, and _visitNumber ties a
 * video's outcome to the visit that asked for it.
 */
#include "game/economy/SkinWindowUI.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/ZLAdsManager.h"
#include "game/economy/PlayerSkinData.h"
#include "game/frontend/audio/AudioClipPath.h"
#include "game/frontend/audio/AudioMrg.h"

namespace cf {

namespace {

// The title starts just above its parent's top edge and falls back into place.
TweenHandle MoveText(TweenRunner& tweens, UiRect& rect, const RectAnchors& rest, float duration, Ease ease) {
    // Both anchors shift up by the same amount, which keeps their span: a rest of 0.79 to 0.79
    // starts at 1.0 to 1.0, and 0.7 to 0.9 would start at 1.0 to 1.2.
    rect.SetAnchors({rest.min.x, 1.0f}, {rest.max.x, rest.max.y - rest.min.y + 1.0f});
    return TweenAnchors(tweens, rect, rest, duration).SetEase(ease);
}

// Scale zero is also the start of the tween that later grows the button in.
void Hide(UiButton& button) {
    button.SetInteractable(false);
    button.Owner().SetLocalScale(glm::vec3(0.0f));
}

}  // namespace

SkinWindowUI::SkinWindowUI(const SkinWindowParts& parts, const SkinFigureColors& colors, const SkinFigureStyle& style,
                           TweenRunner& tweens)
    : _rewardButton(parts.RewardButton),
      _rewardButtonBase(parts.RewardButtonBase),
      _defaultButton(parts.DefaultButton),
      _titleTextUI(parts.Title),
      _skinIcon(parts.SkinIcon),
      _skinName(parts.SkinName),
      _colors(colors),
      _style(style),
      _tweens(tweens),
      _titleAnchors(parts.Title.Anchors()) {}

void SkinWindowUI::OnAttach() {
    _rewardButton.OnClickAsObservable().Subscribe([this](const Unit&) { RewardClicked(); }).AddTo(OwnerLifetime());
    _defaultButton.OnClickAsObservable().Subscribe([this](const Unit&) { Close(nullptr); }).AddTo(OwnerLifetime());
}

void SkinWindowUI::Show(const PlayerSkinData& skin, Callback callback) {
    if (_shown) {
        Log::Error("SkinWindowUI: asked to show a skin while one is on offer; the offer under way stays");
        return;
    }
    _shown = true;
    // If a video asked for in visit 3 reports during visit 4, its captured 3 no longer matches and
    // the outcome is ignored.
    ++_visitNumber;
    SetOwnerActive(true);
    _currentSkinData = &skin;
    _callback = std::move(callback);
    _skinIcon.SetPainter(SkinFigurePainter::Painter(SkinFigure::Build(skin.Look(), _colors), _style));
    _skinIcon.Owner().SetLocalScale(glm::vec3(1.0f));
    _skinName.SetText(skin.Name().Value());
    Hide(_rewardButton);
    Hide(_defaultButton);

    // The title falls from 0 to 1 s while the icon grows to 1.1, then the icon settles until 1.25
    // s. Only then do the buttons appear, so the offer can't be answered during the intro.
    Sequence intro = _tweens.CreateSequence();
    intro.Append(MoveText(_tweens, _titleTextUI, _titleAnchors, TITLE_SECONDS, Ease::OutBounce));
    intro.Insert(0.0f, TweenScale(_tweens, _skinIcon.Owner(), ICON_POP_SCALE, ICON_POP_SECONDS));
    intro.Insert(ICON_POP_SECONDS, TweenScale(_tweens, _skinIcon.Owner(), 1.0f, ICON_SETTLE_SECONDS));
    intro.SetClock(Clock::Unscaled).SetLink(Owner()).OnComplete([this] { ShowButtons(); }).AddTo(_visit);
}

void SkinWindowUI::ShowButtons() {
    // Asked once per visit. Without a ready video the reward button stays at scale zero and
    // disabled, and declining is the only way out.
    if (ZLAdsManager::isRewardedAvailableImmediately_event(ZLAdsManager::SkinWindow)) {
        _rewardButton.SetInteractable(true);
        TweenScale(_tweens, _rewardButton.Owner(), 1.0f, REWARD_SHOW_SECONDS).SetClock(Clock::Unscaled).AddTo(_visit);
        StartWobble();
    }
    if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::pop_show, false);
    _defaultButton.SetInteractable(true);
    // Counted from the end of the intro: the button starts to grow about 3.25 s after Show and is
    // full size at about 4.25 s.
    _tweens
        .DelayedCall(DEFAULT_DELAY_SECONDS,
                     [this] {
                         TweenScale(_tweens, _defaultButton.Owner(), 1.0f, DEFAULT_SHOW_SECONDS)
                             .SetClock(Clock::Unscaled)
                             .AddTo(_visit);
                     },
                     Clock::Unscaled)
        .SetLink(Owner())
        .AddTo(_visit);
}

void SkinWindowUI::StartWobble() {
    // Each wobble starts upright. One round takes 2 s: 0.75 out, 0.25 held, 1.0 back, repeated
    // without end. The sequence is not in _visit, so Close has to stop it itself.
    _rewardButtonBase.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _rewardButtonAnimation = _tweens.CreateSequence();
    _rewardButtonAnimation
        .Append(TweenLocalEulerAngles(_tweens, _rewardButtonBase, {0.0f, 0.0f, WOBBLE_DEGREES}, WOBBLE_OUT_SECONDS))
        .AppendInterval(WOBBLE_HOLD_SECONDS)
        .Append(TweenLocalEulerAngles(_tweens, _rewardButtonBase, glm::vec3(0.0f), WOBBLE_BACK_SECONDS)
                    .SetEase(Ease::OutElastic));
    _rewardButtonAnimation.SetLoops(-1).SetClock(Clock::Unscaled).SetLink(_rewardButtonBase);
}

void SkinWindowUI::RewardClicked() {
    if (!_shown) return;
    const LifetimeToken alive = OwnerLifetime().Token();
    const int visit = _visitNumber;
    ZLAdsManager::showRewarded(ZLAdsManager::SkinWindow, [this, alive, visit](bool watched) {
        // The order matters: alive is a captured copy and is tested before any member is read,
        // because this may be gone by the time the video ends.
        if (!watched || !alive.IsAlive() || !_shown || visit != _visitNumber) return;
        Close(_currentSkinData);
    });
}

void SkinWindowUI::Close(const PlayerSkinData* result) {
    if (!_shown) return;
    _shown = false;
    // Rewinding before the kill puts the base back upright; a kill alone would leave it at
    // whatever angle it had reached.
    _rewardButtonAnimation.Rewind();
    _rewardButtonAnimation.Kill();
    _visit.Clear();
    _rewardButton.SetInteractable(false);
    _defaultButton.SetInteractable(false);
    SetOwnerActive(false);
    _currentSkinData = nullptr;
    // The callback is taken out and all state reset before it runs, so it may call Show again at
    // once. Were the fields cleared afterwards, they would wipe the new visit.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(result);
}

}  // namespace cf
