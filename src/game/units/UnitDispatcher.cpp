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
#include "game/units/MutantFactory.h"
#include "game/units/MutantUnit.h"

namespace cf {

namespace {

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 offset = to - from;
    const float distance = glm::length(offset);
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
    _stateHandles[static_cast<std::size_t>(UnitState::Move)] = &UnitDispatcher::MovesUnitsHandler;
    _stateHandles[static_cast<std::size_t>(UnitState::Wait)] = &UnitDispatcher::WaitUnitsHandler;
    _stateHandles[static_cast<std::size_t>(UnitState::Defend)] = &UnitDispatcher::DefendUnitsHandler;
    _factory.MutantCreated().Subscribe([this](MutantUnit* unit) { AddMutant(unit); }).AddTo(Owner().GetLifetime());
}

void UnitDispatcher::StartControll() {
    if (_controlling) return;
    _controlling = true;
    _services.Updates.Add([this](const Time& time) { ControllUnits(time); }).AddTo(Owner().GetLifetime());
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
        .Add(Disposable([this, unit, dispatcher = Owner().GetLifetime().Token()] {
            if (dispatcher.IsAlive()) Forget(unit);
        }));
}

void UnitDispatcher::Forget(MutantUnit* unit) {
    const auto found = std::find(_mutants.begin(), _mutants.end(), unit);
    if (found != _mutants.end()) _mutants.erase(found);
}

void UnitDispatcher::ControllUnits(const Time& time) {
    _frameSeconds = static_cast<float>(time.DeltaTime());
    BeginPass();
    // By index: stacks created during the pass are appended and handled in the same pass.
    for (std::size_t i = 0; i < _mutants.size(); ++i) {
        MutantUnit& unit = *_mutants[i];
        const auto state = static_cast<std::size_t>(unit.State());
        if (state < _stateHandles.size() && _stateHandles[state]) (this->*_stateHandles[state])(unit);
    }
    RemoveDead();
}

void UnitDispatcher::BeginPass() {
    // A stack within the radius of another now stood at most one step further away when the pass
    // began (only the pass moves stacks, each at most once), so a reach of the radius plus a step
    // finds every candidate; the thousandth covers rounding.
    const float step = std::max(0.0f, _mutantMoveSpeed * _frameSeconds);
    _grid.Reset(INTERCEPTION_RADIUS + step + 0.001f, _mutants.size());
    for (std::size_t i = 0; i < _mutants.size(); ++i) _grid.Insert(i, _mutants[i]->Object().Position());
    _passStart = _mutants.size();

    const glm::mat4& stacksSpace = _factory.Owner().LocalToWorld();
    _stacksSpaceInvertible = std::abs(glm::determinant(glm::mat3(stacksSpace))) > 1e-12f;
    if (_stacksSpaceInvertible) _toStacksSpace = glm::affineInverse(stacksSpace);
}

void UnitDispatcher::RemoveDead() {
    const LifetimeToken alive = Owner().GetLifetime().Token();
    for (std::size_t i = _mutants.size(); i-- > 0;) {
        if (i >= _mutants.size()) continue;  // a MutantDead listener removed stacks
        MutantUnit* unit = _mutants[i];
        if (unit->State() != UnitState::Dead) continue;
        unit->Object().Destroy();
        _mutants.erase(_mutants.begin() + static_cast<std::ptrdiff_t>(i));
        _mutantDead.OnNext(unit);
        if (!alive.IsAlive()) return;
    }
}

void UnitDispatcher::DefendUnitsHandler(MutantUnit& unit) {
    MapCell* cell = unit.OwnCell();
    if (!cell) return;
    const float tolerance = HOME_TOLERANCE * HOME_TOLERANCE;
    if (DistanceSquared(unit.Object().Position(), cell->Position()) > tolerance) {
        MoveUnitTo(unit, cell->Object());
        return;
    }
    unit.SetWalk(false);
    unit.FaceCamera();
}

void UnitDispatcher::WaitUnitsHandler(MutantUnit& unit) {
    MutantUnit* target = unit.TargetUnit();
    if (target && target->State() == UnitState::Defend) unit.MoveTo(*unit.AttackTargetCell());
}

void UnitDispatcher::MovesUnitsHandler(MutantUnit& unit) {
    MutantUnit* target = unit.TargetUnit();
    if (!target) return;
    MoveUnitTo(unit, target->Object());

    if (MutantUnit* other = FindInterception(unit)) {
        StartDuel(unit, *other, &UnitDispatcher::ResolveMeeting);
        return;
    }
    const float arrival = ARRIVAL_RADIUS * ARRIVAL_RADIUS;
    if (DistanceSquared(unit.Object().Position(), target->Object().Position()) >= arrival) return;
    if (target->State() != UnitState::Defend)
        unit.Wait();
    else if (target->Owner() == unit.Owner())
        StartMerge(unit, *target);
    else
        StartDuel(unit, *target, &UnitDispatcher::ResolveFight);
}

void UnitDispatcher::MoveUnitTo(MutantUnit& unit, const SceneObject& target) {
    const glm::vec3 destination = target.Position();
    unit.FaceTowards(destination);
    const glm::vec3 next = MoveTowards(unit.Object().Position(), destination, _mutantMoveSpeed * _frameSeconds);
    SceneObject& object = unit.Object();
    if (_stacksSpaceInvertible && object.Parent() == &_factory.Owner())
        object.SetLocalPosition(glm::vec3(_toStacksSpace * glm::vec4(next, 1.0f)));
    else
        object.SetPosition(next);
}

MutantUnit* UnitDispatcher::FindInterception(const MutantUnit& unit) const {
    // The first stack in list order that qualifies, as a walk over the whole list would find it;
    // the grid only spares the walk the stacks that are far away.
    const glm::vec3 position = unit.Object().Position();
    std::size_t first = _mutants.size();
    auto consider = [&](std::size_t index) {
        if (index < first && Intercepts(unit, position, *_mutants[index])) first = index;
    };
    _grid.ForEachNear(position, consider);
    for (std::size_t index = _passStart; index < first; ++index) consider(index);
    return first < _mutants.size() ? _mutants[first] : nullptr;
}

bool UnitDispatcher::Intercepts(const MutantUnit& unit, const glm::vec3& position, const MutantUnit& other) const {
    if (&other == &unit || other.State() != UnitState::Move || other.Owner() == unit.Owner()) return false;
    return DistanceSquared(position, other.Object().Position()) <= INTERCEPTION_RADIUS * INTERCEPTION_RADIUS;
}

void UnitDispatcher::StartDuel(MutantUnit& unit, MutantUnit& other, Resolution resolve) {
    unit.PlayAttack(other);
    // Resolved when the second animation has ended, that is after both stacks were restored.
    other.PlayAttack(unit, [this, resolve, alive = Owner().GetLifetime().Token(), &other,
                            attacker = Handle<MutantUnit>(&unit, unit.Object().GetLifetime())] {
        if (alive.IsAlive() && attacker) (this->*resolve)(*attacker.Get(), other);
    });
    PlayPlayerSound(unit, "game_attack");
}

void UnitDispatcher::StartMerge(MutantUnit& unit, MutantUnit& target) {
    target.WaitForMerge(unit);
    unit.MergeTo(target, [this, alive = Owner().GetLifetime().Token(), &unit,
                          receiver = Handle<MutantUnit>(&target, target.Object().GetLifetime())] {
        if (alive.IsAlive() && receiver) ResolveMerge(unit, *receiver.Get());
    });
    PlayPlayerSound(unit, "game_combine");
}

void UnitDispatcher::ResolveMeeting(MutantUnit& unit, MutantUnit& other) {
    _services.Feedback.Vibrate(HapticPattern::HeavyImpact);
    if (unit.Power.Value() == other.Power.Value()) {
        unit.PlayDead();
        other.PlayDead();
    }
    // On equal powers the stack that was met counts as the winner, with nothing left.
    MutantUnit& winner = unit.Power.Value() > other.Power.Value() ? unit : other;
    MutantUnit& loser = &winner == &unit ? other : unit;
    winner.Power.SetValue(winner.Power.Value() - loser.Power.Value());
    winner.WinDuel();
    winner.Shake();
    loser.PlayDead();
}

void UnitDispatcher::ResolveMerge(MutantUnit& unit, MutantUnit& target) {
    _services.Feedback.Vibrate(HapticPattern::MediumImpact);
    target.Power.SetValue(AddTroops(target.Power.Value(), unit.Power.Value()));
    target.SetState(UnitState::Defend);
    if (MapCell* cell = target.OwnCell()) cell->Merged();
    unit.SetState(UnitState::Dead);
}

void UnitDispatcher::ResolveFight(MutantUnit& unit, MutantUnit& defender) {
    _services.Feedback.Vibrate(HapticPattern::HeavyImpact);
    // On equal powers the defender holds the cell, with nothing left.
    MutantUnit& winner = unit.Power.Value() > defender.Power.Value() ? unit : defender;
    MutantUnit& loser = &winner == &unit ? defender : unit;
    winner.Power.SetValue(winner.Power.Value() - loser.Power.Value());
    if (MapCell* cell = unit.AttackTargetCell()) cell->CaptureCell(winner);
    winner.WinDuel();
    winner.Shake();
    loser.PlayDead();
}

void UnitDispatcher::PlayPlayerSound(const MutantUnit& unit, const char* sound) {
    if (unit.Owner() == TeamID::Player) _services.Feedback.PlaySound(sound);
}

}  // namespace cf
