#pragma once

#include <memory>
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "framework/pools/KeyPool.h"
#include "game/units/MutantUnit.h"
#include "game/map/TeamID.h"
#include "game/units/BattleServices.h"

namespace cf {

class CellsColorsScheme;
class IPlayerSkinSource;
class MutantFactoryConfig;
class MutantUnit;
class SceneObject;

// Makes the stacks of a level, as children of its own object (so they go with the level). A
// stack removed dead goes back to the factory's pool, one per stack template, and is the next
// stack made from that template; a skin change so never brings back a stack of the old look.
// The config, the colour scheme and the skin source must outlive the factory.
class MutantFactory : public Component {
public:
    MutantFactory(const MutantFactoryConfig& config, BattleServices services)
        : _config(config), _services(services) {}

    void SetColorsScheme(const CellsColorsScheme* colorsScheme) { _colorsScheme = colorsScheme; }
    // Until a skin source is attached (or while it has none), the player's stacks use the
    // config's Player template.
    void SetPlayerSkin(const IPlayerSkinSource* playerSkin) { _playerSkin = playerSkin; }

    // A new, initialised stack of `team` with power 0, announced on MutantCreated before it is
    // returned: one back in the pool, or else a copy of the team's template. A team without a
    // template is reported and gets a stack without a view.
    MutantUnit& CreateMutant(TeamID team);
    Observable<MutantUnit*> MutantCreated() const { return _mutantCreated.AsObservable(); }

    // Wired by the level builder to the level's own config and services; not copied.
    std::unique_ptr<Component> Clone() const override { return nullptr; }
    void OnDestroy() override;

    // Stacks waiting in the pool for `stackTemplate` (null: the teams without a template).
    std::size_t IdleCount(const SceneObject* stackTemplate) const;

private:
    const SceneObject* TemplateFor(TeamID team) const;
    MutantUnit& MakeMutant(const SceneObject* stackTemplate);
    KeyPool<const SceneObject*, MutantUnit>& Pool();

    const MutantFactoryConfig& _config;
    BattleServices _services;
    const CellsColorsScheme* _colorsScheme = nullptr;
    const IPlayerSkinSource* _playerSkin = nullptr;
    Subject<MutantUnit*> _mutantCreated;
    mutable std::vector<TeamID> _reported;  // teams already reported without a template
    std::unique_ptr<KeyPool<const SceneObject*, MutantUnit>> _pool;  // made on first use
};

}  // namespace cf
