#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/Color.h"
#include "engine/ui/UiImage.h"
#include "game/economy/SkinFigure.h"
#include "game/frontend/hud/HudArt.h"

namespace cf {

class CellsColorsScheme;
class GodraysUI;
class SceneObject;
class TweenRunner;
class UiButton;
class UiText;
struct BattlePalette;
struct GodraysSettings;
struct HudPalette;

// Pieces the level-end screens' builders share, so each builder reads as its layout.
namespace EconomyWidgets {

// A raised button face or badge: a rim of `edge` under a face of `face`.
HudArt::PanelLook Raised(Color face, Color edge, const HudPalette& palette, float radius);
// The white body of a window.
HudArt::PanelLook WindowBody(const HudPalette& palette);

// A full-screen dimming that takes the pointer, so nothing behind the window can be pressed.
UiImage& Backdrop(SceneObject& window, const HudPalette& palette);
// A window body `size` big, its centre `position` from the middle of `window`.
SceneObject& WindowPanel(SceneObject& window, const std::string& name, glm::vec2 size, glm::vec2 position,
                         const HudPalette& palette);
// Turning god rays of `rays` with a sparkle of `shines`, centred `position` from the middle of
// `parent`, running while enabled.
GodraysUI& Godrays(SceneObject& parent, glm::vec2 position, float size, Color rays, Color shines,
                   const GodraysSettings& settings, TweenRunner& tweens);
// A title ribbon with its localized text.
SceneObject& TitleRibbon(SceneObject& parent, const std::string& name, const std::string& key, Color face, Color edge,
                         Color tail, const HudPalette& palette);

// A row that lines up its children (icons and labels) side by side, centred in it.
SceneObject& Row(SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec2 position,
                 float spacing = 10.0f);
// A painted icon `size` big in a row.
SceneObject& Icon(SceneObject& row, const std::string& name, glm::vec2 size, UiImage::Painter painter);
// A label in a row, as wide as its text.
UiText& RowLabel(SceneObject& row, const std::string& name, float fontSize, Color color, float outline,
                 Color outlineColor);
// A localized label in a row, as wide as its text.
UiText& RowLocalizedLabel(SceneObject& row, const std::string& name, const std::string& key, float fontSize,
                          Color color, float outline, Color outlineColor);

// The colours of a figure of the player's: the team colour and the battle's face colours.
SkinFigureColors PlayerFigureColors(const CellsColorsScheme& colors, const BattlePalette& battle);

// A big friendly button `size` big whose centre sits `position` from `anchor` of the parent.
UiButton& FaceButton(SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                     HudArt::PanelLook look);

}  // namespace EconomyWidgets
}  // namespace cf
