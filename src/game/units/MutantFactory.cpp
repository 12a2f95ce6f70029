/*
 * Hands out stacks by way of a pool keyed by template: the team picks the template, the pool
 * returns an idle stack of that key or has MakeMutant build one, and CreateMutant then resets its
 * pose, initialises it and announces it. The null template is a key like the others, for teams
 * without a view.
 */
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
    const SceneObject* mutantTemplate = TemplateFor(team);
    MutantUnit& unit = Pool().Pull(mutantTemplate);
    // A stack back from the pool stands where its last use left it, maybe shrunk by a merge.
    SceneObject& object = unit.Object();
    object.SetLocalPosition(mutantTemplate ? mutantTemplate->LocalPosition() : glm::vec3(0.0f));
    object.SetLocalScale(mutantTemplate ? mutantTemplate->LocalScale() : glm::vec3(1.0f));
    object.SetRotation(Owner().Rotation());
    // PutBack clears this mark and ignores a stack without it, so it is set again on every pull,
    // before Init and the subscribers get to see the stack.
    unit.MarkPulled();
    unit.Init(team, _colorsScheme, _services);
    _mutantCreated.OnNext(&unit);
    return unit;
}

void MutantFactory::OnDestroy() {
    // The pool is null if no stack was ever asked for.
    if (_pool) _pool->Dispose();
}

std::size_t MutantFactory::IdleCount(const SceneObject* stackTemplate) const {
    return _pool ? _pool->IdleCount(stackTemplate) : 0;
}

MutantUnit& MutantFactory::MakeMutant(const SceneObject* mutantTemplate) {
    SceneObject& factory = Owner();
    SceneObject& object = mutantTemplate ? factory.GetScene().Instantiate(*mutantTemplate, &factory)
                                         : factory.GetScene().CreateObject("Mutant", &factory);
    if (auto* unit = object.GetComponent<MutantUnit>()) return *unit;
    // A bare object made for the null template is expected to lack the component, so only a real
    // template is reported.
    if (mutantTemplate)
        Log::Errorf("MutantFactory: the stack template '{}' has no MutantUnit; one is added", object.Name());
    return object.AddComponent<MutantUnit>();
}

KeyPool<const SceneObject*, MutantUnit>& MutantFactory::Pool() {
    if (!_pool)
        _pool = std::make_unique<KeyPool<const SceneObject*, MutantUnit>>(
            Owner(), [this](const SceneObject* const& stackTemplate) -> MutantUnit& { return MakeMutant(stackTemplate); });
    return *_pool;
}

const SceneObject* MutantFactory::TemplateFor(TeamID team) const {
    // A skin source without a template falls through to the config, like a missing source.
    if (team == TeamID::Player && _playerSkin) {
        if (const SceneObject* skin = _playerSkin->PlayerMutantTemplate()) return skin;
    }
    const SceneObject* found = _config.GetTemplate(team);
    // Remembering the team keeps the log to one line per team, however many stacks it spawns.
    if (!found && std::find(_reported.begin(), _reported.end(), team) == _reported.end()) {
        _reported.push_back(team);
        Log::Errorf("MutantFactory: no stack template for team {}; its stacks have no view",
                    TeamIDExtensions::Name(team));
    }
    return found;
}

}  // namespace cf
