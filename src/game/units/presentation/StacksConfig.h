#pragma once

#include <vector>

#include "framework/storage/SerializableDictionary.h"
#include "game/map/TeamID.h"
#include "game/units/presentation/StackTemplate.h"

namespace cf {

class StackTemplatesDictionary : public SerializableDictionary<TeamID, StackTemplate> {};

// The stack looks of every team, read from content (StacksConfigLoader). Every team is expected
// to have one.
class StacksConfig {
public:
    StacksConfig() = default;
    explicit StacksConfig(StackTemplatesDictionary templates) : _templates(std::move(templates)) {}

    // The team's look; a team without one is reported once and gets the neutral look.
    const StackTemplate& GetTemplate(TeamID team) const;
    bool HasTemplate(TeamID team) const;

    // What the game ships with when no content could be read.
    static StacksConfig Default();
    static StackTemplate DefaultTemplate(TeamID team);

private:
    StackTemplatesDictionary _templates;
    mutable std::vector<TeamID> _reported;
};

}  // namespace cf
