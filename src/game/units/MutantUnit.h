#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "framework/pools/IPoolable.h"
#include "game/map/TeamID.h"
#include "game/units/BattleServices.h"
#include "game/units/UnitState.h"

namespace cf {

class CellsColorsScheme;
class MapCell;
class SceneObject;

// One team's stack of troops on the map, however large its Power: a cell sends its whole stack
// at once, and a fight or a merge is always between two whole stacks. Made by the level's
// MutantFactory from a stack template; driven by its cell and by the UnitDispatcher.
//
// Timing: the state changes of the animations happen on the game clock at the times below,
// counted from the game time of the call (scheduler timers, so they hold with nothing drawn
// and stand still at a time scale of 0). The visible part (jump, shrink, punches) runs as tweens
// beside them. Every timer, tween and callback is tied to the stack object's lifetime: once the
// object is destroyed (or its level discarded) none of them runs again.
//
// Pooled: a stack pulled from its factory's pool goes back to it when it is removed dead
// (PutBack), which ends everything tied to its object as its destruction would, and comes out
// again as a new stack. A stack made any other way is destroyed instead.
class MutantUnit : public Component, public IPoolable<MutantUnit> {
public:
    static constexpr double ATTACK_SECONDS = 0.25;       // in Attack before the remembered state returns
    static constexpr double DEATH_SECONDS = 0.5;         // from Dying to Dead
    static constexpr double MERGE_JUMP_SECONDS = 0.5;    // the jump into a friendly stack
    static constexpr float MERGE_SHRINK_START = 0.25f;   // seconds into the jump when the shrink starts
    static constexpr float MERGE_SHRINK_SECONDS = 0.25f;
    static constexpr float MERGE_JUMP_HEIGHT = 0.75f;    // world units above the straight path
    static constexpr float MERGED_DELAY = 0.25f;         // before the receiving stack's punch
    static constexpr float MERGED_PUNCH_SECONDS = 0.25f;
    static constexpr float SHAKE_SECONDS = 0.5f;
    static constexpr int PUNCH_VIBRATO = 3;
    static constexpr float PUNCH_ELASTICITY = 1.0f;

    MutantUnit() = default;

    // The team, the colours (may be null) and the services; hands the stack to its view. Once,
    // by the factory, before anything else is asked of the stack.
    void Init(TeamID team, const CellsColorsScheme* colorsScheme, const BattleServices& services);

    // The troop count. Written by the cell (growth, start power), the dispatcher (fights and
    // merges) and the bonuses; watched by the views and the balance bar.
    ReactiveProperty<std::int32_t> Power{0};

    TeamID Owner() const { return _owner; }
    UnitState State() const { return _state; }
    void SetState(UnitState state) { _state = state; }
    // The cell it defends (set by Defend) and the cell it marches to (set by MoveTo); null before.
    MapCell* OwnCell() const { return _ownCell; }
    MapCell* AttackTargetCell() const { return _attackTargetCell; }
    // The stack standing on the target cell now, looked up afresh each time; null without target.
    MutantUnit* TargetUnit() const;
    SceneObject& Object() const { return Component::Owner(); }

    void Defend(MapCell& cell);
    void MoveTo(MapCell& cell);
    void Wait();
    // The receiving side of a merge: Merge, and the punch of Merged().
    void WaitForMerge(MutantUnit& from);
    // Jumps into `to` (Merge; one hop 0.75 high onto a point one unit above `to`, shrinking to
    // nothing from 0.25 s on); `onJumped` runs 0.5 s later.
    void MergeTo(MutantUnit& to, std::function<void()> onJumped = {});
    // Turns to `target`, stands in Attack, and 0.25 s later returns to the state it had at the
    // call; `onAttacked` runs right after that.
    void PlayAttack(MutantUnit& target, std::function<void()> onAttacked = {});
    // After 0.25 s, a punch of the scale by (0.2, 0.5, 0.2) over 0.25 s.
    TweenHandle Merged();
    void WinDuel();
    // A punch of the scale by (0.2, 0.2, 0.2) over 0.5 s.
    TweenHandle Shake();
    // Dying at once, Dead 0.5 s later.
    void PlayDead();
    // The victory dance, facing the camera side; nothing for a dying or dead stack.
    void PlayDance();

    // Turns the stack to look at `point` with world up as up; nothing when it stands on it.
    void FaceTowards(const glm::vec3& point);
    // The same for a caller that knows where the stack stands (`from`, world).
    void FaceTowards(const glm::vec3& point, const glm::vec3& from);
    // Faces the camera side: 180 degrees about the vertical axis.
    void FaceCamera();

    // For the view.
    const IReadOnlyReactiveProperty<bool>& Walk() const { return _walk; }
    void SetWalk(bool walking) { _walk.SetValue(walking); }
    Observable<Unit> AttackStarted() const { return _attackStarted.AsObservable(); }
    Observable<Unit> JumpStarted() const { return _jumpStarted.AsObservable(); }
    Observable<Unit> DanceStarted() const { return _danceStarted.AsObservable(); }
    Observable<Unit> DuelWon() const { return _duelWon.AsObservable(); }
    // The death, with the kick to give the body, relative to the stack's rotation.
    Observable<glm::vec3> Died() const { return _died.AsObservable(); }

    // A stack template copies no state: every copy starts as a new stack.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MutantUnit>(); }

    Observable<MutantUnit*> OnPutBackAsObservable() const override { return _putBack.AsObservable(); }
    // Once per pull, for a pooled stack: its earlier use ends (every timer, tween, subscription
    // and handle tied to its object), it becomes a new stack of no team and power 0, and it is
    // sent back. Nothing for a stack that is not out of a pool.
    void PutBack() override;
    // Whether the stack is out of a pool, to go back to it; set by the factory as it pulls it.
    bool IsPooled() const { return _pooled; }
    void MarkPulled() { _pooled = true; }

private:
    bool CheckInitialised(const char* operation) const;
    // Turns the stack so that its forward is `forward` (unit length); nothing when it already
    // faces that way, as a marching stack does frame after frame.
    void Face(const glm::vec3& forward);
    // Runs `action` `seconds` of game time from now, unless the stack's object is gone by then.
    void After(double seconds, std::function<void()> action);

    std::optional<BattleServices> _services;
    TeamID _owner = TeamID::None;
    UnitState _state = UnitState::Defend;
    MapCell* _ownCell = nullptr;
    MapCell* _attackTargetCell = nullptr;

    glm::vec3 _facing{0.0f};  // the forward last turned to, with the local rotation that gave it
    glm::quat _facingRotation{1.0f, 0.0f, 0.0f, 0.0f};

    ReactiveProperty<bool> _walk{false};
    Subject<Unit> _attackStarted;
    Subject<Unit> _jumpStarted;
    Subject<Unit> _danceStarted;
    Subject<Unit> _duelWon;
    Subject<glm::vec3> _died;
    Subject<MutantUnit*> _putBack;
    bool _pooled = false;
};

}  // namespace cf
