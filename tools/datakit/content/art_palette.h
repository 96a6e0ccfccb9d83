// Colours for the data kit's artwork: the game palette as RGB, the nearest
// palette index for any RGB colour, and a few named hues used across the
// generators. Every picture, wall and sprite is finally made of indices into
// this palette; drawing happens in RGB and is mapped here at the end.
#pragma once

#include <cstdint>

namespace datakit::art
{

struct Rgb
{
    int r = 0, g = 0, b = 0;
};

// The palette colour of an index.
Rgb PaletteRgb(int index);

// The palette index nearest to an RGB colour (channels clamped to 0..255).
// Ties go to the lower index, so duplicated palette colours always map to
// their first copy.
uint8_t NearestIndex(int r, int g, int b);
inline uint8_t NearestIndex(Rgb c)
{
    return NearestIndex(c.r, c.g, c.b);
}

// Linear blend of two colours, t in 0..1.
Rgb Mix(Rgb a, Rgb b, float t);
// A colour scaled in brightness (1 = unchanged), clamped.
Rgb Scale(Rgb c, float k);

} // namespace datakit::art
