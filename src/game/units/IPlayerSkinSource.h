#pragma once

namespace cf {

class SceneObject;

// Where the player's stack template comes from once skins exist: the active skin's stack.
class IPlayerSkinSource {
public:
    virtual ~IPlayerSkinSource() = default;

    // The template of the active skin, or null to fall back to the factory config's Player entry.
    virtual const SceneObject* PlayerMutantTemplate() const = 0;
};

}  // namespace cf
