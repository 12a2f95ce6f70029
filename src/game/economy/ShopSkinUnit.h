#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/core/Lifetime.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "game/units/BattleServices.h"
#include "game/units/presentation/MutantViewData.h"

namespace cf {

class CellsColorsScheme;
class MutantUnit;
class SceneObject;
class UpdateList;

// The shop's preview of the selected skin: a player's stack made from the skin's template that
// stands on the shop's stage and shows each of its growth looks in turn, a new one every
// SkinChangeDuration seconds of real time, with the change effect at each.
//
// Lifetime: on the stage's object; the preview stack is its child. The look cycle is a
// per-frame callback tied to the object that runs while the object is active. The services,
// the colours and the looks must outlive it. Built by code; not copied with templates.
class ShopSkinUnit : public Component {
public:
    // A stack that can be seen (the window gives it the battle's view); may be empty.
    using ViewAttacher = std::function<void(MutantUnit&)>;

    ShopSkinUnit(float skinChangeDuration, const CellsColorsScheme* colorsScheme, std::vector<MutantViewData> looks,
                 const BattleServices& services, UpdateList& updates);

    // Shows the stack of `unitTemplate` (a skin's Unit), from its first look; null shows none.
    void Setup(const SceneObject* unitTemplate);
    void SetViewAttacher(ViewAttacher attacher) { _viewAttacher = std::move(attacher); }

    MutantUnit* Unit() const { return _unit.Get(); }
    const IReadOnlyReactiveProperty<int>& SkinStage() const { return _skinStage; }
    // The change effect: at the first look and at every change.
    Observable<cf::Unit> LookChanged() const { return _lookChanged.AsObservable(); }
    float SkinChangeDuration() const { return _skinChangeDuration; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Tick(double unscaledDelta);
    void ShowStage(int stage);

    float _skinChangeDuration;  // real seconds each look shows
    const CellsColorsScheme* _colorsScheme;
    std::vector<MutantViewData> _looks;
    BattleServices _services;
    UpdateList& _updates;
    ViewAttacher _viewAttacher;

    Handle<MutantUnit> _unit;
    SceneObject* _unitObject = nullptr;
    ReactiveProperty<int> _skinStage{0};
    Subject<cf::Unit> _lookChanged;
    double _shown = 0.0;  // real seconds the current look has shown
    Disposable _stageWatch;
    Disposable _update;
};

}  // namespace cf
