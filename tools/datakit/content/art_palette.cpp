// Nearest-colour lookup over the game palette. The lookup keeps a cube of
// 64 levels per channel, filled once on first use; each cell holds the
// palette index nearest to the cell's centre colour.
#include "art_palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "vl/gamepal.h"

namespace datakit::art
{

namespace
{

struct Lab
{
    double l, a, b;
};

// CIE L*a*b* of an sRGB colour (D65 white): a distance here follows what
// the eye sees, so shading stays within a hue.
Lab ToLab(int r, int g, int b)
{
    auto lin = [](int c)
    {
        double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    double R = lin(r), G = lin(g), B = lin(b);
    double X = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047;
    double Y = 0.2126 * R + 0.7152 * G + 0.0722 * B;
    double Z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    double fx = f(X), fy = f(Y), fz = f(Z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

const std::vector<Lab>& PaletteLab()
{
    static const std::vector<Lab> lab = []
    {
        std::vector<Lab> v(256);
        for (int i = 0; i < 256; i++)
            v[i] = ToLab(gamepal_rgb[i][0], gamepal_rgb[i][1], gamepal_rgb[i][2]);
        return v;
    }();
    return lab;
}

uint8_t SearchNearest(int r, int g, int b)
{
    Lab c = ToLab(r, g, b);
    const std::vector<Lab>& pal = PaletteLab();
    int best = 0;
    double bestDist = -1;
    for (int i = 0; i < 256; i++)
    {
        double dl = c.l - pal[i].l, da = c.a - pal[i].a, db = c.b - pal[i].b;
        double d = dl * dl + da * da + db * db;
        if (bestDist < 0 || d < bestDist)
        {
            bestDist = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

const std::vector<uint8_t>& Cube()
{
    static const std::vector<uint8_t> cube = []
    {
        std::vector<uint8_t> c(64 * 64 * 64);
        for (int r = 0; r < 64; r++)
            for (int g = 0; g < 64; g++)
                for (int b = 0; b < 64; b++)
                    c[(r * 64 + g) * 64 + b] = SearchNearest(r * 4 + 2, g * 4 + 2, b * 4 + 2);
        return c;
    }();
    return cube;
}

int Clamp255(int v)
{
    return std::clamp(v, 0, 255);
}

} // namespace

Rgb PaletteRgb(int index)
{
    index &= 255;
    return {gamepal_rgb[index][0], gamepal_rgb[index][1], gamepal_rgb[index][2]};
}

uint8_t NearestIndex(int r, int g, int b)
{
    r = Clamp255(r);
    g = Clamp255(g);
    b = Clamp255(b);
    return Cube()[((r >> 2) * 64 + (g >> 2)) * 64 + (b >> 2)];
}

Rgb Mix(Rgb a, Rgb b, float t)
{
    return {Clamp255(static_cast<int>(a.r + (b.r - a.r) * t + 0.5f)),
            Clamp255(static_cast<int>(a.g + (b.g - a.g) * t + 0.5f)),
            Clamp255(static_cast<int>(a.b + (b.b - a.b) * t + 0.5f))};
}

Rgb Scale(Rgb c, float k)
{
    return {Clamp255(static_cast<int>(c.r * k + 0.5f)), Clamp255(static_cast<int>(c.g * k + 0.5f)),
            Clamp255(static_cast<int>(c.b * k + 0.5f))};
}

} // namespace datakit::art
