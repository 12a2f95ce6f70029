/*
 * Adds the instruction to a level whose template asks for it and leaves other levels alone. The
 * label goes on the canvas layer, while the Level1Tutorial that drives it goes on the level's own
 * object and takes the label away with it.
 */
#include "game/frontend/services/Level1TutorialBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRichText.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/localization/LocalizationService.h"
#include "game/frontend/services/Level1Tutorial.h"
#include "game/map/Level.h"
#include "game/map/LevelTemplate.h"

namespace cf {
namespace {

constexpr glm::vec2 LABEL_SIZE{660.0f, 130.0f};
// The label is 130 high, so it covers 60 to 190 above the foot.
constexpr float LABEL_BOTTOM = 60.0f;   // above the screen's foot, below the player's first cells
constexpr float FONT_SIZE = 44.0f;
constexpr float OUTLINE = 4.0f;

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetText(key) : std::string(LocalizationService::MISSING_TEXT);
}

}  // namespace

void Level1TutorialBuilder::BuildParts(Level& level, const LevelTemplate& levelTemplate) {
    if (!levelTemplate.Instruction) return;
    const HudPalette& p = _services.Hud.Palette;
    SceneObject& object =
        HudWidgets::Placed(_services.Layer, "Level1Tutorial", {0.5f, 0.0f}, LABEL_SIZE, {0.0f, LABEL_BOTTOM}, {0.5f, 0.0f});
    UiRichText& label = object.AddComponent<UiRichText>();
    label.SetColor(p.TextLight);
    label.SetFontSize(FONT_SIZE);
    label.SetOutline(OUTLINE, p.TextOutline);
    // Both texts are looked up now and kept as strings, so a later language change doesn't reach a
    // level already built.
    level.Owner().AddComponent<Level1Tutorial>(
        Level1TutorialParts{label, _services.Tutor, _services.Debug, _services.LevelBuilder, _services.Timers},
        Text(STEP1_KEY), Text(STEP2_KEY));
}

}  // namespace cf
