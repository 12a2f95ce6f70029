#include "game/map/presentation/TeamMarkPainter.h"

#include "game/map/presentation/ColorBlend.h"
#include "game/map/presentation/ShapePen.h"
#include "game/map/presentation/TeamMark.h"

namespace cf {

namespace {

constexpr int LIGHT_SURFACE = 150;      // of 255: perceived brightness above which a mark is dark
constexpr float MARK_CONTRAST = 0.5f;   // of the way to black or white
constexpr float MARK_OPACITY = 0.8f;

}  // namespace

void TeamMarkPainter::Paint(ShapePen& pen, TeamID team, glm::vec2 center, glm::vec2 radii, Color color) {
    // The shapes are written with y down, as the screen is.
    pen.SetFrame(center, {radii.x, 0.0f}, {0.0f, radii.y});
    for (const auto part : TeamMark::Parts(team)) pen.Polygon(part, color);
}

Color TeamMarkPainter::On(Color under) {
    const int brightness = (under.R * 299 + under.G * 587 + under.B * 114) / 1000;
    const Color mark = brightness > LIGHT_SURFACE ? ColorBlend::Darker(under, MARK_CONTRAST)
                                                  : ColorBlend::Lighter(under, MARK_CONTRAST);
    return Color{mark.R, mark.G, mark.B, Color::ToByte(MARK_OPACITY)};
}

}  // namespace cf
