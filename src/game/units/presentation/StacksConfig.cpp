/*
 * Supplies the look of each team's stacks, from the loaded templates or from built-in defaults.
 * GetTemplate gives a usable look for any team by falling back to the neutral one, while
 * HasTemplate tells whether the team has a look of its own.
 */
#include "game/units/presentation/StacksConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/map/TeamIDExtensions.h"

namespace cf {

StackTemplate StacksConfig::DefaultTemplate(TeamID team) {
    StackTemplate look;
    // The ranges join without gaps and the scales rise from band to band, so a stack grows with
    // its power. Crowned bodies do not fall as ragdolls.
    look.Data = {
        {{BodyKind::Blob, true}, {0, 9}, {0.8f, 0.95f}},
        {{BodyKind::Horned, true}, {10, 24}, {1.0f, 1.12f}},
        {{BodyKind::Spiky, true}, {25, 44}, {1.15f, 1.3f}},
        {{BodyKind::Crowned, false}, {45, 120}, {1.35f, 1.6f}},
    };
    const bool enemy = TeamIDExtensions::IsEnemy(team);
    look.Faces = {team == TeamID::None ? FaceStyle::Sleepy : (enemy ? FaceStyle::Angry : FaceStyle::Happy),
                  enemy ? FaceStyle::Dizzy : FaceStyle::Crossed};
    look.Emoji = {{EmojiKind::Laugh, EmojiKind::Heart, EmojiKind::Star},
                  {EmojiKind::Angry, EmojiKind::Skull, EmojiKind::Tear},
                  0.45f,
                  0.6f};
    return look;
}

StacksConfig StacksConfig::Default() {
    StackTemplatesDictionary templates;
    for (TeamID team : {TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3})
        templates.Set(team, DefaultTemplate(team));
    return StacksConfig(std::move(templates));
}

const StackTemplate& StacksConfig::GetTemplate(TeamID team) const {
    // A look without bands counts as absent, since nothing could be drawn from it.
    for (const auto& [key, look] : _templates.Entries())
        if (key == team && !look.Data.empty()) return look;
    // Each team is logged once, as this may be asked for again and again.
    if (std::find(_reported.begin(), _reported.end(), team) == _reported.end()) {
        _reported.push_back(team);
        Log::Errorf("StacksConfig: no stack look for team {}; it gets the neutral look", TeamIDExtensions::Name(team));
    }
    // Static, so the returned reference stays valid after the call.
    static const StackTemplate neutral = DefaultTemplate(TeamID::None);
    return neutral;
}

bool StacksConfig::HasTemplate(TeamID team) const {
    for (const auto& [key, look] : _templates.Entries())
        if (key == team) return !look.Data.empty();
    return false;
}

}  // namespace cf
