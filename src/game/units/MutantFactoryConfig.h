#pragma once

#include "framework/storage/SerializableDictionary.h"
#include "game/map/TeamID.h"

namespace cf {

class SceneObject;

// Stack templates by team: objects (in a template scene) that carry a MutantUnit and the view.
class MutantTeamDictionary : public SerializableDictionary<TeamID, const SceneObject*> {};

// The stack templates of the game. The templates are not owned and must outlive every factory
// that uses the config.
class MutantFactoryConfig {
public:
    explicit MutantFactoryConfig(MutantTeamDictionary mutants = {}) : _mutants(std::move(mutants)) {}

    // The template of `team`, or null when there is none.
    const SceneObject* GetTemplate(TeamID team) const {
        const SceneObject* found = nullptr;
        _mutants.TryGetValue(team, found);
        return found;
    }
    void SetTemplate(TeamID team, const SceneObject* mutantTemplate) { _mutants.Set(team, mutantTemplate); }

private:
    MutantTeamDictionary _mutants;
};

}  // namespace cf
