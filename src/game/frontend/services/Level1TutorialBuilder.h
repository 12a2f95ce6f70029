#pragma once

#include "game/frontend/hud/HudSettings.h"
#include "game/map/ILevelPartsBuilder.h"

namespace cf {

class DebugInstance;
class LevelBulder;
class Scheduler;
class SceneObject;
class TutorialUI;

// What the instruction of a level is built with; each must outlive the builder.
struct Level1TutorialServices {
    SceneObject& Layer;  // the canvas layer the label goes on
    const HudSettings& Hud;
    TutorialUI& Tutor;
    DebugInstance& Debug;
    LevelBulder& LevelBuilder;
    Scheduler& Timers;
};

// Gives every freshly built level whose file asks for the instruction ("instruction": true) a
// Level1Tutorial with its label over the map, its two texts taken from the language tables
// ("tutorial_step1", "tutorial_step2"). Registered once with the level builder.
class Level1TutorialBuilder : public ILevelPartsBuilder {
public:
    static constexpr const char* STEP1_KEY = "tutorial_step1";
    static constexpr const char* STEP2_KEY = "tutorial_step2";

    explicit Level1TutorialBuilder(const Level1TutorialServices& services) : _services(services) {}

    void BuildParts(Level& level, const LevelTemplate& levelTemplate) override;

private:
    Level1TutorialServices _services;
};

}  // namespace cf
