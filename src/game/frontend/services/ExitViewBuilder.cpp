/*
 * Builds the exit panel from the outside in: a window stretched over the layer, the titled body
 * inside it, then the message, the two buttons and the cross. The finished parts go to an ExitView
 * on the window itself, which connects the buttons and hides the panel in its OnAttach.
 */
#include "game/frontend/services/ExitViewBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudBuilder.h"
#include "game/frontend/hud/HudWidgets.h"
#include "game/frontend/services/ExitView.h"

namespace cf {
namespace {

using namespace HudWidgets;

constexpr glm::vec2 PANEL_SIZE{560.0f, 460.0f};
constexpr glm::vec2 BUTTON_SIZE{220.0f, 104.0f};
constexpr float BUTTON_ROW = -330.0f;  // from the panel's top
// Half the distance between the two buttons: at -125 and 125 their middles are 250 apart, which
// leaves a gap of 30 between buttons 220 wide.
constexpr float BUTTON_SPACING = 125.0f;
constexpr float CLOSE_SIZE = 84.0f;

UiButton& CloseButton(SceneObject& main, const HudPalette& p) {
    SceneObject& object = Placed(main, "Close", {1.0f, 1.0f}, {CLOSE_SIZE, CLOSE_SIZE}, {-14.0f, -14.0f});
    UiButton& button = Button(object, HudArt::Panel(RaisedLook(p.Cross, p.Cross.Faded(0.8f), p.Shadow, 42.0f)));
    Painted(Placed(object, "Mark", {0.5f, 0.5f}, {52.0f, 52.0f}, {0.0f, 4.0f}), HudArt::Cross(p.TextLight, p.Cross));
    return button;
}

}  // namespace

ExitView& ExitViewBuilder::Build(SceneObject& layer, const HudDependencies& d, Time& clocks, Zl::ToolManager& tools) {
    const HudPalette& p = d.Settings.Palette;
    SceneObject& window = Stretched(layer, "ExitView");
    CanvasGroup& group = window.AddComponent<CanvasGroup>();
    SceneObject& main = TitledWindowBody(window, PANEL_SIZE, "exit_title", p.Accent, p.AccentDark, p);
    // A width of 470 in the panel's 560 leaves 45 on either side; a longer translation wraps
    // within it.
    SceneObject& message = Placed(main, "Message", {0.5f, 1.0f}, {470.0f, 130.0f}, {0.0f, -175.0f});
    LocalizedLabel(message, "exit_message", 36.0f, p.Ink).SetWrap(true);

    UiButton& cancel = LabelledButton(main, "Cancel", BUTTON_SIZE, {-BUTTON_SPACING, BUTTON_ROW},
                                      RaisedLook(p.Confirm, p.ConfirmDark, p.Shadow, 40.0f), "exit_cancel", 42.0f,
                                      p.TextLight);
    UiButton& exit = LabelledButton(main, "Exit", BUTTON_SIZE, {BUTTON_SPACING, BUTTON_ROW},
                                    RaisedLook(p.Accent, p.AccentDark, p.Shadow, 40.0f), "exit_confirm", 42.0f,
                                    p.TextLight);
    UiButton& close = CloseButton(main, p);

    // Added last, because the view takes references to the group and the buttons. The cross is
    // optional to the view and so goes in as a pointer.
    return window.AddComponent<ExitView>(ExitViewParts{exit, cancel, &close, group}, clocks, d.Ads, tools);
}

}  // namespace cf
