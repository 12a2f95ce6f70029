#include "game/units/MutantFactory.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/map/TeamIDExtensions.h"
#include "game/units/IPlayerSkinSource.h"
#include "game/units/MutantFactoryConfig.h"
#include "game/units/MutantUnit.h"

namespace cf {

MutantUnit& MutantFactory::CreateMutant(TeamID team) {
    SceneObject& factory = Owner();
    const SceneObject* mutantTemplate = TemplateFor(team);
    SceneObject& object = mutantTemplate ? factory.GetScene().Instantiate(*mutantTemplate, &factory)
                                         : factory.GetScene().CreateObject("Mutant", &factory);
    object.SetRotation(factory.Rotation());
    auto* unit = object.GetComponent<MutantUnit>();
    if (!unit) {
        if (mutantTemplate)
            Log::Errorf("MutantFactory: the stack template '{}' has no MutantUnit; one is added", object.Name());
        unit = &object.AddComponent<MutantUnit>();
    }
    unit->Init(team, _colorsScheme, _services);
    _mutantCreated.OnNext(unit);
    return *unit;
}

const SceneObject* MutantFactory::TemplateFor(TeamID team) const {
    if (team == TeamID::Player && _playerSkin) {
        if (const SceneObject* skin = _playerSkin->PlayerMutantTemplate()) return skin;
    }
    const SceneObject* found = _config.GetTemplate(team);
    if (!found && std::find(_reported.begin(), _reported.end(), team) == _reported.end()) {
        _reported.push_back(team);
        Log::Errorf("MutantFactory: no stack template for team {}; its stacks have no view",
                    TeamIDExtensions::Name(team));
    }
    return found;
}

}  // namespace cf
