/*
 * Attaches the views to a freshly built level and keeps plain pointers to them for drawing.
 * BuildParts empties the lists, equips the cells and the root, then subscribes to the level's
 * factory, so stacks made afterwards reach AttachUnitView and, through it, AddUnitView. The
 * components belong to their scene objects, so callbacks tied to those objects' lifetimes take the
 * pointers out again. Each such callback first checks a token of _lifetime, since the objects may
 * outlast this class.
 */
#include "game/map/presentation/LevelViews.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/control/MapCellTrigger.h"
#include "game/map/Level.h"
#include "game/map/LevelTemplate.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/presentation/BattleEffects.h"
#include "game/map/presentation/BattleRenderer.h"
#include "game/map/presentation/CellExplosion.h"
#include "game/map/presentation/MapCellPresenter.h"
#include "game/map/presentation/BonusFigure.h"
#include "game/map/presentation/LootFigure.h"
#include "game/map/presentation/MapCellVfx.h"
#include "game/map/presentation/ObstaclesView.h"
#include "game/map/presentation/ParticleSystem.h"
#include "game/units/MutantFactory.h"
#include "game/units/MutantUnit.h"
#include "game/units/presentation/FallenBodies.h"
#include "game/units/presentation/MutantGrowthView.h"
#include "game/units/presentation/StacksConfig.h"

namespace cf {

namespace {

// World units a power label takes above its clearance, as the usual framings draw it (a little
// more than the tallest of them).
constexpr float LABEL_ROOM = 0.5f;

// The cell's own hit area stands as tall as its stack's head and the label over it.
float StandingHeight(const MapCell& cell) {
    // An empty cell, or a stack without a MutantGrowthView, counts as one plain body high.
    float head = MutantGrowthView::BODY_HEIGHT;
    if (const MutantUnit* unit = cell.CurrentUnit().Value()) {
        if (const auto* view = unit->Object().GetComponent<MutantGrowthView>()) head = view->TopHeight();
    }
    return head + BattleRenderer::LABEL_CLEARANCE + LABEL_ROOM;
}

// Walks the object and its whole subtree, parents before children, visiting triggers of kind Own
// and passing over the others.
template <class Visit>
void ForEachOwnArea(SceneObject& object, const Visit& visit) {
    if (auto* trigger = object.GetComponent<MapCellTrigger>(); trigger && trigger->Kind() == MapCellTrigger::Area::Own)
        visit(*trigger);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ForEachOwnArea(object.GetChild(i), visit);
}

}  // namespace

LevelViews::LevelViews(const StacksConfig& stacks, UnitViewServices unitServices, TweenRunner& tweens,
                       BattleEffects& effects)
    : _stacks(stacks), _unitServices(unitServices), _tweens(tweens), _effects(effects) {
    // Room to avoid early reallocation, not a limit on either list.
    _cells.reserve(64);
    _units.reserve(256);
}

// Ending the lifetime before the members are destroyed makes the callbacks still registered on
// scene objects do nothing.
LevelViews::~LevelViews() { _lifetime.End(); }

void LevelViews::Forget() {
    _cells.clear();
    _units.clear();
    _loot.clear();
    _obstacles = nullptr;
    _bonusFigures = nullptr;
}

void LevelViews::BuildParts(Level& level, const LevelTemplate& levelTemplate) {
    Forget();
    // Effects of the last attempt do not carry over into the new one.
    _effects.Particles().Clear();
    _unitServices.Fallen.Clear();
    SceneObject& root = level.Owner();
    _level = Handle<Level>(&level, root.GetLifetime());
    // Captured by value beside `this`: the token can still be asked after this object is gone, and
    // must be asked before `this` is used.
    const LifetimeToken alive = _lifetime.Token();
    Disposable([this, alive] {
        if (alive.IsAlive()) Forget();
    }).AddTo(root.GetLifetime());

    for (MapCell* cell : level.CellContainer().Cells()) {
        SceneObject& object = cell->Object();
        object.AddComponent<CellExplosion>(_effects);
        object.AddComponent<MapCellVfx>(_effects);
        _cells.push_back(&object.AddComponent<MapCellPresenter>(_tweens));
        // What the player sees as the cell takes presses: the figure and its number too.
        ForEachOwnArea(object, [cell](MapCellTrigger& area) {
            // Passes a function, not a number, because the stack on the cell, and with it the
            // height, changes during play.
            area.SetStandingHeight([cell] { return StandingHeight(*cell); });
        });
        // Looks at direct children only, unlike ForEachOwnArea; a loot figure nested deeper would
        // not be listed.
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            if (const auto* loot = object.GetChild(i).GetComponent<LootFigure>()) _loot.push_back(loot);
        }
    }
    _obstacles = &root.AddComponent<ObstaclesView>(levelTemplate.Obstacles);
    _bonusFigures = &root.AddComponent<BonusFigures>();

    // The colour scheme is fetched from the level when a stack is made, not when subscribing. The
    // subscription is tied to the root's lifetime.
    Level* built = &level;
    level.MutantFactory()
        .MutantCreated()
        .Subscribe([this, built](MutantUnit* const& unit) {
            if (unit) AttachUnitView(*unit, built->ColorsScheme());
        })
        .AddTo(root.GetLifetime());
}

void LevelViews::AttachUnitView(MutantUnit& unit, const CellsColorsScheme* colorsScheme) {
    SceneObject& object = unit.Object();
    // A view that is already there is listed as it stands, without a second Init.
    if (auto* existing = object.GetComponent<MutantGrowthView>()) {
        AddUnitView(*existing);
        return;
    }
    // A stack whose template brought a view of another kind keeps it and is not drawn here.
    if (object.GetComponent<IMutantView>()) return;
    auto& view = object.AddComponent<MutantGrowthView>(_stacks.GetTemplate(unit.Owner()), _unitServices);
    // Init comes before listing, so a view made here is set up by the time it appears in Units().
    view.Init(colorsScheme, unit);
    AddUnitView(view);
}

void LevelViews::AddUnitView(MutantGrowthView& view) {
    _units.push_back(&view);
    MutantGrowthView* added = &view;
    const LifetimeToken alive = _lifetime.Token();
    // `added` is only compared, never dereferenced. Not finding it is normal, because Forget may
    // have emptied the list first. Removal moves the last entry into the gap, so [A, B, C, D]
    // without B becomes [A, D, C]: nobody may rely on the order of the list or keep an index into
    // it.
    Disposable([this, added, alive] {
        if (!alive.IsAlive()) return;
        const auto found = std::find(_units.begin(), _units.end(), added);
        if (found == _units.end()) return;
        *found = _units.back();
        _units.pop_back();
    }).AddTo(view.Owner().GetLifetime());
}

}  // namespace cf
