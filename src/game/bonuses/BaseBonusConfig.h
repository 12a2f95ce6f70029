#pragma once

#include "game/flow/BonusType.h"
#include "game/frontend/localization/LocalizationString.h"

namespace cf {

class BaseBonusView;
class Level;

// One kind of bonus as authored for a level: whether it is taken from the map (its banner or a
// tap on its cell, expiring by the level's own timer) or offered through the bonus window (whose
// timer expires it), the window's icon (the kind's own picture) and name, and the rules of when
// and where it appears.
//
// Lifetime: authored content, owned by the level's bonus set; it outlives every view it spawns'
// use of it.
class BaseBonusConfig {
public:
    BaseBonusConfig(BonusType type, bool dontShowOnUI, LocalizationString name)
        : _type(type), _dontShowOnUI(dontShowOnUI), _name(std::move(name)) {}
    virtual ~BaseBonusConfig() = default;

    BonusType Type() const { return _type; }
    bool DontShowOnUI() const { return _dontShowOnUI; }
    // The window draws the kind's own picture.
    BonusType Icon() const { return _type; }
    const LocalizationString& Name() const { return _name; }

    // May this bonus appear now on `level`.
    virtual bool CanSpawn(Level& level) = 0;
    // The new bonus view, placed and set up; null when nothing could be made.
    virtual BaseBonusView* Spawn(Level& level) = 0;

private:
    BonusType _type;
    bool _dontShowOnUI;
    LocalizationString _name;
};

}  // namespace cf
