/*
 * Runs the battle pass over the list of stacks. Init fills a table of handlers indexed by
 * UnitState and subscribes to the factory, and StartControll then has ControllUnits called with
 * each update. A pass snapshots positions into an array and a grid, lets the handler for each
 * stack's current state act, and finally sweeps out the dead. Handlers only start duels and
 * merges; the outcome is settled later, in a Resolve method called back when the animation ends.
 * List indices tie the stacks, the positions and the grid together, so a removal during the pass
 * switches the searches back to the scene objects.
 */
#include "game/units/UnitDispatcher.h"

#include <algorithm>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/map/MapCell.h"
#include "game/map/TroopCount.h"
#include "game/units/BattleEvents.h"
#include "game/units/MutantFactory.h"
#include "game/units/MutantUnit.h"

namespace cf {

namespace {

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 offset = to - from;
    const float distance = glm::length(offset);
    // Landing exactly on the goal avoids overshooting and jittering around it, and a zero distance
    // must not reach the division below. With 10 units to go and a step of 0.5, the result lies
    // 0.5 along the line.
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + offset / distance * maxStep;
}

float DistanceSquared(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 offset = a - b;
    return glm::dot(offset, offset);
}

}  // namespace

UnitDispatcher::UnitDispatcher(MutantFactory& factory, float moveSpeed, BattleServices services)
    : _factory(factory), _mutantMoveSpeed(moveSpeed), _services(services) {}

void UnitDispatcher::Init() {
    if (_initialised) {
        Log::Error("UnitDispatcher::Init called twice; ignored");
        return;
    }
    _initialised = true;
    // The table is indexed by the enum's numeric value, so its size must stay above the highest
    // state, Dance = 8.
    _stateHandles[static_cast<std::size_t>(UnitState::Move)] = &UnitDispatcher::MovesUnitsHandler;
    _stateHandles[static_cast<std::size_t>(UnitState::Wait)] = &UnitDispatcher::WaitUnitsHandler;
    _stateHandles[static_cast<std::size_t>(UnitState::Defend)] = &UnitDispatcher::DefendUnitsHandler;
    _factory.MutantCreated().Subscribe([this](MutantUnit* unit) { AddMutant(unit); }).AddTo(OwnerLifetime());
}

void UnitDispatcher::StartControll() {
    if (_controlling) return;
    _controlling = true;
    _services.Updates.Add([this](const Time& time) { ControllUnits(time); }).AddTo(OwnerLifetime());
}

void UnitDispatcher::PlayersDance() {
    for (MutantUnit* unit : _mutants)
        if (unit->Owner() == TeamID::Player) unit->PlayDance();
}

void UnitDispatcher::AddMutant(MutantUnit* unit) {
    _mutants.push_back(unit);
    // A stack whose object goes some other way than through the removal step must not be left
    // in the list.
    unit->Object()
        .GetLifetime()
        .Add(Disposable([this, unit, dispatcher = OwnerLifetime().Token()] {
            // The stack may outlive the dispatcher, so the token is checked before `this` is
            // touched. After a normal removal Forget finds nothing and returns.
            if (dispatcher.IsAlive()) Forget(unit);
        }));
}

void UnitDispatcher::Forget(MutantUnit* unit) {
    const auto found = std::find(_mutants.begin(), _mutants.end(), unit);
    if (found == _mutants.end()) return;
    _mutants.erase(found);
    // Erasing shifts every later index, so the cached positions and the grid's indices no longer
    // match the list. They stay unused until BeginPass rebuilds them.
    _passIntact = false;
}

void UnitDispatcher::ControllUnits(const Time& time) {
    _frameSeconds = static_cast<float>(time.DeltaTime());
    BeginPass();
    // By index: stacks created during the pass are appended and handled in the same pass.
    for (std::size_t i = 0; i < _mutants.size(); ++i) {
        // The reference is to the stack itself, not to its slot in the vector, so it survives a
        // reallocation when a handler causes new stacks to be appended.
        MutantUnit& unit = *_mutants[i];
        const auto state = static_cast<std::size_t>(unit.State());
        // The state is read at the stack's turn, so a change made by an earlier stack in this pass
        // already counts. A negative state would turn into a huge index and fail the bounds test;
        // a null entry leaves the stack alone.
        if (state < _stateHandles.size() && _stateHandles[state]) (this->*_stateHandles[state])(unit, i);
    }
    RemoveDead();
}

