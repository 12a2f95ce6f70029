#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "game/map/TeamID.h"
#include "game/units/BattleServices.h"
#include "game/units/InterceptionGrid.h"
#include "game/units/UnitState.h"

namespace cf {

class MapCell;
class MutantFactory;
class MutantUnit;
class SceneObject;

// Drives every stack of a level, once per frame: marching stacks step in a straight line to
// their target, stacks of different teams that meet on the way fight, arrivals merge into a
// friendly stack, wait for a busy one or fight the defender (and may take the cell), defenders
// walk back to their cell centre, and dead stacks are removed. Player and enemy stacks alike.
//
// Interception takes the first stack in list order that qualifies; to find it without testing
// every pair it looks only at the stacks bucketed near the one that looks (InterceptionGrid),
// which gives the same stack a walk over the whole list would. The pass keeps every stack's
// position side by side for that test, updated as the stacks step.
//
// Lifetime: on the level's units object, next to the factory. The pass and every subscription
// are tied to that object and end with the level; the fight and merge resolutions are tied to
// the stacks that play them.
class UnitDispatcher : public Component {
public:
    static constexpr float INTERCEPTION_RADIUS = 1.25f;  // marching stacks this close (or closer) fight
    static constexpr float ARRIVAL_RADIUS = 1.25f;       // closer than this to the target stack: arrived
    static constexpr float HOME_TOLERANCE = 0.01f;       // a defender this close to its cell is home

    // `moveSpeed` is the marching speed in world units per second of game time.
    UnitDispatcher(MutantFactory& factory, float moveSpeed, BattleServices services);

    // Registers every stack the factory makes from now on. Once, by Level::Init, before the
    // cells make their stacks.
    void Init();
    // Starts the per-frame pass; it runs until the level is destroyed. A second call on a
    // running dispatcher does nothing, so resuming play never runs two passes.
    void StartControll();
    bool IsControlling() const { return _controlling; }
    // Every player stack, in list order, dances.
    void PlayersDance();

    // Every live stack of the level, in creation order.
    const std::vector<MutantUnit*>& Mutants() const { return _mutants; }
    std::size_t Count() const { return _mutants.size(); }
    // A dead stack, after it was removed from the list (its object is going).
    Observable<MutantUnit*> MutantDead() const { return _mutantDead.AsObservable(); }
    float MoveSpeed() const { return _mutantMoveSpeed; }

    // One pass; the per-frame callback calls it, and so may a bench.
    void ControllUnits(const Time& time);

    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    // The stack and its index in the list.
    using Handler = void (UnitDispatcher::*)(MutantUnit&, std::size_t);

    void BeginPass();
    void AddMutant(MutantUnit* unit);
    void Forget(MutantUnit* unit);
    void RemoveDead();

    void DefendUnitsHandler(MutantUnit& unit, std::size_t index);
    void WaitUnitsHandler(MutantUnit& unit, std::size_t index);
    void MovesUnitsHandler(MutantUnit& unit, std::size_t index);
    // Steps the stack towards `destination`; returns where it stands now.
    glm::vec3 MoveUnitTo(MutantUnit& unit, std::size_t index, const glm::vec3& destination);
    // Where the stack stands in the world now.
    glm::vec3 PositionOf(const MutantUnit& unit, std::size_t index) const;
    glm::vec3 PositionOf(const MutantUnit& unit) const;
    bool UnderPlainStacksSpace(const MutantUnit& unit) const;
    MutantUnit* FindInterception(const MutantUnit& unit, const glm::vec3& position) const;
    bool Intercepts(const MutantUnit& unit, const glm::vec3& position, const MutantUnit& other) const;

    using Resolution = void (UnitDispatcher::*)(MutantUnit&, MutantUnit&);

    // Both stacks play their attack; `resolve` runs when the second one's has ended.
    void StartDuel(MutantUnit& unit, MutantUnit& other, Resolution resolve);
    void StartMerge(MutantUnit& unit, MutantUnit& target);
    void ResolveMeeting(MutantUnit& unit, MutantUnit& other);
    void ResolveMerge(MutantUnit& unit, MutantUnit& target);
    void ResolveFight(MutantUnit& unit, MutantUnit& defender);
    // `cell` is the defended cell, none for a meeting on the way; `winner` None when both died.
    void RaiseFought(const MapCell* cell, const MutantUnit& attacker, const MutantUnit& defender, TeamID winner,
                     std::int32_t left);
    void PlayPlayerSound(const MutantUnit& unit, const char* sound);

    MutantFactory& _factory;
    float _mutantMoveSpeed;
    BattleServices _services;
    std::vector<MutantUnit*> _mutants;
    Subject<MutantUnit*> _mutantDead;
    std::array<Handler, 9> _stateHandles{};  // by UnitState; empty: the stack stands still
    float _frameSeconds = 0.0f;              // game time of the frame being passed
    // Where every stack stood when the pass began; the stacks made during the pass come after
    // _passStart in the list and are not in it.
    InterceptionGrid _grid;
    std::size_t _passStart = 0;
    // Of the stacks before _passStart, by index: where each stands now. Good while the list
    // keeps its order; a stack leaving it during the pass sends the test back to the stacks
    // themselves.
    std::vector<glm::vec3> _positions;
    bool _passIntact = false;
    // The world-to-local transform of the stacks' parent (the factory object) for this pass, so
    // that a step does not invert the same matrix for every stack. When it is the identity (as
    // in a level), a stack's local position is its world position and no matrix is needed.
    glm::mat4 _toStacksSpace{1.0f};
    bool _stacksSpaceInvertible = false;
    bool _stacksSpacePlain = false;
    bool _initialised = false;
    bool _controlling = false;
};

}  // namespace cf
