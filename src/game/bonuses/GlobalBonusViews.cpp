/*
 * Carries out the three bonuses that act on a whole level. Setup stores the cell container and
 * arms the view; Activate applies the effect, puts a field or cloud at the cells and starts a
 * real-time timer whose only act is to destroy the view. Ending the effect hangs on that
 * destruction: the view's lifetime takes the fields and clouds with it, a freeze field thaws its
 * cell as it goes, and boost resets the growth factor in OnDestroy, so a view removed early is
 * undone the same way. Poison's loss of power stays.
 */
#include "game/bonuses/GlobalBonusViews.h"

#include <cmath>

#include "engine/loop/Scheduler.h"
#include "engine/loop/UpdateList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenRunner.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/TeamIDExtensions.h"
#include "game/map/presentation/BonusFigure.h"
#include "game/units/IBattleFeedback.h"
#include "game/units/LevelCustomer.h"
#include "game/units/MutantUnit.h"

namespace cf {

namespace {

constexpr float ICE_SECONDS = 0.5f;

// A child of `cell` at its centre.
SceneObject& OnCell(MapCell& cell, const char* name) {
    SceneObject& object = cell.Object().GetScene().CreateObject(name, &cell.Object());
    object.SetLocalPosition(glm::vec3(0.0f));
    return object;
}

// `what` goes when `owner` ends, unless it went already.
void DestroyWith(SceneObject& what, Lifetime& owner) {
    // Fields hang below a cell and may go before the view does; the handle then yields null and
    // nothing is destroyed twice.
    Handle<SceneObject> handle(&what, what.GetLifetime());
    Disposable([handle] {
        if (SceneObject* object = handle.Get()) object->Destroy();
    }).AddTo(owner);
}

}  // namespace

void GrowthFieldVFX::Setup(MapCell& cell) {
    Owner().SetParent(&cell.Object(), false);
    Owner().SetLocalPosition(glm::vec3(0.0f));
    _vfx = &Owner().AddComponent<BonusFigure>(BonusFigure::Kind::GrowthField);
    cell.Owner().Subscribe([this](const TeamID& owner) { _vfx->Playing = owner == TeamID::Player; }).AddTo(OwnerLifetime());
}

void FreezeFieldVFX::Setup(MapCell& cell) {
    _cell = Handle<MapCell>(&cell, cell.Object().GetLifetime());
    Owner().SetParent(&cell.Object(), false);
    Owner().SetLocalPosition(glm::vec3(0.0f));
    _ice = &Owner().GetScene().CreateObject("Ice", &Owner()).AddComponent<BonusFigure>(BonusFigure::Kind::Ice);
    _ice->Visible = false;
    // The first freeze depends on the subscription handing over the current owner, since Setup
    // makes no other call to Freeze. A cell passing from one enemy team to another stays frozen,
    // as Freeze returns when already active.
    cell.Owner()
        .Subscribe([this](const TeamID& owner) {
            if (TeamIDExtensions::IsEnemy(owner))
                Freeze();
            else
                Thaw(true);
        })
        .AddTo(OwnerLifetime());
}

void FreezeFieldVFX::Freeze() {
    MapCell* cell = _cell.Get();
    if (_isActive || !cell) return;
    _isActive = true;
    SceneObject& ice = _ice->Owner();
    _ice->Visible = true;
    _ice->Playing = true;
    ice.SetLocalScale({1.0f, 0.0f, 1.0f});
    TweenScale(_services.Tweens, ice, glm::vec3(1.0f), ICE_SECONDS).SetEase(Ease::InCubic).SetLink(ice);
    cell->CanAttack = false;
    cell->PauseCount();
    // The cell may be told to count again meanwhile (a capture, a growth change): it stays still.
    Handle<MapCell> held = _cell;
    _holdGrowth = _services.Updates.Add([held](const Time&) {
        if (MapCell* frozen = held.Get()) frozen->PauseCount();
    });
}

void FreezeFieldVFX::Thaw(bool melt) {
    if (!_isActive) return;
    _isActive = false;
    // The per-frame hold must end before StartCount below, or the next frame would pause the cell
    // again.
    _holdGrowth.Dispose();
    if (melt && _ice) {
        SceneObject& ice = _ice->Owner();
        _ice->Playing = false;
        ice.SetLocalScale(glm::vec3(1.0f));
        TweenScale(_services.Tweens, ice, {1.0f, 0.0f, 1.0f}, ICE_SECONDS).SetLink(ice);
    }
    if (MapCell* cell = _cell.Get()) {
        cell->CanAttack = true;
        cell->StartCount();
    }
}

void GlobalBonusView::Setup(MapCellsContainer& cellContainer, float duration) {
    _cellContainer = &cellContainer;
    _duration = duration;
    SetActive(true);
}

void GlobalBonusView::Deactivate() {
    SetActive(false);
    // There is no active check before this, so calling Deactivate after the bonus was taken also
    // ends a running boost or freeze.
    Owner().Destroy();
}

void BoostBonusView::Setup(MapCellsContainer& cellContainer, float duration, float factor) {
    GlobalBonusView::Setup(cellContainer, duration);
    _factor = factor;
}

void BoostBonusView::Activate() {
    if (!IsActive().Value()) return;
    SetActive(false);
    // The pointer doubles as the mark that the boost was taken: one that expires unused leaves the
    // growth factor untouched in OnDestroy.
    _levelCustomer = &_services.Customer;
    _levelCustomer->GrowthSpeedCustomer().SetGrowthTraitFactor(_factor);
    Lifetime& lifetime = OwnerLifetime();
    // Enemy and neutral cells get a field too: the field follows the owner, so a cell the player
    // captures during the boost lights up by itself.
    for (MapCell* cell : _cellContainer->Cells()) {
        SceneObject& field = OnCell(*cell, "GrowthField");
        field.AddComponent<GrowthFieldVFX>().Setup(*cell);
        DestroyWith(field, lifetime);
    }
    _services.Feedback.PlaySound("game_boost");
    SceneObject* view = &Owner();
    _services.Timers.After(Clock::Unscaled, _duration, [view] { view->Destroy(); }).AddTo(lifetime);
}

void BoostBonusView::OnDestroy() {
    if (_levelCustomer) _levelCustomer->GrowthSpeedCustomer().ResetGrowthTraitFactor();
    _levelCustomer = nullptr;
    GlobalBonusView::OnDestroy();
}

void FreezeBonusView::Activate() {
    if (!IsActive().Value()) return;
    SetActive(false);
    Lifetime& lifetime = OwnerLifetime();
    // A neutral cell gets a field as well and freezes if an enemy team takes it before the time is
    // up.
    for (MapCell* cell : _cellContainer->Cells()) {
        SceneObject& field = OnCell(*cell, "FreezeField");
        field.AddComponent<FreezeFieldVFX>(_services).Setup(*cell);
        DestroyWith(field, lifetime);  // destroying a field thaws its cell
    }
    _services.Feedback.PlaySound("game_freeze");
    SceneObject* view = &Owner();
    _services.Timers.After(Clock::Unscaled, _duration, [view] { view->Destroy(); }).AddTo(lifetime);
}

void PoisonBonusView::Setup(MapCellsContainer& cellContainer, float decreaseFactor) {
    // Poison passes 0 because its Activate times itself by CLOUD_SECONDS, not by the stored
    // duration.
    GlobalBonusView::Setup(cellContainer, 0.0f);
    _decreaseFactor = decreaseFactor;
}

std::int32_t PoisonBonusView::Poisoned(std::int32_t power, float decreaseFactor) {
    // A factor of 0.5 turns 7 into 3 (3.5 truncated) and a stack of 1 into 0.
    return static_cast<std::int32_t>(std::trunc(decreaseFactor * static_cast<float>(power)));
}

void PoisonBonusView::Activate() {
    if (!IsActive().Value()) return;
    Lifetime& lifetime = OwnerLifetime();
    const double now = _services.Clocks.Now(Clock::Game);
    for (MapCell* cell : _cellContainer->Cells()) {
        if (!TeamIDExtensions::IsEnemy(cell->Owner().Value())) continue;
        if (MutantUnit* unit = cell->CurrentUnit().Value()) unit->Power.SetValue(Poisoned(unit->Power.Value(), _decreaseFactor));
        // The cloud hangs below the container rather than the cell, so it is placed by the cell's
        // position; an enemy cell without a unit gets one too.
        SceneObject& cloud = cell->Object().GetScene().CreateObject("PoisonCloud", &_cellContainer->Owner());
        cloud.SetPosition(cell->Position());
        cloud.AddComponent<BonusFigure>(BonusFigure::Kind::PoisonCloud).StartedAt = now;
        DestroyWith(cloud, lifetime);
    }
    SetActive(false);
    _services.Feedback.PlaySound("game_poison");
    SceneObject* view = &Owner();
    _services.Timers.After(Clock::Unscaled, CLOUD_SECONDS, [view] { view->Destroy(); }).AddTo(lifetime);
}

}  // namespace cf
