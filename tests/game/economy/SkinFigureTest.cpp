/*
 * Checks the geometry that SkinFigure builds from a look, without drawing anything. One test goes
 * through the combinations of body, pattern, accessory and eyes, testing outlines with
 * ConvexCounterClockwise and pattern points with InsideSilhouette. The other compares a plain
 * figure with a dressed one, layer by layer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/economy/SkinFigure.h"

namespace cf {
namespace {

// Names the look by its enum numbers, so a failure deep in the nested loops can be traced to one
// combination.
std::string Describe(const SkinLook& look) {
    return "body " + std::to_string(static_cast<int>(look.Body)) + " pattern " +
           std::to_string(static_cast<int>(look.Pattern)) + " accessory " +
           std::to_string(static_cast<int>(look.Accessory)) + " eyes " + std::to_string(static_cast<int>(look.Eyes));
}

// Convex and counter-clockwise: every turn along the outline goes left (or straight).
bool ConvexCounterClockwise(const std::vector<glm::vec2>& points) {
    if (points.size() < 3) return false;
    float area = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 a = points[i];
        const glm::vec2 b = points[(i + 1) % points.size()];
        const glm::vec2 c = points[(i + 2) % points.size()];
        // Comparisons with NaN are false, so the turn test below would let such a point through.
        if (!std::isfinite(a.x) || !std::isfinite(a.y)) return false;
        const glm::vec2 ab = b - a;
        const glm::vec2 bc = c - b;
        // The cross product of two successive edges is positive for a left turn: (0,0), (1,0),
        // (1,1) gives 1, and the reverse order gives -1. The small tolerance admits straight runs
        // with rounding error.
        if (ab.x * bc.y - ab.y * bc.x < -1e-6f) return false;
        // Sums to twice the signed area; a counter-clockwise unit square gives 2. Points all on
        // one line pass the turn test but end at 0 and are rejected.
        area += a.x * b.y - b.x * a.y;
    }
    return area > 0.0f;
}

// Inside, or within the little overlap that hides the joins of the star's pieces.
bool InsideSilhouette(glm::vec2 p, const SkinFigure& figure) {
    // A point needs to lie in just one piece, which lets convex pieces together describe a body
    // that is not convex, such as the star.
    for (const auto& exact : figure.Silhouette()) {
        const std::vector<glm::vec2> piece = SkinFigure::Grown(exact, 0.01f);
        bool inside = true;
        for (std::size_t i = 0; i < piece.size() && inside; ++i) {
            const glm::vec2 a = piece[i];
            const glm::vec2 b = piece[(i + 1) % piece.size()];
            // Tests that p is on the left of edge a to b, which is the inner side only because the
            // pieces are counter-clockwise. For the edge (0,0) to (1,0), the point (0.5,-0.2)
            // gives -0.2 and is outside.
            inside = (b - a).x * (p - a).y - (b - a).y * (p - a).x >= -1e-4f;
        }
        if (inside) return true;
    }
    return false;
}

// Every look any skin could have: each shape a renderer can fill as it is, the pattern inside
// the body, the figure standing on the ground and reaching about one unit up.
TEST(SkinFigure, EveryLookIsMadeOfConvexShapesWithThePatternInsideTheBody) {
    // Each loop stops at a named enumerator, so a value added after it is not covered until the
    // bound is moved.
    for (int body = 0; body <= static_cast<int>(SkinBody::Star); ++body)
        for (int pattern = 0; pattern <= static_cast<int>(SkinPattern::Gradient); ++pattern)
            for (int accessory = 0; accessory <= static_cast<int>(SkinAccessory::Bow); ++accessory)
                for (int eyes = 0; eyes <= static_cast<int>(SkinEyes::Shades); ++eyes) {
                    SkinLook look;
                    look.Body = static_cast<SkinBody>(body);
                    look.Pattern = static_cast<SkinPattern>(pattern);
                    look.Accessory = static_cast<SkinAccessory>(accessory);
                    look.Eyes = static_cast<SkinEyes>(eyes);
                    // Default colours are enough here, as only points and extents are checked.
                    const SkinFigure figure = SkinFigure::Build(look, {});
                    SCOPED_TRACE(Describe(look));
                    for (const auto& piece : figure.Silhouette()) ASSERT_TRUE(ConvexCounterClockwise(piece));
                    for (const SkinFigure::Shape& shape : figure.Shapes()) {
                        ASSERT_TRUE(ConvexCounterClockwise(shape.Points));
                        // Other layers may reach past the body, as a crown does, so only pattern
                        // points are held to the silhouette.
                        if (shape.Part != SkinFigure::Layer::Pattern) continue;
                        for (const glm::vec2& p : shape.Points) ASSERT_TRUE(InsideSilhouette(p, figure));
                    }
                    EXPECT_NEAR(figure.Min().y, 0.0f, 0.02f);
                    EXPECT_GT(figure.Max().y, 0.9f);
                    EXPECT_LT(figure.Max().y, 1.5f);
                    // The sum of the two ends is twice the middle, so the figure's centre must be
                    // within 0.25 of x = 0. Ends at -0.4 and 0.6 sum to 0.2, a centre at 0.1.
                    EXPECT_LT(std::abs(figure.Min().x + figure.Max().x), 0.5f);
                }
}

TEST(SkinFigure, ThePatternAndAccessoryAppearOnlyWhenTheLookHasThem) {
    auto count = [](const SkinFigure& figure, SkinFigure::Layer layer) {
        int shapes = 0;
        for (const SkinFigure::Shape& shape : figure.Shapes()) shapes += shape.Part == layer ? 1 : 0;
        return shapes;
    };
    const SkinFigureColors colors{.Body = Color::FromHex(0x4A8DFF)};
    const SkinFigure plain = SkinFigure::Build(SkinLook{}, colors);
    SkinLook dressed;
    dressed.Pattern = SkinPattern::Stripes;
    dressed.PatternColor = Color::FromHex(0xFF0000, 90);
    dressed.Accessory = SkinAccessory::Crown;
    const SkinFigure crowned = SkinFigure::Build(dressed, colors);

    EXPECT_EQ(count(plain, SkinFigure::Layer::Accessory), 0);
    EXPECT_GT(count(crowned, SkinFigure::Layer::Accessory), 0);
    // Compared with the plain figure and not with zero, so the test still holds if a plain look
    // has shapes in this layer.
    EXPECT_GT(count(crowned, SkinFigure::Layer::Pattern), count(plain, SkinFigure::Layer::Pattern));
    for (const SkinFigure::Shape& shape : crowned.Shapes()) {
        if (shape.Part != SkinFigure::Layer::Body) continue;
        // The pattern has its own shapes and must not change the fill of the body beneath it.
        EXPECT_EQ(shape.Fill, colors.Body);
    }
    EXPECT_GT(crowned.Max().y, plain.Max().y + 0.1f);
}

}  // namespace
}  // namespace cf