void UnitDispatcher::BeginPass() {
    const glm::mat4& stacksSpace = _factory.Owner().LocalToWorld();
    // Must be settled before the positions are gathered below, because PositionOf uses it to
    // choose between local and world coordinates.
    _stacksSpacePlain = stacksSpace == glm::mat4(1.0f);
    // The determinant of the 3x3 part is the volume scale: a uniform scale of 0.001 gives 1e-9 and
    // passes, while a flattened axis gives 0 and has no inverse.
    _stacksSpaceInvertible = std::abs(glm::determinant(glm::mat3(stacksSpace))) > 1e-12f;
    if (_stacksSpaceInvertible) _toStacksSpace = glm::affineInverse(stacksSpace);

    // A stack within the radius of another now stood at most one step further away when the pass
    // began (only the pass moves stacks, each at most once), so a reach of the radius plus a step
    // finds every candidate; the thousandth covers rounding.
    const float step = std::max(0.0f, _mutantMoveSpeed * _frameSeconds);
    // At a speed of 2 and a frame of 0.02 s the step is 0.04, which makes the reach 1.25 + 0.04 +
    // 0.001 = 1.291.
    _grid.Reset(INTERCEPTION_RADIUS + step + 0.001f);
    const std::size_t count = _mutants.size();
    _positions.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const MutantUnit& unit = *_mutants[i];
        _positions[i] = PositionOf(unit);
        // Only marching stacks, and waiting ones that march again, can be met during the pass:
        // they alone span the grid, which so stays as small as the battle.
        const bool marches = unit.State() == UnitState::Move || unit.State() == UnitState::Wait;
        // The grid ignores height. Distance on the ground never exceeds the full distance, so no
        // candidate is lost, and FindInterception still makes the exact test in three dimensions.
        _grid.Insert(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(unit.Owner()),
                     {_positions[i].x, _positions[i].z}, marches);
    }
    _grid.Build();
    _passStart = count;
    _passIntact = true;
}

void UnitDispatcher::RemoveDead() {
    // Taken up front because a MutantDead listener may destroy the dispatcher, after which no
    // member may be read.
    const LifetimeToken alive = OwnerLifetime().Token();
    // Backwards, so that an erase moves only entries already visited.
    for (std::size_t i = _mutants.size(); i-- > 0;) {
        if (i >= _mutants.size()) continue;  // a MutantDead listener removed stacks
        MutantUnit* unit = _mutants[i];
        if (unit->State() != UnitState::Dead) continue;
        // Leaves the list before anyone is told, so listeners see Mutants() without it, and the
        // Forget triggered by destroying the object has nothing left to do.
        _mutants.erase(_mutants.begin() + static_cast<std::ptrdiff_t>(i));
        _mutantDead.OnNext(unit);
        if (!alive.IsAlive()) return;
        // Announced first, while it is still the stack that died; then its pool takes it back.
        if (unit->IsPooled())
            unit->PutBack();
        else
            unit->Object().Destroy();
    }
}

void UnitDispatcher::DefendUnitsHandler(MutantUnit& unit, std::size_t index) {
    MapCell* cell = unit.OwnCell();
    if (!cell) return;
    const float tolerance = HOME_TOLERANCE * HOME_TOLERANCE;
    const glm::vec3 home = cell->Position();
    // Compared as squares to spare the square root. The last step lands exactly on the cell
    // centre, so the following pass finds the defender home, stops the walk and turns it to the
    // camera.
    if (DistanceSquared(PositionOf(unit, index), home) > tolerance) {
        MoveUnitTo(unit, index, home);
        return;
    }
    unit.SetWalk(false);
    unit.FaceCamera();
}

void UnitDispatcher::WaitUnitsHandler(MutantUnit& unit, std::size_t /*index*/) {
    MutantUnit* target = unit.TargetUnit();
    // Only sends the stack out again; whether it merges or fights is decided by MovesUnitsHandler
    // on a later pass, from the owners at that time.
    if (target && target->State() == UnitState::Defend) unit.MoveTo(*unit.AttackTargetCell());
}

void UnitDispatcher::MovesUnitsHandler(MutantUnit& unit, std::size_t index) {
    MutantUnit* target = unit.TargetUnit();
    if (!target) return;
    // Heads for where the target stack stands now, not for its cell, so a defender still walking
    // home is followed.
    const glm::vec3 position = MoveUnitTo(unit, index, PositionOf(*target));

    // Tested before arrival: an enemy met on the way takes precedence over a target reached in the
    // same step.
    if (MutantUnit* other = FindInterception(unit, position)) {
        StartDuel(unit, *other, &UnitDispatcher::ResolveMeeting);
        return;
    }
    const float arrival = ARRIVAL_RADIUS * ARRIVAL_RADIUS;
    // Exactly 1.25 away is not yet arrived, whereas the interception test includes its radius.
    if (DistanceSquared(position, PositionOf(*target)) >= arrival) return;
    // A busy target can neither receive nor fight, whichever team it belongs to, so the newcomer
    // waits until it defends again.
    if (target->State() != UnitState::Defend)
        unit.Wait();
    else if (target->Owner() == unit.Owner())
        StartMerge(unit, *target);
    else
        StartDuel(unit, *target, &UnitDispatcher::ResolveFight);
}

