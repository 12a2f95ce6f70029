/*
 * Runs one cell's owner, stack and growth. Init stores the factory, rules and speed source, then
 * makes the start stack through CreateMutant; Attack sends that stack off and puts an empty one in
 * its place; CaptureCell swaps in an arriving stack along with its team. The growth timer calls
 * GrowthPower, which raises the power of a defending stack up to the cap. Battle events are raised
 * last, once the cell's own state is up to date.
 */
#include "game/map/MapCell.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/map/IMapCellPresenter.h"
#include "game/map/MapCellReads.h"
#include "game/map/MapCellsRules.h"
#include "game/units/BattleEvents.h"
#include "game/units/GrowthSpeedCustomer.h"
#include "game/units/MutantFactory.h"
#include "game/units/MutantUnit.h"

namespace cf {

namespace {

// What a cell that was never initialised grows by: nothing.
constexpr CellRulesData UNSET_RULES{1.0e6f, 0, 0};

}  // namespace

MapCell::MapCell(BattleServices services, CellTemplate authored) : _services(services), _authored(std::move(authored)) {}

const CellRulesData& MapCell::CurrentRules() const { return _rules ? _rules->GetRules(_owner.Value()) : UNSET_RULES; }

// Upgrades and tuning come in through the customer, which Init sets; until then the raw interval
// of the rules stands in.
float MapCell::GrowthInterval() const {
    return _growthSpeedCustomer ? _growthSpeedCustomer->GetGrowthSpeed(*this) : CurrentRules().GrowthInterval;
}

glm::vec3 MapCell::Position() const { return Object().Position(); }

const std::string& MapCell::Name() const { return Object().Name(); }

void MapCell::OnAttach() {
    // The timer is a member, so it is stopped by hand when the object's life ends.
    Disposable([this] { PauseCount(); }).AddTo(Object().GetLifetime());
}

void MapCell::Init(const CellsColorsScheme* colorsScheme, MutantFactory& factory, const MapCellsRules& rules,
                   GrowthSpeedCustomer& growthSpeedCustomer) {
    CanAttack = true;
    // Set before CreateMutant runs below, because the factory is asked for a stack of the owner's
    // team.
    _owner.SetValue(_authored.Team);
    _factory = &factory;
    _rules = &rules;
    _growthSpeedCustomer = &growthSpeedCustomer;
    // A running timer keeps the period it was made with, so a speed change has to restart it; the
    // part of the period already waited is lost.
    growthSpeedCustomer.Changed()
        .Subscribe([this](const GrowthSpeedCustomer*) {
            // A paused cell (frozen, say) stays paused through speed changes.
            if (IsCounting()) StartCount();
        })
        .AddTo(Object().GetLifetime());
    // The view is set up while CurrentUnit is still null; the start stack follows on the next
    // line.
    if (auto* presenter = Object().GetComponent<IMapCellPresenter>()) presenter->Init(colorsScheme, *this);
    CreateMutant(_authored.Power);
}

void MapCell::CreateMutant(std::int32_t power) {
    if (!_factory) {
        Log::Errorf("MapCell '{}': a stack was asked for before Init; none made", Name());
        return;
    }
    MutantUnit& unit = _factory->CreateMutant(_owner.Value());
    _currentUnit.SetValue(&unit);
    unit.Object().SetPosition(Position());
    unit.Power.SetValue(power);
    unit.Defend(*this);
}

void MapCell::Attack(MapCell& target) {
    MutantUnit* unit = _currentUnit.Value();
    if (!unit || unit->Power.Value() <= 0) return;
    // Read before the march, since the event below is raised after it has begun and reports the
    // power that left.
    const std::int32_t sent = unit->Power.Value();
    unit->MoveTo(target);
    // Replaces _currentUnit, while the local pointer still names the marching stack for the event
    // below. The growth timer is not restarted here.
    CreateMutant(0);
    _spawnVFX.OnNext(Unit{});
    _services.Events.Raise(StackSent{this, &target, unit->Owner(), sent});
}

void MapCell::CaptureCell(MutantUnit& unit) {
    MutantUnit* current = _currentUnit.Value();
    if (&unit == current) return;
    // A sound plays only when the player gains or loses the cell; a change between two enemy teams
    // is silent, and so is one player stack replacing another.
    const bool heldByPlayer = current && current->Owner() == TeamID::Player;
    const bool takenByPlayer = unit.Owner() == TeamID::Player;
    if (heldByPlayer && !takenByPlayer)
        _services.Feedback.PlaySound("game_lose");
    else if (!heldByPlayer && takenByPlayer)
        _services.Feedback.PlaySound("game_gain");
    // Kept for the event, because the owner is overwritten two lines below.
    const TeamID oldOwner = _owner.Value();
    _currentUnit.SetValue(&unit);
    _owner.SetValue(unit.Owner());
    unit.Defend(*this);
    // Has to follow the owner change, as the new period is computed for the current owner.
    StartCount();
    _services.Events.Raise(CellCaptured{this, oldOwner, unit.Owner(), unit.Power.Value()});
}

void MapCell::StartCount() {
    // Ends the previous timer first, so a restart replaces it instead of adding a second one.
    _growthTimer.Dispose();
    const double period = GrowthInterval();
    _growthTimer = _services.Timers.Every(Clock::Game, period, [this] { GrowthPower(1); });
}

void MapCell::PauseCount() { _growthTimer.Dispose(); }

void MapCell::GrowthBy(float duration) {
    const float interval = CurrentRules().GrowthInterval;
    // Written as a negation so that NaN is refused together with zero and negative intervals.
    if (!(interval > 0.0f)) return;
    // Only whole ticks count: 10 seconds at an interval of 3 give 3 ticks, and the last second is
    // dropped.
    const float ticks = std::floor(duration / interval);
    // Far more ticks than any cap needs; keeps the conversion defined.
    GrowthPower(static_cast<int>(std::clamp(ticks, 0.0f, 1.0e6f)));
}

void MapCell::GrowthPower(int ticksCount) {
    MutantUnit* unit = _currentUnit.Value();
    // A tick while the stack merges, fights or marches is lost, not kept for later.
    if (!unit || unit->State() != UnitState::Defend) return;
    const CellRulesData& rules = CurrentRules();
    const std::int32_t power = unit->Power.Value();
    // A stack already above the cap keeps its power; growth does not cut it down.
    if (power >= rules.MaxPower) return;
    // 64 bits are needed because a million ticks of a 100000 step make 1e11.
    const std::int64_t grown = static_cast<std::int64_t>(power) +
                               static_cast<std::int64_t>(ticksCount) * static_cast<std::int64_t>(rules.GrowthPower);
    // With power 38, a step of 3 and a cap of 40, one tick gives 41, cut to 40, and the event
    // reports a gain of 2.
    const auto next = static_cast<std::int32_t>(std::min<std::int64_t>(grown, rules.MaxPower));
    unit->Power.SetValue(next);
    if (next != power) _services.Events.Raise(CellGrown{this, unit->Owner(), next - power, next});
}

std::unique_ptr<Component> MapCell::Clone() const {
    return std::make_unique<MapCell>(_services, _authored);
}

namespace MapCellReads {

const std::string& Name(const MapCell& cell) { return cell.Name(); }
glm::vec3 Position(const MapCell& cell) { return cell.Position(); }
SceneObject& Object(const MapCell& cell) { return cell.Object(); }

const CellTemplate& Authored(const MapCell& cell) { return cell.Authored(); }
std::int32_t StartPower(const MapCell& cell) { return cell.StartPower(); }
float HitRadius(const MapCell& cell) { return cell.HitRadius(); }

const IReadOnlyReactiveProperty<TeamID>& Owner(const MapCell& cell) { return cell.Owner(); }
bool IsPlayerCell(const MapCell& cell) { return cell.IsPlayerCell(); }
const IReadOnlyReactiveProperty<MutantUnit*>& CurrentUnit(const MapCell& cell) { return cell.CurrentUnit(); }
bool CanAttack(const MapCell& cell) { return cell.CanAttack; }
BaseBonusView* CurrentBonus(const MapCell& cell) { return cell.CurrentBonus(); }

const CellRulesData& CurrentRules(const MapCell& cell) { return cell.CurrentRules(); }
float GrowthInterval(const MapCell& cell) { return cell.GrowthInterval(); }
bool IsCounting(const MapCell& cell) { return cell.IsCounting(); }

}  // namespace MapCellReads

}  // namespace cf
