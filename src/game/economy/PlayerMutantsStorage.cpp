/*
 * Keeps the player's skins and gives each a stack template to copy. The constructor first makes
 * sure skin 0 exists, then builds one object per skin in its private scene and links it to the
 * skin; lookups by id go through FindSkin.
 */
#include "game/economy/PlayerMutantsStorage.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/economy/PlayerMutantsStorageLoader.h"
#include "game/economy/SkinLookComponent.h"
#include "game/units/MutantUnit.h"

namespace cf {

namespace {

// Deduced for const and mutable vectors alike, so both GetData overloads share it; with a
// duplicate id the first in order wins.
template <class Skins>
auto* FindSkin(Skins& skins, int id) {
    const auto found = std::find_if(skins.begin(), skins.end(), [id](const PlayerSkinData& skin) { return skin.ID() == id; });
    return found == skins.end() ? nullptr : &*found;
}

}  // namespace

PlayerSkinData PlayerMutantsStorage::ClassicSkin() {
    return PlayerMutantsStorageLoader::Build(SkinContent::Classic());
}

PlayerMutantsStorage::PlayerMutantsStorage(std::vector<PlayerSkinData> mutants) : _mutants(std::move(mutants)) {
    if (!GetDefault()) {
        Log::Error("PlayerMutantsStorage: there is no default skin 0; the classic look stands in for it");
        _mutants.insert(_mutants.begin(), ClassicSkin());
    }
    for (PlayerSkinData& skin : _mutants) {
        SceneObject& unit = _templates.CreateObject("PlayerSkin " + std::to_string(skin.ID()));
        unit.AddComponent<MutantUnit>();
        // The classic look is the bands' own: those stacks grow horns and crowns as others do.
        if (!(skin.Look() == SkinLook{})) unit.AddComponent<SkinLookComponent>(skin.Look());
        skin._unit = &unit;
    }
}

const PlayerSkinData* PlayerMutantsStorage::GetData(int id) const { return FindSkin(_mutants, id); }

PlayerSkinData* PlayerMutantsStorage::GetData(int id) { return FindSkin(_mutants, id); }

}  // namespace cf
