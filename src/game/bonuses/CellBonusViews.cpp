/*
 * Runs the two bonuses that lie on a cell, from appearing to destroying themselves. A view is
 * bound to its cell, builds its figures on child objects and, where there is a banner layer, gets
 * a banner whose clicks are raised as its own. It then ends in one of two ways: Activate changes
 * the stack and plays a closing effect, while Deactivate, also run when the cell changes hands the
 * wrong way, just shrinks it away. Both clear the active flag, which makes later calls to either
 * return at once.
 */
#include "game/bonuses/CellBonusViews.h"

#include "engine/loop/Scheduler.h"
#include "engine/reactive/Operators.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRunner.h"
#include "game/bonuses/ui/BonusBanner.h"
#include "game/bonuses/ui/BonusBannersUI.h"
#include "game/map/MapCell.h"
#include "game/map/presentation/BonusFigure.h"
#include "game/units/IBattleFeedback.h"
#include "game/units/MutantUnit.h"

namespace cf {

namespace {

BonusFigure& AddPart(SceneObject& parent, const char* name, BonusFigure::Kind kind) {
    SceneObject& object = parent.GetScene().CreateObject(name, &parent);
    return object.AddComponent<BonusFigure>(kind);
}

void DestroyAfter(Scheduler& timers, SceneObject& object, float realSeconds) {
    SceneObject* target = &object;
    // The callback holds a plain pointer; tying the timer to the object's own lifetime cancels it
    // if the object goes first.
    timers.After(Clock::Unscaled, realSeconds, [target] { target->Destroy(); }).AddTo(object.GetLifetime());
}

// The bomb lies on the cell's rim, left of the stack and towards the camera (loot lies right).
constexpr glm::vec3 BOMB_OFFSET{-0.8f, 0.0f, -0.5f};

// Banners stand this far above their cell, clear of the stack's count.
constexpr glm::vec3 BANNER_OFFSET{0.0f, 3.0f, 0.0f};

void PushBanner(const Handle<BonusBanner>& banner) {
    if (BonusBanner* shown = banner.Get()) shown->Push();
}

}  // namespace

Handle<BonusBanner> MakeBanner(const BonusServices& services, SceneObject& view, const std::string& text,
                               std::function<void()> clicked) {
    if (!services.Banners) return {};
    BonusBanner& banner = services.Banners->Create(view, BANNER_OFFSET);
    banner.SetText(text);
    // The subscription ends with the view, since the callbacks passed in capture the view itself.
    banner.Clicked().Subscribe([clicked = std::move(clicked)](const Unit&) { clicked(); }).AddTo(view.GetLifetime());
    return Handle<BonusBanner>(&banner, banner.Owner().GetLifetime());
}

void BombBonusView::SetCell(MapCell& cell) {
    BaseBonusView::SetCell(cell);
    // The cell is held back here, and both RemoveFromCell and OnDestroy give the attack back; a
    // new way of ending the bomb has to do so too.
    cell.SetAttackStatus(false);
    Where(cell.Owner(), [](TeamID owner) { return owner == TeamID::Player; })
        .Subscribe([this](const TeamID&) { Deactivate(); })
        .AddTo(OwnerLifetime());
    _bomb = &AddPart(Owner(), "Bomb", BonusFigure::Kind::Bomb);
    // Beside the stack, towards the camera, where the stack does not hide it.
    _bomb->Owner().SetLocalPosition(BOMB_OFFSET);
    _banner = MakeBanner(_services, Owner(), BANNER_TEXT, [this] { OnBannerClicked(); });
    SceneObject& bomb = _bomb->Owner();
    // The child starts at zero size, grows in for the look's duration and then punches for as long
    // again: with the default 0.5 s, one second in all.
    bomb.SetLocalScale(glm::vec3(0.0f));
    Sequence appear = _services.Tweens.CreateSequence();
    appear.SetLink(bomb);
    appear.Append(TweenScale(_services.Tweens, bomb, 1.0f, _look.AnimationDuration).SetEase(Ease::InCubic));
    appear.Append(PunchScale(_services.Tweens, bomb, glm::vec3(PUNCH), _look.AnimationDuration, PUNCH_VIBRATO, 1.0f));
}

void BombBonusView::RemoveFromCell() {
    LeaveCell();
    if (MapCell* cell = Cell()) cell->SetAttackStatus(true);
    SetActive(false);
}

void BombBonusView::Activate() {
    if (!IsActive().Value()) return;
    if (MapCell* cell = Cell()) {
        // The stack is emptied before RemoveFromCell lets the cell attack again, so the cell gets
        // its attack back with nothing left to send.
        if (MutantUnit* unit = cell->CurrentUnit().Value()) unit->Power.SetValue(0);
    }
    RemoveFromCell();
    PushBanner(_banner);
    _bomb->Visible = false;
    _bomb->Playing = false;
    // The burst is stamped in game time but the removal counts real time, so the view goes after a
    // second even if the game clock stands still.
    _bomb->StartedAt = _services.Clocks.Now(Clock::Game);
    DestroyAfter(_services.Timers, Owner(), REMOVE_AFTER_BURST_SECONDS);
}

void BombBonusView::Deactivate() {
    if (!IsActive().Value()) return;
    RemoveFromCell();
    _bomb->Playing = false;
    SceneObject* view = &Owner();
    TweenScale(_services.Tweens, _bomb->Owner(), 0.0f, _look.AnimationDuration)
        .SetLink(*view)
        .OnComplete([view] { view->Destroy(); });
}

// The level may go while the bomb still lies there: the cell is free to attack again.
void BombBonusView::OnDestroy() {
    // An active flag here means the bomb was neither taken nor withdrawn. The check of the cell's
    // current bonus keeps this view from unlocking a cell that another bonus holds by now.
    if (IsActive().Value()) {
        if (MapCell* cell = Cell(); cell && cell->CurrentBonus() == this) cell->SetAttackStatus(true);
    }
    BaseBonusView::OnDestroy();
}

TweenHandle GrowthBonusArrows::Activate() {
    // An earlier turn is stopped first, or two endless tweens would drive the same rotation. One
    // turn takes 5 s (72 degrees a second); linear easing and a restart at 360, which looks the
    // same as 0, hide the seam.
    StopIdle();
    _idleSequence = TweenLocalEulerAngles(_tweens, _arrows, {0.0f, 360.0f, 0.0f}, 5.0f)
                        .SetEase(Ease::Linear)
                        .SetLoops(-1, LoopType::Restart)
                        .SetLink(_arrows);
    _arrows.SetLocalScale({1.0f, 0.0f, 1.0f});
    return TweenScale(_tweens, _arrows, glm::vec3(1.0f), 0.5f).SetLink(_arrows);
}

TweenHandle GrowthBonusArrows::Deactivate() {
    return TweenScale(_tweens, _arrows, {1.0f, 0.0f, 1.0f}, 0.5f).SetLink(_arrows).OnComplete([this] { StopIdle(); });
}

void GrowthBonusArrows::StopIdle() {
    if (!_idleSequence.IsActive()) return;
    // Rewinding before the kill puts the arrows back to their starting angle; killing alone would
    // leave them part-way round.
    _idleSequence.Rewind();
    _idleSequence.Kill();
    _idleSequence = {};
}

GrowthBonusView::~GrowthBonusView() = default;

void GrowthBonusView::Setup(std::int32_t unitsCount, const LocalizationString& evolveText) {
    _unitsCount = unitsCount;
    if (MapCell* cell = Cell()) {
        Where(cell->Owner(), [](TeamID owner) { return owner != TeamID::Player; })
            .Subscribe([this](const TeamID&) { Deactivate(); })
            .AddTo(OwnerLifetime());
    }
    // The text is only shown on the banner; a game without banners (a lone battle) has no texts.
    if (_services.Banners) _bannerText = evolveText.Value();
    _banner = MakeBanner(_services, Owner(), _bannerText, [this] { OnBannerClicked(); });
    _aura = &AddPart(Owner(), "Aura", BonusFigure::Kind::GrowthField);
    _magicField = &AddPart(Owner(), "MagicField", BonusFigure::Kind::MagicField);
    _magicField->Playing = false;
    _arrows = std::make_unique<GrowthBonusArrows>(_services.Tweens,
                                                  AddPart(Owner(), "Arrows", BonusFigure::Kind::GrowthArrows).Owner());
    _arrows->Activate();
}

void GrowthBonusView::Activate() {
    if (!IsActive().Value()) return;
    if (MapCell* cell = Cell()) {
        // A stack of 12 with 10 bonus units becomes 22. With no unit on the cell nothing is added,
        // yet the bonus is still used up and its effects play.
        if (MutantUnit* unit = cell->CurrentUnit().Value()) {
            unit->Power.SetValue(unit->Power.Value() + _unitsCount);
            unit->Merged();
        }
        cell->PlayBonusVFX();
    }
    LeaveCell();
    SetActive(false);
    PushBanner(_banner);
    _aura->Playing = false;
    SceneObject& field = _magicField->Owner();
    field.SetLocalPosition(glm::vec3(0.0f));
    _magicField->Playing = true;
    SceneObject* view = &Owner();
    Sequence closing = _services.Tweens.CreateSequence();
    closing.SetLink(*view);
    // The field rises 1.5 over the first 0.5 s while the arrows shrink, then sinks back from 0.5 s
    // to 1 s; the view is destroyed when the sequence ends, at 1 s.
    closing.Insert(0.0f, TweenLocalMove(_services.Tweens, field, {0.0f, FIELD_RISE, 0.0f}, FIELD_SECONDS));
    closing.Insert(FIELD_SECONDS, TweenLocalMove(_services.Tweens, field, glm::vec3(0.0f), FIELD_SECONDS));
    closing.Insert(0.0f, _arrows->Deactivate());
    closing.OnComplete([view] { view->Destroy(); });
    _services.Feedback.PlaySound("game_evolve");
}

void GrowthBonusView::Deactivate() {
    if (!IsActive().Value()) return;
    LeaveCell();
    SetActive(false);
    _aura->Playing = false;
    SceneObject* view = &Owner();
    // The view's going stops the arrows' turning too.
    _arrows->Deactivate().OnComplete([view] { view->Destroy(); });
}

}  // namespace cf
