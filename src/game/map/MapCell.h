#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Disposable.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "game/map/CellRulesData.h"
#include "game/map/CellTemplate.h"
#include "game/map/TeamID.h"
#include "game/units/BattleServices.h"

namespace cf {

class BaseBonusView;
class CellsColorsScheme;
class GrowthSpeedCustomer;
class MapCellsRules;
class MutantFactory;
class MutantUnit;
class SceneObject;

// A territory cell of a level: an owner, the one stack standing on it, and the growth timer
// that feeds that stack. After Init the cell always has a stack whose team is the cell's owner
// (a neutral cell holds a None stack); a cell whose stack marched out gets a new one of power 0.
//
// Lifetime: lives with its level. The growth timer and every subscription the cell makes are
// tied to its object and stop when the object is destroyed or its level discarded.
//
// Code that only reads cells includes MapCellReads.h instead of this header.
class MapCell : public Component {
public:
    // The cell keeps `authored` as it is; everything authored about the cell is read from it.
    MapCell(BattleServices services, CellTemplate authored);

    // The cell as authored (team and power at the start, areas, loot, ...).
    const CellTemplate& Authored() const { return _authored; }
    TeamID StartTeam() const { return _authored.Team; }
    std::int32_t StartPower() const { return _authored.Power; }
    // The cell's own area on the ground, and the larger one that the selection may also answer
    // to; world units around the cell's position.
    float HitRadius() const { return _authored.HitRadius; }
    float TriggerRadius() const { return _authored.TriggerRadius; }

    const IReadOnlyReactiveProperty<TeamID>& Owner() const { return _owner; }
    // Never null after Init (see the class comment).
    const IReadOnlyReactiveProperty<MutantUnit*>& CurrentUnit() const { return _currentUnit; }
    // Highlights set by the selection presenter: the cell is chosen / is the order's target.
    ReactiveProperty<bool> Selected{false};
    ReactiveProperty<bool> Targeted{false};
    // False while a bomb lies on the cell or a freeze holds it; the enemy sends nothing from it.
    bool CanAttack = true;
    BaseBonusView* CurrentBonus() const { return _currentBonus; }

    bool IsPlayerCell() const { return _owner.Value() == TeamID::Player; }
    const CellRulesData& CurrentRules() const;
    // Seconds between two growth ticks for the current owner, upgrades and tuning applied.
    float GrowthInterval() const;
    glm::vec3 Position() const;
    SceneObject& Object() const { return Component::Owner(); }
    const std::string& Name() const;

    // Once per cell, by Level::Init: owner and attack flag to their start, the view, and the
    // start stack of StartPower(). The factory, rules and customer must outlive the cell.
    void Init(const CellsColorsScheme* colorsScheme, MutantFactory& factory, const MapCellsRules& rules,
              GrowthSpeedCustomer& growthSpeedCustomer);

    // Sends the whole stack to `target` and keeps a new stack of power 0; a stack of power 0 or
    // less stays home. Tests neither CanAttack nor the path: the callers decide.
    void Attack(MapCell& target);
    // Makes `unit` the cell's stack and its team the owner (with the capture sounds), and
    // restarts growth for the new owner. The stack already standing here changes nothing.
    void CaptureCell(MutantUnit& unit);

    void SetBonus(BaseBonusView* bonus) { _currentBonus = bonus; }
    void SetAttackStatus(bool canAttack) { CanAttack = canAttack; }
    void PlayBonusVFX() { _bonusVFX.OnNext(Unit{}); }
    void Merged() { _mergeVFX.OnNext(Unit{}); }

    // (Re)starts the growth timer with the period computed now; the first tick comes a full
    // period later.
    void StartCount();
    void PauseCount();
    bool IsCounting() const { return !_growthTimer.IsDisposed(); }
    // The ticks that `duration` seconds hold at the owner's raw interval, at once.
    void GrowthBy(float duration);

    // For the view: the stack went out, a friendly stack merged in, a bonus strengthened the cell.
    // What happened in play goes to BattleEvents instead.
    Observable<Unit> SpawnVFXPlayed() const { return _spawnVFX.AsObservable(); }
    Observable<Unit> MergeVFXPlayed() const { return _mergeVFX.AsObservable(); }
    Observable<Unit> BonusVFXPlayed() const { return _bonusVFX.AsObservable(); }

    void OnAttach() override;
    void OnDestroy() override { PauseCount(); }
    // A copy of the authored cell, not initialised.
    std::unique_ptr<Component> Clone() const override;

private:
    void CreateMutant(std::int32_t power);
    // Adds `ticksCount` ticks of the owner's growth to a defending stack, up to the cap.
    void GrowthPower(int ticksCount);

    BattleServices _services;
    const CellTemplate _authored;

    ReactiveProperty<TeamID> _owner{TeamID::None};
    ReactiveProperty<MutantUnit*> _currentUnit{nullptr};
    BaseBonusView* _currentBonus = nullptr;
    Subject<Unit> _spawnVFX;
    Subject<Unit> _mergeVFX;
    Subject<Unit> _bonusVFX;

    MutantFactory* _factory = nullptr;
    const MapCellsRules* _rules = nullptr;
    GrowthSpeedCustomer* _growthSpeedCustomer = nullptr;
    Disposable _growthTimer;  // disposed: not counting
};

}  // namespace cf