glm::vec3 UnitDispatcher::MoveUnitTo(MutantUnit& unit, std::size_t index, const glm::vec3& destination) {
    const glm::vec3 from = PositionOf(unit, index);
    // Turned before stepping, while there is still a direction: after the last step both points
    // coincide.
    unit.FaceTowards(destination, from);
    const glm::vec3 next = MoveTowards(from, destination, _mutantMoveSpeed * _frameSeconds);
    SceneObject& object = unit.Object();
    glm::vec3 now = next;
    if (UnderPlainStacksSpace(unit)) {
        object.SetLocalPosition(next);
    } else {
        // The cached inverse holds only for children of the factory's object; a stack under
        // another parent, or under a matrix without an inverse, is placed through its world
        // position.
        if (_stacksSpaceInvertible && object.Parent() == &_factory.Owner())
            object.SetLocalPosition(glm::vec3(_toStacksSpace * glm::vec4(next, 1.0f)));
        else
            object.SetPosition(next);
        // Read back, so that the cache holds what the object itself reports after the conversion,
        // rounding included.
        now = object.Position();
    }
    // Stacks handled later in this pass must see the new position. Those created during the pass
    // have no slot in the array.
    if (_passIntact && index < _passStart) _positions[index] = now;
    return now;
}

glm::vec3 UnitDispatcher::PositionOf(const MutantUnit& unit, std::size_t index) const {
    return _passIntact && index < _passStart ? _positions[index] : PositionOf(unit);
}

glm::vec3 UnitDispatcher::PositionOf(const MutantUnit& unit) const {
    return UnderPlainStacksSpace(unit) ? unit.Object().LocalPosition() : unit.Object().Position();
}

bool UnitDispatcher::UnderPlainStacksSpace(const MutantUnit& unit) const {
    return _stacksSpacePlain && unit.Object().Parent() == &_factory.Owner();
}

MutantUnit* UnitDispatcher::FindInterception(const MutantUnit& unit, const glm::vec3& position) const {
    // The first stack in list order that qualifies, as a walk over the whole list would find it;
    // the grid only spares the walk the stacks that are far away.
    std::size_t first = _mutants.size();
    if (!_passIntact) {
        // Setting `first` to k also ends the loop, since the next k is no longer below it.
        for (std::size_t k = 0; k < first; ++k)
            if (Intercepts(unit, position, *_mutants[k])) first = k;
        return first < _mutants.size() ? _mutants[first] : nullptr;
    }
    constexpr float RADIUS = INTERCEPTION_RADIUS * INTERCEPTION_RADIUS;
    _grid.ForEachNear({position.x, position.z}, static_cast<std::uint32_t>(unit.Owner()), [&](std::uint32_t k) {
        // Keeping the lowest index makes the result independent of the order in which the grid
        // visits its entries. No owner is tested here: the owner passed to the grid has to keep
        // the stack's own team, and so the stack itself, out.
        if (k >= first || DistanceSquared(position, _positions[k]) > RADIUS) return;
        // The state is read live, because a stack that marched when the grid was built may since
        // have entered a duel.
        if (_mutants[k]->State() == UnitState::Move) first = k;
    });
    // Stacks created during the pass are not in the grid. Their indices are higher than any it
    // holds, so this loop runs only when the grid found nothing.
    for (std::size_t k = _passStart; k < first; ++k)
        if (Intercepts(unit, position, *_mutants[k])) first = k;
    return first < _mutants.size() ? _mutants[first] : nullptr;
}

bool UnitDispatcher::Intercepts(const MutantUnit& unit, const glm::vec3& position, const MutantUnit& other) const {
    if (&other == &unit || other.State() != UnitState::Move || other.Owner() == unit.Owner()) return false;
    return DistanceSquared(position, PositionOf(other)) <= INTERCEPTION_RADIUS * INTERCEPTION_RADIUS;
}

