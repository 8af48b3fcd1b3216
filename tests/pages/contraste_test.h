#pragma once
// Colour measures for the tests of the style sheets: the WCAG 2 contrast
// ratio of two colours (1 to 21, from their relative luminance) and the
// CIEDE2000 colour difference (ΔE00: about 1 is the smallest difference
// seen side by side, 20 and more two plainly different colours).

#include <QColor>
#include <utility>
#include <cmath>

namespace contraste {

// sRGB component (0 to 1) to linear light.
inline double Lineaire(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance (WCAG 2).
inline double Luminance(const QColor& c)
{
    return 0.2126 * Lineaire(c.redF()) + 0.7152 * Lineaire(c.greenF()) + 0.0722 * Lineaire(c.blueF());
}

// WCAG 2 contrast ratio, 1 to 21.
inline double Rapport(const QColor& a, const QColor& b)
{
    double la = Luminance(a), lb = Luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

struct Lab {
    double L, a, b;
};

inline Lab VersLab(const QColor& c)
{
    const double r = Lineaire(c.redF()), g = Lineaire(c.greenF()), bl = Lineaire(c.blueF());
    // sRGB to XYZ (D65 white), then to CIELAB.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047;
    const double y = (0.2126 * r + 0.7152 * g + 0.0722 * bl) / 1.0;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    const double fx = f(x), fy = f(y), fz = f(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// CIEDE2000 colour difference (Sharma, Wu and Dalal's formulation).
inline double DeltaE2000(const Lab& p, const Lab& q)
{
    const double pi = 3.14159265358979323846;
    auto deg = [pi](double r) { return r * 180.0 / pi; };
    auto rad = [pi](double d) { return d * pi / 180.0; };
    const double C1 = std::hypot(p.a, p.b), C2 = std::hypot(q.a, q.b);
    const double Cm = (C1 + C2) / 2.0;
    const double G = 0.5 * (1.0 - std::sqrt(std::pow(Cm, 7) / (std::pow(Cm, 7) + std::pow(25.0, 7))));
    const double a1 = (1.0 + G) * p.a, a2 = (1.0 + G) * q.a;
    const double C1p = std::hypot(a1, p.b), C2p = std::hypot(a2, q.b);
    auto teinte = [&](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        double h = deg(std::atan2(b, a));
        return h < 0 ? h + 360.0 : h;
    };
    const double h1 = teinte(p.b, a1), h2 = teinte(q.b, a2);
    const double dL = q.L - p.L, dC = C2p - C1p;
    double dh = 0;
    if (C1p * C2p != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2.0 * std::sqrt(C1p * C2p) * std::sin(rad(dh / 2.0));
    const double Lm = (p.L + q.L) / 2.0, Cmp = (C1p + C2p) / 2.0;
    double hm = h1 + h2;
    if (C1p * C2p != 0) {
        if (std::fabs(h1 - h2) <= 180)
            hm = (h1 + h2) / 2.0;
        else
            hm = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2.0 : (h1 + h2 - 360) / 2.0;
    }
    const double T = 1 - 0.17 * std::cos(rad(hm - 30)) + 0.24 * std::cos(rad(2 * hm))
        + 0.32 * std::cos(rad(3 * hm + 6)) - 0.20 * std::cos(rad(4 * hm - 63));
    const double dTheta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
    const double Rc = 2 * std::sqrt(std::pow(Cmp, 7) / (std::pow(Cmp, 7) + std::pow(25.0, 7)));
    const double Sl = 1 + 0.015 * std::pow(Lm - 50, 2) / std::sqrt(20 + std::pow(Lm - 50, 2));
    const double Sc = 1 + 0.045 * Cmp, Sh = 1 + 0.015 * Cmp * T;
    const double Rt = -std::sin(rad(2 * dTheta)) * Rc;
    return std::sqrt(std::pow(dL / Sl, 2) + std::pow(dC / Sc, 2) + std::pow(dH / Sh, 2)
                     + Rt * (dC / Sc) * (dH / Sh));
}

inline double DeltaE2000(const QColor& a, const QColor& b)
{
    return DeltaE2000(VersLab(a), VersLab(b));
}

} // namespace contraste
