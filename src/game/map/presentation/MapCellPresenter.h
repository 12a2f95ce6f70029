#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Disposable.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/map/IMapCellPresenter.h"
#include "game/map/TeamID.h"
#include "game/map/presentation/CellMaterialData.h"
#include "game/map/presentation/SelectionLook.h"

namespace cf {

class CellsColorsScheme;
class MapCell;
class MutantUnit;
class SceneObject;
class TweenRunner;

// How a cell looks: its owner's colours on the plinth and the area, the area tinted by the
// stack's power, the power as a label, and the selection ring with its material and animation.
// The battle renderer reads it each frame and draws it.
//
// Lifetime: a component on the cell's object, attached when the level is built and initialised
// by MapCell::Init. Its subscriptions and ring tweens are tied to the cell's object. The tween
// runner must outlive it.
class MapCellPresenter : public Component, public IMapCellPresenter {
public:
    static constexpr float RING_SHOW_SECONDS = 0.25f;
    static constexpr float RING_HIDE_SECONDS = 0.5f;
    static constexpr float RING_PUNCH = 0.1f;          // of the ring's scale, each axis
    static constexpr float RING_PUNCH_SECONDS = 1.0f;  // one loop of the selected ring's pulse
    static constexpr int RING_PUNCH_VIBRATO = 3;

    explicit MapCellPresenter(TweenRunner& tweens) : _tweens(tweens) {}

    void Init(const CellsColorsScheme* colorsScheme, MapCell& cell) override;
    void OnAttach() override;

    MapCell* Cell() const { return _mapCell; }
    TeamID ShownOwner() const { return _owner; }
    const CellMaterialData& Data() const { return _data; }
    Color BaseColor() const { return _data.BaseMaterial; }
    // The area's material copy, tinted for the shown power.
    Color AreaColor() const { return _areaMaterial; }
    int ShownPower() const { return _power; }
    // The stack standing on the cell, as the view last heard; null once its object is gone.
    MutantUnit* CurrentUnit() const { return _unit.Get(); }
    // The power as the label shows it; empty before the first stack.
    const std::string& LabelText() const { return _label; }
    // Bumped each time the label text changes, so its drawer can keep its measurements.
    std::uint32_t LabelVersion() const { return _labelVersion; }

    SelectionLook RingLook() const { return _ringLook; }
    // The ring object's scale: 0 hidden, 1 shown, around 1 while it pulses.
    float RingScale() const;
    SceneObject* Ring() const { return _selection; }

    // Views are attached to each built level, never copied with a template.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void OwnerChanged(TeamID team);
    void UnitChanged(MutantUnit* unit);
    void PowerChanged(int power);
    void ChangeAreaColor(int power);
    void UpdateSelectionMaterial();
    void SelectionChanged(bool isSelected);
    void StartRingPulse();

    TweenRunner& _tweens;
    MapCell* _mapCell = nullptr;
    SceneObject* _selection = nullptr;  // the ring object, a child of the cell
    const CellsColorsScheme* _colorsScheme = nullptr;
    CellMaterialData _data;
    Color _areaMaterial;
    TeamID _owner = TeamID::None;
    int _power = 0;
    std::string _label;
    std::uint32_t _labelVersion = 0;
    SelectionLook _ringLook = SelectionLook::Enemy;
    Handle<MutantUnit> _unit;
    Disposable _unitDisposable;      // the current stack's power
    TweenHandle _selectionSequence;  // the ring animation running, if any
};

}  // namespace cf
