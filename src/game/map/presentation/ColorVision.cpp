/*
 * Measures how different two colours look. Bytes are turned into linear light, optionally passed
 * through a deficiency matrix, and converted to CIELAB, where DeltaE2000 compares two results. The
 * matrix must act on linear values, before the clamp and the Lab curve. To judge a pair for one
 * viewer, take both colours through the same call with the same deficiency.
 */
#include "game/map/presentation/ColorVision.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>

namespace cf {

namespace {

constexpr double PI = 3.14159265358979323846;

// Rows as printed in the paper; glm is column-major, so they are written transposed.
glm::dmat3 FromRows(glm::dvec3 r0, glm::dvec3 r1, glm::dvec3 r2) { return glm::transpose(glm::dmat3(r0, r1, r2)); }

// Each row sums to 1 within rounding, so greys and white pass through practically unchanged; a
// mistyped coefficient would tint them.
const glm::dmat3& Simulation(ColorDeficiency deficiency) {
    static const glm::dmat3 protanopia = FromRows({0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216},
                                                  {-0.003882, -0.048116, 1.051998});
    static const glm::dmat3 deuteranopia = FromRows({0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413},
                                                    {-0.011820, 0.042940, 0.968881});
    static const glm::dmat3 tritanopia = FromRows({1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602},
                                                  {0.004733, 0.691367, 0.303900});
    switch (deficiency) {
        case ColorDeficiency::Protanopia: return protanopia;
        case ColorDeficiency::Deuteranopia: return deuteranopia;
        case ColorDeficiency::Tritanopia: return tritanopia;
    }
    return protanopia;
}

double ToLinear(std::uint8_t channel) {
    const double c = channel / 255.0;
    // Near black the sRGB curve is a straight line; here that covers channel values 0 to 10.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

glm::dvec3 Linear(Color color) { return {ToLinear(color.R), ToLinear(color.G), ToLinear(color.B)}; }

glm::vec3 LabOfLinear(glm::dvec3 rgb) {
    // The simulation can leave the displayable range: pure green under protanopia gives a red of
    // 1.053 and a blue of -0.048, which become 1 and 0.
    rgb = glm::clamp(rgb, glm::dvec3(0.0), glm::dvec3(1.0));
    const glm::dmat3 toXyz = FromRows({0.4124564, 0.3575761, 0.1804375}, {0.2126729, 0.7151522, 0.0721750},
                                      {0.0193339, 0.1191920, 0.9503041});
    const glm::dvec3 white(0.95047, 1.0, 1.08883);
    // Dividing by the white point turns white into (1, 1, 1), which gives L = 100 and a = b = 0.
    const glm::dvec3 xyz = (toXyz * rgb) / white;
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    const double fx = f(xyz.x), fy = f(xyz.y), fz = f(xyz.z);
    return glm::vec3(static_cast<float>(116.0 * fy - 16.0), static_cast<float>(500.0 * (fx - fy)),
                     static_cast<float>(200.0 * (fy - fz)));
}

double Degrees(double radians) { return radians * 180.0 / PI; }
double Radians(double degrees) { return degrees * PI / 180.0; }

double Hue(double b, double a) {
    // A pure grey has no hue; zero is the convention that the mean hue below relies on.
    if (a == 0.0 && b == 0.0) return 0.0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0.0 ? h + 360.0 : h;
}

}  // namespace

std::string_view ColorVision::Name(ColorDeficiency deficiency) {
    switch (deficiency) {
        case ColorDeficiency::Protanopia: return "protanopia";
        case ColorDeficiency::Deuteranopia: return "deuteranopia";
        case ColorDeficiency::Tritanopia: return "tritanopia";
    }
    return "?";
}

glm::vec3 ColorVision::Lab(Color color) { return LabOfLinear(Linear(color)); }

glm::vec3 ColorVision::SeenLab(Color color, ColorDeficiency deficiency) {
    return LabOfLinear(Simulation(deficiency) * Linear(color));
}

float ColorVision::DeltaE2000(const glm::vec3& lab1, const glm::vec3& lab2) {
    const double l1 = lab1.x, a1 = lab1.y, b1 = lab1.z;
    const double l2 = lab2.x, a2 = lab2.y, b2 = lab2.z;
    const double pow25 = std::pow(25.0, 7.0);
    const double cBar = (std::hypot(a1, b1) + std::hypot(a2, b2)) * 0.5;
    // Stretches the a axis for weak colours: g is 0.5 at zero chroma and falls towards 0 for vivid
    // ones.
    const double g = 0.5 * (1.0 - std::sqrt(std::pow(cBar, 7.0) / (std::pow(cBar, 7.0) + pow25)));
    const double a1p = (1.0 + g) * a1, a2p = (1.0 + g) * a2;
    const double c1p = std::hypot(a1p, b1), c2p = std::hypot(a2p, b2);
    const double h1p = Hue(b1, a1p), h2p = Hue(b2, a2p);

    const double dLp = l2 - l1;
    const double dCp = c2p - c1p;
    double dhp = 0.0;
    if (c1p * c2p != 0.0) {
        // Takes the short way round the circle: from 350 to 10 degrees the raw difference is -340,
        // which becomes 20.
        dhp = h2p - h1p;
        if (dhp > 180.0) dhp -= 360.0;
        if (dhp < -180.0) dhp += 360.0;
    }
    const double dHp = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dhp * 0.5));

    const double lBarP = (l1 + l2) * 0.5;
    const double cBarP = (c1p + c2p) * 0.5;
    // If either colour is grey its hue is 0, so the plain sum is already the other colour's hue
    // and must not be halved.
    double hBarP = h1p + h2p;
    if (c1p * c2p != 0.0) {
        // The mean must also lie on the short arc: 350 and 10 are more than 180 apart and sum to
        // 360, so the result is 0 instead of 180.
        if (std::abs(h1p - h2p) <= 180.0)
            hBarP = (h1p + h2p) * 0.5;
        else
            hBarP = (h1p + h2p < 360.0) ? (h1p + h2p + 360.0) * 0.5 : (h1p + h2p - 360.0) * 0.5;
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(hBarP - 30.0)) + 0.24 * std::cos(Radians(2.0 * hBarP)) +
                     0.32 * std::cos(Radians(3.0 * hBarP + 6.0)) - 0.20 * std::cos(Radians(4.0 * hBarP - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hBarP - 275.0) / 25.0, 2.0));
    const double rc = 2.0 * std::sqrt(std::pow(cBarP, 7.0) / (std::pow(cBarP, 7.0) + pow25));
    // Lightness differences count fully around L = 50 and less towards the ends: the divisor is 1
    // at 50 and about 1.75 at 0 or 100.
    const double sl = 1.0 + 0.015 * std::pow(lBarP - 50.0, 2.0) / std::sqrt(20.0 + std::pow(lBarP - 50.0, 2.0));
    const double sc = 1.0 + 0.045 * cBarP;
    const double sh = 1.0 + 0.015 * cBarP * t;
    // Couples chroma and hue differences, mainly for strong blues, as dTheta peaks at a hue of 275
    // degrees.
    const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;
    const double dl = dLp / sl, dc = dCp / sc, dh = dHp / sh;
    // The coupling term can be negative, so the max keeps rounding from handing sqrt a value below
    // zero.
    return static_cast<float>(std::sqrt(std::max(0.0, dl * dl + dc * dc + dh * dh + rt * dc * dh)));
}

}  // namespace cf
