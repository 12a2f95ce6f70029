/*
 * Puts together a window from the shared advert parts, a painted picture and one button, then
 * attaches the component that runs it. The picture is a closure that draws in fractions of the
 * size it gets when painted, so nothing here fixes its scale except the 220 by 220 element it sits
 * on. Children go on the body, while the component goes on the window root and receives the button
 * and the scheduler by reference.
 */
#include "game/ads/ui/IntersitialMessageBuilder.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiPainter.h"
#include "game/ads/IntersitialMessageUI.h"
#include "game/ads/ui/AdWindowParts.h"
#include "game/frontend/hud/HudArt.h"
#include "game/frontend/hud/HudPalette.h"
#include "game/frontend/hud/HudWidgets.h"

namespace cf {

namespace {

// A player's cell with its creature, and three arrows rising beside it: the cell grows.
UiImage::Painter GrowingCell(Color disc, Color rim, Color arrow) {
    // The colours are captured by value because the painter runs after this function has returned.
    return [disc, rim, arrow](UiPainter& painter) {
        // The shorter side is the unit, so the drawing keeps its proportions in an element that is
        // not square. At 220 by 220, `s` is 220 and the creature's centre lies at (-26.4, -11).
        const float s = std::min(painter.Size().x, painter.Size().y);
        const glm::vec2 at(-0.12f * s, -0.05f * s);
        // Later shapes cover earlier ones: the larger, lower rim goes first so that its edge stays
        // visible around the disc.
        painter.FillEllipse(at + glm::vec2(0.0f, -0.26f * s), glm::vec2(0.36f * s, 0.12f * s), rim);
        painter.FillEllipse(at + glm::vec2(0.0f, -0.22f * s), glm::vec2(0.34f * s, 0.1f * s), disc);
        painter.FillEllipse(at + glm::vec2(0.0f, 0.02f * s), glm::vec2(0.2f * s, 0.24f * s), disc);
        painter.FillEllipse(at + glm::vec2(-0.07f * s, 0.08f * s), glm::vec2(0.045f * s), Colors::White);
        painter.FillEllipse(at + glm::vec2(0.07f * s, 0.08f * s), glm::vec2(0.045f * s), Colors::White);
        // Both pupils are shifted by the same (0.005, -0.005) of `s` from their eyes, so the eyes
        // look the same way.
        painter.FillEllipse(at + glm::vec2(-0.065f * s, 0.075f * s), glm::vec2(0.022f * s), rim);
        painter.FillEllipse(at + glm::vec2(0.075f * s, 0.075f * s), glm::vec2(0.022f * s), rim);
        for (int i = 0; i < 3; ++i) {
            // The feet stand at -0.3, -0.1 and 0.1 of `s`; a shaft of 0.13 leaves 0.07 before the
            // next foot.
            const glm::vec2 foot(0.3f * s, (-0.3f + 0.2f * static_cast<float>(i)) * s);
            const float h = 0.13f * s;
            painter.DrawLine(foot, foot + glm::vec2(0.0f, h), 0.05f * s, arrow);
            painter.DrawLine(foot + glm::vec2(0.0f, h), foot + glm::vec2(-0.06f * s, h - 0.06f * s), 0.05f * s, arrow);
            painter.DrawLine(foot + glm::vec2(0.0f, h), foot + glm::vec2(0.06f * s, h - 0.06f * s), 0.05f * s, arrow);
        }
    };
}

}  // namespace

IntersitialMessageUI& IntersitialMessageBuilder::Build(SceneObject& layer, const HudPalette& p, Scheduler& scheduler) {
    SceneObject& window = AdWindowParts::Window(layer, "IntersitialMessage", p);
    SceneObject& body = AdWindowParts::Body(window, {580.0f, 600.0f}, "interstitial_title", p);
    HudWidgets::Painted(HudWidgets::Placed(body, "Cell", {0.5f, 1.0f}, {220.0f, 220.0f}, {0.0f, -180.0f}),
                        GrowingCell(p.Accent, p.AccentDark, p.Confirm));
    AdWindowParts::Message(body, "interstitial_message", -345.0f, p);
    UiButton& close = AdWindowParts::TextButton(body, "Close", {380.0f, 108.0f}, {0.0f, -490.0f}, p.Confirm,
                                                p.ConfirmDark, "interstitial_continue", p);
    return window.AddComponent<IntersitialMessageUI>(close, scheduler);
}

}  // namespace cf
