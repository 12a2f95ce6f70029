/*
 * Connects a stack's events to what is seen of it. Init resets the view for a unit and subscribes
 * to its events: movement events drive the animator, power picks the band and its scale, and a won
 * duel or a death pops an emoji. Death also passes the body to the fallen bodies, after which the
 * view counts as handed over until the next Init. Sizes all come from StandingHeight, so the
 * band's scale and the object's own scale reach the emoji, the hit effect and the fallen body
 * alike.
 */
#include "game/units/presentation/MutantGrowthView.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Orientation.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "game/map/presentation/BattleEffects.h"
#include "game/map/presentation/CellsColorsScheme.h"
#include "game/units/MutantUnit.h"
#include "game/units/presentation/FallenBodies.h"
#include "game/units/presentation/IMutantBodyLook.h"
#include "game/units/presentation/MutantBodyPainter.h"

namespace cf {

namespace {

constexpr float EMOJI_CLEARANCE = 0.85f;  // world units from the head to an emoji, clear of the label
constexpr float HIT_REACH = 0.45f;        // world units in front of the body where a blow lands

const CellsColorsScheme& Fallback() {
    static const CellsColorsScheme scheme = CellsColorsScheme::Default();
    return scheme;
}

// Every use of a stack object tags its emoji anew.
std::uint64_t NextEmojiTag() {
    static std::uint64_t last = 0;
    // One counter serves all views, so two stacks never share a tag given here.
    return ++last;
}

}  // namespace

MutantGrowthView::MutantGrowthView(const StackTemplate& look, UnitViewServices services)
    : _look(look),
      _services(services),
      _animator(services.Rand.Range(0.0f, 10.0f)),
      _emoji(look.Emoji, services.Effects, services.Rand, reinterpret_cast<std::uintptr_t>(this)) {}

void MutantGrowthView::Init(const CellsColorsScheme* colorsScheme, MutantUnit& unit) {
    _mutant = &unit;
    _handedOver = false;
    _animator.Reset();
    _emoji.SetTag(NextEmojiTag());
    // A null scheme means the default colours.
    const CellsColorsScheme& scheme = colorsScheme ? *colorsScheme : Fallback();
    _bodyColor = scheme.GetData(unit.Owner()).UnitMaterial;
    _face = _look.Faces.Default;
    // No band is current until UpdateView runs, and without one neither emoji nor fallen body is
    // made.
    _currentView.reset();
    _bodyLook = Owner().GetComponent<IMutantBodyLook>();
    Lifetime& lifetime = OwnerLifetime();
    // The handlers capture this reference by reference, which binds them to the Time object itself
    // and not to the local name, so they may run after Init has returned.
    const Time& clocks = _services.Clocks;
    unit.Walk().Subscribe([this](const bool& walking) { _animator.SetWalk(walking); }).AddTo(lifetime);
    unit.AttackStarted()
        .Subscribe([this, &clocks](const cf::Unit&) {
            _animator.TriggerAttack(clocks.Now(Clock::Game));
            ScheduleHit();
        })
        .AddTo(lifetime);
    unit.JumpStarted()
        .Subscribe([this, &clocks](const cf::Unit&) { _animator.TriggerJump(clocks.Now(Clock::Game)); })
        .AddTo(lifetime);
    unit.DanceStarted()
        .Subscribe([this, &clocks](const cf::Unit&) { _animator.TriggerDance(clocks.Now(Clock::Game)); })
        .AddTo(lifetime);
    unit.DuelWon().Subscribe([this](const cf::Unit&) { WinDuelHandler(); }).AddTo(lifetime);
    unit.Died()
        .Subscribe([this](const glm::vec3& kick) {
            // Must come before Kick, which copies `_face` into the fallen body; the other way
            // round it would fall with its living face.
            DeadHandler();
            Kick(kick);
        })
        .AddTo(lifetime);
    unit.Power.Subscribe([this](const std::int32_t& power) { UpdateView(power); }).AddTo(lifetime);
}

std::optional<std::size_t> MutantGrowthView::FindViewData(int power) const {
    if (power < 0 || _look.Data.empty()) return std::nullopt;
    for (std::size_t i = 0; i < _look.Data.size(); ++i)
        if (_look.Data[i].InPowerRange(power)) return i;
    // Powers beyond the bands, or in a gap between them, take the last one. With the default look
    // a power of 150 gets the 45 to 120 band, and GetScale clamps it to 1.6.
    return _look.Data.size() - 1;
}

void MutantGrowthView::UpdateView(int power) {
    _currentView = FindViewData(power);
    // Without a band the earlier scale stays, so the heights remain usable.
    if (_currentView) _bandScale = _look.Data[*_currentView].GetScale(power);
}

const MutantViewData* MutantGrowthView::CurrentData() const {
    return _currentView ? &_look.Data[*_currentView] : nullptr;
}

float MutantGrowthView::StandingHeight() const {
    // A power of 17 in the default 10 to 24 band is halfway, scale 1.06, so the body stands 1.1 *
    // 1.06 = 1.166 units tall on an unscaled object.
    return BODY_HEIGHT * _bandScale * Owner().LossyScale().y;
}

float MutantGrowthView::TopHeight() const {
    // A skin has its own outline, so its top counts instead of the band's shape.
    if (_bodyLook) return StandingHeight() * _bodyLook->Top();
    const MutantViewData* data = CurrentData();
    return StandingHeight() * (data ? MutantBodyPainter::TopOf(data->View.Kind) : 1.0f);
}

glm::vec3 MutantGrowthView::HeadPoint() const { return Owner().Position() + WORLD_UP * (TopHeight() + EMOJI_CLEARANCE); }

void MutantGrowthView::WinDuelHandler() {
    if (_currentView) _emoji.SpawnEmoji(true, HeadPoint());
}

void MutantGrowthView::DeadHandler() {
    if (_currentView) _emoji.SpawnEmoji(false, HeadPoint());
    _face = _look.Faces.Dead;
    _animator.StopDance();
}

void MutantGrowthView::Kick(const glm::vec3& forceRelative) {
    const MutantViewData* data = CurrentData();
    // The flag lets one body fall per Init, however often this is called.
    if (!data || _handedOver) return;
    BodyPaint look;
    look.Kind = data->View.Kind;
    // `_bodyLook` points to a component on the stack's object, so the fallen body gets a copy of
    // its own to keep.
    std::shared_ptr<const IMutantBodyLook> kept = _bodyLook ? _bodyLook->CopyLook() : nullptr;
    look.Fill = _bodyColor;
    look.Face = _face;
    // The force is given in the stack's own axes and turned into world axes here.
    const glm::vec3 kick = Owner().Rotation() * forceRelative;
    _services.Fallen.Add(look, Owner().Position(), StandingHeight(), kick, data->View.IsRagdoll, _look.Ragdoll,
                         std::move(kept));
    _handedOver = true;
}

void MutantGrowthView::ScheduleHit() {
    SceneObject& object = Owner();
    _services.Tweens
        .DelayedCall(MutantAnimator::HIT_MOMENT,
                     [this, &object] {
                         // Position, rotation and height are read when the blow lands, not when it
                         // is scheduled, so the effect follows a stack that moves or grows
                         // meanwhile.
                         const glm::vec3 forward = object.Rotation() * LOCAL_FORWARD;
                         const float height = StandingHeight();
                         // The reach grows with the body: 0.45 units at a height of 1.1, 0.9 at
                         // 2.2. The effect sits at half height.
                         const glm::vec3 at = object.Position() + forward * HIT_REACH * height / BODY_HEIGHT +
                                              WORLD_UP * height * 0.5f;
                         _services.Effects.PlayHit(at, height);
                     })
        .SetLink(object);
}

}  // namespace cf
