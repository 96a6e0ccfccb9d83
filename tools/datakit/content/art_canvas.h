// The data kit's drawing surface: an RGBA canvas with plain free functions
// for shapes, gradients, deterministic noise and outlines, and the step that
// maps a finished canvas to palette indices. Pixels may also carry an exact
// palette index where a screen needs a particular colour (menu colours,
// status-bar frames); those pass through unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art_palette.h"

namespace datakit::art
{

struct Px
{
    uint8_t r = 0, g = 0, b = 0, a = 0;
    int16_t idx = -1; // >= 0: this exact palette index
};

struct Canvas
{
    int w = 0, h = 0;
    std::vector<Px> px;
};

Canvas MakeCanvas(int w, int h);
// A canvas filled with one opaque colour.
Canvas MakeCanvas(int w, int h, Rgb fill);

inline bool Inside(const Canvas& c, int x, int y)
{
    return x >= 0 && y >= 0 && x < c.w && y < c.h;
}
inline Px& At(Canvas& c, int x, int y)
{
    return c.px[static_cast<size_t>(y) * c.w + x];
}
inline const Px& At(const Canvas& c, int x, int y)
{
    return c.px[static_cast<size_t>(y) * c.w + x];
}

// Colour of a pixel as RGB (an exact index is looked up in the palette).
Rgb ColourOf(const Px& p);

void Put(Canvas& c, int x, int y, Rgb col);
void PutIndex(Canvas& c, int x, int y, int index);
// Blends col over the pixel with coverage alpha 0..1.
void Blend(Canvas& c, int x, int y, Rgb col, float alpha);
void Clear(Canvas& c, int x, int y);

void FillRect(Canvas& c, int x, int y, int w, int h, Rgb col);
void FillRectIndex(Canvas& c, int x, int y, int w, int h, int index);
void FrameRect(Canvas& c, int x, int y, int w, int h, Rgb col);
void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgb col);
void FillCircle(Canvas& c, float cx, float cy, float r, Rgb col);
void Line(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgb col);
void FillPolygon(Canvas& c, const std::vector<float>& xy, Rgb col);
// Vertical gradient from top colour to bottom colour.
void GradientRect(Canvas& c, int x, int y, int w, int h, Rgb top, Rgb bottom);

// Copies the opaque pixels of src with its top left at (x, y).
void Blit(Canvas& dst, const Canvas& src, int x, int y);
// Mirrors the canvas left to right.
Canvas MirrorX(const Canvas& c);
// Nearest-neighbour scaling to a new size.
Canvas Resize(const Canvas& c, int w, int h);

// Adds a one-pixel outline in col around every opaque region (on the
// transparent side). With `diagonal` the corners are filled too.
void Outline(Canvas& c, Rgb col, bool diagonal = false);
// Darkens opaque pixels that border transparency by factor k (soft rim).
void DarkenEdges(Canvas& c, float k);

// Moves the picture so that its lowest opaque row sits on row `floorRow`,
// and centres it horizontally on column `centre` when centre >= 0.
void Ground(Canvas& c, int floorRow, int centre = -1);
// Bounds of the opaque pixels; false when there are none.
bool OpaqueBounds(const Canvas& c, int* x0, int* y0, int* x1, int* y1);

// Palette indices for the canvas, row by row, with brightness applied to
// free colours (exact indices are scaled through their RGB only when
// brightness is not 1). Transparent pixels become `transparent`.
std::vector<uint8_t> Quantize(const Canvas& c, float brightness = 1.0f, uint8_t transparent = 0);
// A palette index that no opaque pixel of the quantized canvas uses.
uint8_t UnusedIndex(const std::vector<uint8_t>& indices, const Canvas& c);

// --- Deterministic randomness -------------------------------------------

uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
// Value noise in 0..1, periodic in x and y with the given period (in
// lattice cells); coordinates in cells.
float Noise(float x, float y, int period, uint32_t seed);
// Sum of octaves of Noise, normalised to 0..1; period of the first octave.
float Fbm(float x, float y, int period, int octaves, uint32_t seed);

struct Rng
{
    uint32_t state = 1;
};
Rng MakeRng(uint32_t seed);
uint32_t NextU32(Rng& r);
float Uniform(Rng& r);                // 0 <= x < 1
int RangeInt(Rng& r, int lo, int hi); // lo..hi inclusive

} // namespace datakit::art
