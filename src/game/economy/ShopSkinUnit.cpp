/*
 * Keeps one preview unit on the stage and cycles it through the looks. Setup replaces the unit and
 * restarts at stage 0, and Tick advances the stage on unscaled time. Both go through _skinStage,
 * whose subscription from OnAttach calls ShowStage, so that is the one place that changes the
 * unit's power and reports a new look.
 */
#include "game/economy/ShopSkinUnit.h"

#include "engine/core/Time.h"
#include "engine/loop/UpdateList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/map/TeamID.h"
#include "game/units/MutantUnit.h"

namespace cf {

ShopSkinUnit::ShopSkinUnit(float skinChangeDuration, const CellsColorsScheme* colorsScheme,
                           std::vector<MutantViewData> looks, const BattleServices& services, UpdateList& updates)
    : _skinChangeDuration(skinChangeDuration),
      _colorsScheme(colorsScheme),
      _looks(std::move(looks)),
      _services(services),
      _updates(updates) {}

void ShopSkinUnit::OnAttach() {
    _stageWatch = _skinStage.Subscribe([this](const int& stage) { ShowStage(stage); });
    _update = _updates.Add([this](const Time& time) {
        if (Owner().ActiveInHierarchy()) Tick(time.UnscaledDeltaTime());
    });
}

void ShopSkinUnit::Setup(const SceneObject* unitTemplate) {
    if (_unitObject && !_unitObject->IsDestroyed()) _unitObject->Destroy();
    _unitObject = nullptr;
    _unit = {};
    if (!unitTemplate) return;
    SceneObject& object = Owner().GetScene().Instantiate(*unitTemplate, &Owner());
    object.SetLocalPosition(glm::vec3(0.0f));
    MutantUnit* unit = object.GetComponent<MutantUnit>();
    if (!unit) unit = &object.AddComponent<MutantUnit>();
    unit->Init(TeamID::Player, _colorsScheme, _services);
    _unitObject = &object;
    _unit = Handle<MutantUnit>(unit, object.GetLifetime());
    // Called before the first stage is announced, so the view is attached by the time LookChanged
    // fires.
    if (_viewAttacher) _viewAttacher(*unit);
    _shown = 0.0;
    // Forced because the stage may already be 0 from the previous skin; a plain set would then
    // leave the new unit without its first power.
    _skinStage.SetValueAndForceNotify(0);
}

void ShopSkinUnit::Tick(double unscaledDelta) {
    if (!_unit || _looks.empty()) return;
    _shown += unscaledDelta;
    if (_shown < _skinChangeDuration) return;
    // Keeps the excess instead of starting from zero: at 2 seconds a look, a change at 2.1 leaves
    // 0.1 counted towards the next. With three looks, stage 2 is followed by (2 + 1) % 3 = 0.
    _shown -= _skinChangeDuration;
    _skinStage.SetValue((_skinStage.Value() + 1) % static_cast<int>(_looks.size()));
}

void ShopSkinUnit::ShowStage(int stage) {
    MutantUnit* unit = _unit.Get();
    if (!unit || _looks.empty()) return;
    unit->Power.SetValue(_looks[static_cast<std::size_t>(stage) % _looks.size()].PowerRange.x);
    _lookChanged.OnNext(cf::Unit{});
}

}  // namespace cf
