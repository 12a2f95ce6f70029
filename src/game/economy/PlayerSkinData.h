#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/economy/SkinLockers.h"
#include "game/economy/SkinLook.h"
#include "game/frontend/localization/LocalizationString.h"

namespace cf {

class SceneObject;

// One skin of the player's units, as authored in content/skins.json: its id (0 is the default
// skin every player owns), its name, its look, the stack template the unit factory copies for
// the player's stacks, an optional small picture for the shop and its lock rule.
//
// Owns its locker. The stack template is made and owned by the PlayerMutantsStorage the skin
// belongs to; null until then. Move-only.
class PlayerSkinData {
public:
    PlayerSkinData(int id, LocalizationString name, SkinLook look, std::unique_ptr<BaseSkinLocker> skinLocker,
                   std::string icon = {})
        : _id(id), _name(std::move(name)), _look(look), _icon(std::move(icon)), _skinLocker(std::move(skinLocker)) {}

    int ID() const { return _id; }
    const LocalizationString& Name() const { return _name; }
    const SkinLook& Look() const { return _look; }
    const SceneObject* Unit() const { return _unit; }
    // A sprite name; empty: the shop draws the look itself.
    const std::string& Icon() const { return _icon; }
    BaseSkinLocker& SkinLocker() { return *_skinLocker; }
    const BaseSkinLocker& SkinLocker() const { return *_skinLocker; }

private:
    friend class PlayerMutantsStorage;

    int _id;
    LocalizationString _name;
    SkinLook _look;
    const SceneObject* _unit = nullptr;
    std::string _icon;
    std::unique_ptr<BaseSkinLocker> _skinLocker;  // never null
};

}  // namespace cf
