/*
 * Turns a cell's observable state into plain values for drawing: colours, label text, ring look
 * and ring scale. Init subscribes to the cell, and each handler recomputes what depends on its
 * value; a new stack also moves the power subscription over to itself. OnAttach must run before a
 * selection changes, because the ring tweens animate the object it creates. One tween handle holds
 * whichever ring animation is running.
 */
#include "game/map/presentation/MapCellPresenter.h"

#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenRunner.h"
#include "game/map/MapCell.h"
#include "game/map/presentation/CellExplosion.h"
#include "game/map/presentation/CellsColorsScheme.h"
#include "game/map/presentation/MapCellVfx.h"
#include "game/units/MutantUnit.h"

namespace cf {

namespace {

// The static lives until the program ends, so a presenter can keep a pointer to it.
const CellsColorsScheme& Fallback() {
    static const CellsColorsScheme scheme = CellsColorsScheme::Default();
    return scheme;
}

}  // namespace

void MapCellPresenter::OnAttach() {
    _selection = &Owner().GetScene().CreateObject("Selection", &Owner());
    _selection->SetLocalScale(glm::vec3(0.0f));
}

void MapCellPresenter::Init(const CellsColorsScheme* colorsScheme, MapCell& cell) {
    _mapCell = &cell;
    _colorsScheme = colorsScheme ? colorsScheme : &Fallback();
    Lifetime& lifetime = OwnerLifetime();
    // The stack's subscription is a member; it must stop with the cell, before the stacks go.
    Disposable([this] { _unitDisposable.Dispose(); }).AddTo(lifetime);
    cell.Owner().Subscribe([this](const TeamID& team) { OwnerChanged(team); }).AddTo(lifetime);
    cell.CurrentUnit().Subscribe([this](MutantUnit* const& unit) { UnitChanged(unit); }).AddTo(lifetime);
    cell.Selected.Subscribe([this](const bool& selected) { SelectionChanged(selected); }).AddTo(lifetime);
    cell.Targeted.Subscribe([this](const bool&) { UpdateSelectionMaterial(); }).AddTo(lifetime);
    // Both components are optional, but they are set up only if they are already on the object at
    // this point.
    if (auto* explosion = Owner().GetComponent<CellExplosion>()) explosion->Setup(cell, *_colorsScheme);
    if (auto* vfx = Owner().GetComponent<MapCellVfx>()) vfx->Setup(cell, *_colorsScheme);
}

float MapCellPresenter::RingScale() const { return _selection ? _selection->LocalScale().x : 0.0f; }

void MapCellPresenter::OwnerChanged(TeamID team) {
    _owner = team;
    _data = _colorsScheme->GetData(team);
    _areaMaterial = _data.AreaMaterial;
    // Needs the _data loaded above and reuses the last power heard, which is 0 before the first
    // stack.
    ChangeAreaColor(_power);
    UpdateSelectionMaterial();
}

void MapCellPresenter::UnitChanged(MutantUnit* unit) {
    // When the stack leaves, the cell keeps its last power, label and tint.
    if (!unit) return;
    _unit = Handle<MutantUnit>(unit, unit->Object().GetLifetime());
    _unitDisposable.Dispose();
    _unitDisposable = unit->Power.Subscribe([this](const std::int32_t& power) { PowerChanged(power); });
}

void MapCellPresenter::PowerChanged(int power) {
    _power = power;
    _label = std::to_string(power);
    ++_labelVersion;
    ChangeAreaColor(power);
}

void MapCellPresenter::ChangeAreaColor(int power) { _areaMaterial = CellsColorsScheme::AreaColor(_data, power); }

void MapCellPresenter::UpdateSelectionMaterial() {
    if (!_mapCell) return;
    // Ownership is tested first, so a targeted cell that is not the player's still gets the Enemy
    // look.
    if (!_mapCell->IsPlayerCell())
        _ringLook = SelectionLook::Enemy;
    else
        _ringLook = _mapCell->Targeted.Value() ? SelectionLook::Target : SelectionLook::Player;
}

void MapCellPresenter::SelectionChanged(bool isSelected) {
    // Rewinding before the kill takes the pulse's offset out of the scale, so the next tween does
    // not start from a half-finished punch.
    if (_selectionSequence.IsActive()) {
        _selectionSequence.Rewind();
        _selectionSequence.Kill();
    }
    if (isSelected) {
        _selection->SetLocalScale(glm::vec3(0.0f));
        _selectionSequence = TweenScale(_tweens, *_selection, 1.0f, RING_SHOW_SECONDS);
        _selectionSequence.OnComplete([this] { StartRingPulse(); });
    } else {
        _selectionSequence = TweenScale(_tweens, *_selection, 0.0f, RING_HIDE_SECONDS);
    }
    _selectionSequence.SetLink(Owner());
}

void MapCellPresenter::StartRingPulse() {
    // Replaces the finished show tween in the handle, so the next SelectionChanged can stop this
    // endless loop.
    _selectionSequence = PunchScale(_tweens, *_selection, glm::vec3(RING_PUNCH), RING_PUNCH_SECONDS,
                                    RING_PUNCH_VIBRATO, 1.0f);
    _selectionSequence.SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart).SetLink(Owner());
}

}  // namespace cf