// The callback belongs to `other`, whose animation runs it, so `other` is captured directly. The
// attacker may vanish meanwhile and is held through a handle; if it has gone, the duel is not
// resolved.
void UnitDispatcher::StartDuel(MutantUnit& unit, MutantUnit& other, Resolution resolve) {
    unit.PlayAttack(other);
    // Resolved when the second animation has ended, that is after both stacks were restored.
    other.PlayAttack(unit, [this, resolve, alive = OwnerLifetime().Token(), &other,
                            attacker = Handle<MutantUnit>(&unit, unit.Object().GetLifetime())] {
        if (alive.IsAlive() && attacker) (this->*resolve)(*attacker.Get(), other);
    });
    PlayPlayerSound(unit, "game_attack");
}

void UnitDispatcher::StartMerge(MutantUnit& unit, MutantUnit& target) {
    // The receiver is held from here until ResolveMerge returns it to Defend, the state that
    // waiting stacks watch for.
    target.WaitForMerge(unit);
    unit.MergeTo(target, [this, alive = OwnerLifetime().Token(), &unit,
                          receiver = Handle<MutantUnit>(&target, target.Object().GetLifetime())] {
        if (alive.IsAlive() && receiver) ResolveMerge(unit, *receiver.Get());
    });
    PlayPlayerSound(unit, "game_combine");
}

void UnitDispatcher::ResolveMeeting(MutantUnit& unit, MutantUnit& other) {
    _services.Feedback.Vibrate(HapticPattern::HeavyImpact);
    const bool bothDie = unit.Power.Value() == other.Power.Value();
    if (bothDie) {
        unit.PlayDead();
        other.PlayDead();
    }
    // On equal powers the stack that was met counts as the winner, with nothing left.
    MutantUnit& winner = unit.Power.Value() > other.Power.Value() ? unit : other;
    MutantUnit& loser = &winner == &unit ? other : unit;
    // Raised before the subtraction, because the event reads both powers from the stacks: 7
    // against 4 is reported as 7, 4 and 3 left.
    RaiseFought(nullptr, unit, other, bothDie ? TeamID::None : winner.Owner(), winner.Power.Value() - loser.Power.Value());
    winner.Power.SetValue(winner.Power.Value() - loser.Power.Value());
    winner.WinDuel();
    winner.Shake();
    loser.PlayDead();
}

void UnitDispatcher::ResolveMerge(MutantUnit& unit, MutantUnit& target) {
    _services.Feedback.Vibrate(HapticPattern::MediumImpact);
    target.Power.SetValue(AddTroops(target.Power.Value(), unit.Power.Value()));
    target.SetState(UnitState::Defend);
    if (MapCell* cell = target.OwnCell()) {
        cell->Merged();
        // The joining stack's power is untouched, so the event carries the amount added beside the
        // receiver's new total.
        _services.Events.Raise(StacksMerged{cell, target.Owner(), unit.Power.Value(), target.Power.Value()});
    }
    // Straight to Dead without a death animation, as its troops live on in the target; RemoveDead
    // then takes it out of the list.
    unit.SetState(UnitState::Dead);
}

void UnitDispatcher::ResolveFight(MutantUnit& unit, MutantUnit& defender) {
    _services.Feedback.Vibrate(HapticPattern::HeavyImpact);
    // On equal powers the defender holds the cell, with nothing left.
    MutantUnit& winner = unit.Power.Value() > defender.Power.Value() ? unit : defender;
    MutantUnit& loser = &winner == &unit ? defender : unit;
    MapCell* cell = unit.AttackTargetCell();
    RaiseFought(cell, unit, defender, winner.Owner(), winner.Power.Value() - loser.Power.Value());
    winner.Power.SetValue(winner.Power.Value() - loser.Power.Value());
    // Called whichever side won, and after the subtraction, so the cell is handed a winner that
    // already carries its remaining troops.
    if (cell) cell->CaptureCell(winner);
    winner.WinDuel();
    winner.Shake();
    loser.PlayDead();
}

// Must be called while both stacks still hold their powers from before the fight.
void UnitDispatcher::RaiseFought(const MapCell* cell, const MutantUnit& attacker, const MutantUnit& defender,
                                 TeamID winner, std::int32_t left) {
    _services.Events.Raise(StacksFought{cell, attacker.Owner(), defender.Owner(), attacker.Power.Value(),
                                        defender.Power.Value(), winner, left});
}

void UnitDispatcher::PlayPlayerSound(const MutantUnit& unit, const char* sound) {
    // Decided by the acting stack alone: an enemy attacking a player's stack makes no sound here.
    if (unit.Owner() == TeamID::Player) _services.Feedback.PlaySound(sound);
}

}  // namespace cf
