/*
 * Turns colours into numbers that can be compared. Both paths resolve a TColor to RGB and
 * linearise its channels; RelativeLuminance then feeds ContrastRatio, while ToLab feeds CIEDE2000,
 * which weighs lightness, chroma and hue differences separately and joins them under one root. Hue
 * angles are held in degrees and converted to radians for the trigonometric calls.
 */
#pragma once
// How far apart two colours look: the luminance contrast of the web's accessibility rules and
// the CIEDE2000 colour difference, both on sRGB colours (system colours looked up first).

#include "Colors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

struct TLab
{
    double L = 0;
    double A = 0;
    double B = 0;
};

namespace colour_metrics {

inline double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

inline double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

inline double Pow7Ratio(double c)
{
    // Near 0 for small chroma and near 1 for large; at c = 25 it is the root of one half, about
    // 0.71.
    const double c7 = std::pow(c, 7);
    return std::sqrt(c7 / (c7 + std::pow(25.0, 7)));
}

} // namespace colour_metrics

// 0 for black to 1 for white.
inline double RelativeLuminance(TColor colour)
{
    using colour_metrics::Linear;
    const TColor c = ColorToRGB(colour);
    return 0.2126 * Linear(GetRValue(c)) + 0.7152 * Linear(GetGValue(c)) +
           0.0722 * Linear(GetBValue(c));
}

// 1 for equal luminance up to 21 for black on white; order does not matter.
inline double ContrastRatio(TColor a, TColor b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIE L*a*b* under daylight (D65).
inline TLab ToLab(TColor colour)
{
    using colour_metrics::Linear;
    const TColor c = ColorToRGB(colour);
    const double r = Linear(GetRValue(c)), g = Linear(GetGValue(c)), b = Linear(GetBValue(c));
    // Dividing by the white point makes x, y and z about 1 for white, so its A and B come out near
    // 0.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    constexpr double delta = 6.0 / 29;
    // Cube root, with a straight line near zero that meets it at t = delta cubed, where both give
    // 6/29.
    const auto f = [](double t) {
        return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The CIEDE2000 difference (unit weights): about 1 is just noticeable, 20 and more is plainly
// another colour.
inline double CIEDE2000(TLab one, TLab two)
{
    using namespace colour_metrics;
    const double meanChroma = (std::hypot(one.A, one.B) + std::hypot(two.A, two.B)) / 2;
    // Near-greys get g close to 0.5, which stretches their A by up to half; strong colours keep
    // theirs almost unchanged.
    const double g = 0.5 * (1 - Pow7Ratio(meanChroma));
    const double a1 = (1 + g) * one.A, a2 = (1 + g) * two.A;
    const double c1 = std::hypot(a1, one.B), c2 = std::hypot(a2, two.B);
    const auto hue = [](double b, double a) {
        if (a == 0 && b == 0) {
            return 0.0;
        }
        const double h = Degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(one.B, a1), h2 = hue(two.B, a2);
    const bool achromatic = c1 * c2 == 0;

    double dh = achromatic ? 0 : h2 - h1;
    // Takes the short way round the hue circle: from 350 to 10 is -340, which becomes 20.
    if (dh > 180) {
        dh -= 360;
    } else if (dh < -180) {
        dh += 360;
    }
    const double dL = two.L - one.L;
    const double dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));

    const double meanL = (one.L + two.L) / 2;
    const double meanC = (c1 + c2) / 2;
    // With a grey on either side the sum is not halved: the grey's hue is 0, so the sum is already
    // the other colour's hue.
    double meanH = h1 + h2;
    if (!achromatic) {
        // Hues 350 and 20 lie more than 180 apart and sum to 370, so their mean is 5, not 185.
        meanH = std::abs(h1 - h2) <= 180 ? meanH / 2
                : meanH < 360            ? (meanH + 360) / 2
                                         : (meanH - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) +
                     0.24 * std::cos(Radians(2 * meanH)) + 0.32 * std::cos(Radians(3 * meanH + 6)) -
                     0.20 * std::cos(Radians(4 * meanH - 63));
    // Peaks at 30 degrees for hue 275 and fades quickly to both sides, so the cross term with rt
    // matters mainly for blues.
    const double turn = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double rc = 2 * Pow7Ratio(meanC);
    const double sl =
        1 + 0.015 * (meanL - 50) * (meanL - 50) / std::sqrt(20 + (meanL - 50) * (meanL - 50));
    const double sc = 1 + 0.045 * meanC;
    const double sh = 1 + 0.015 * meanC * t;
    const double rt = -std::sin(Radians(2 * turn)) * rc;
    return std::sqrt((dL / sl) * (dL / sl) + (dC / sc) * (dC / sc) + (dH / sh) * (dH / sh) +
                     rt * (dC / sc) * (dH / sh));
}

inline double CIEDE2000(TColor one, TColor two)
{
    return CIEDE2000(ToLab(one), ToLab(two));
}
