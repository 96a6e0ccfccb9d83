// The sign-on picture: a night over the moor with a ruined tower, the moon,
// and the game's title, painted in the game palette when the program starts.
// It only fills the 320 x 200 picture row by row; showing it is the sign-on
// screen's business.
#include "main/signon.h"

#include <cmath>
#include <cstring>

namespace
{

constexpr int W = 320, H = 200;

// Colours of the game palette used here.
constexpr uint8_t SkyTop = 159; // the darkest blue; the sky lightens by steps to SkyLow
constexpr uint8_t SkyLow = 152;
constexpr uint8_t FarHills = 127; // dark teal
constexpr uint8_t NearMoor = 111; // dark green
constexpr uint8_t MoorEdge = 108; // the lit rim of the near moor
constexpr uint8_t Ground = 223;   // dark earth
constexpr uint8_t Black = 0;
constexpr uint8_t Window = 165; // lamplight
constexpr uint8_t Moon = 64;
constexpr uint8_t MoonShade = 66;
constexpr uint8_t Star = 15;
constexpr uint8_t DimStar = 22;
constexpr uint8_t TitleTop = 161; // the title runs from gold (161) to orange (165)
constexpr uint8_t Subtitle = 17;
constexpr uint8_t Credit = 24;

// A small 5 x 7 lettering, only the characters the picture needs.
struct Glyph
{
    char c;
    const char* rows[7];
};

const Glyph glyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
};

const Glyph* FindGlyph(char c)
{
    for (const Glyph& g : glyphs)
        if (g.c == c)
            return &g;
    return nullptr; // a space, or a letter the picture does not use
}

void Put(uint8_t* pic, int x, int y, uint8_t color)
{
    if (x >= 0 && x < W && y >= 0 && y < H)
        pic[y * W + x] = color;
}

// Letters are 6 cells apart (5 and a gap), each cell scale x scale pixels.
int TextWidth(const char* text, int scale)
{
    return static_cast<int>(std::strlen(text)) * 6 * scale - scale;
}

// Draws text with its top left at (x, y); the colour of each pixel row comes
// from colorOf(row), rows counted in pixels from the top of the letters.
template <typename ColorOf>
void DrawText(uint8_t* pic, const char* text, int x, int y, int scale, ColorOf colorOf)
{
    for (const char* t = text; *t; t++, x += 6 * scale)
    {
        const Glyph* g = FindGlyph(*t);
        if (!g)
            continue;
        for (int row = 0; row < 7; row++)
            for (int col = 0; col < 5; col++)
                if (g->rows[row][col] == '#')
                    for (int j = 0; j < scale; j++)
                        for (int i = 0; i < scale; i++)
                            Put(pic, x + col * scale + i, y + row * scale + j,
                                colorOf(row * scale + j));
    }
}

// Text with a shadow one step down and to the right.
template <typename ColorOf>
void DrawShadowedText(uint8_t* pic, const char* text, int y, int scale, int shadow, ColorOf colorOf)
{
    int x = (W - TextWidth(text, scale)) / 2;
    DrawText(pic, text, x + shadow, y + shadow, scale, [](int) { return Black; });
    DrawText(pic, text, x, y, scale, colorOf);
}

int FarHillTop(int x)
{
    return static_cast<int>(128 + 7 * std::sin(x * 0.031) + 5 * std::sin(x * 0.077 + 1.3));
}

int NearMoorTop(int x)
{
    return static_cast<int>(152 + 9 * std::sin(x * 0.019 + 2.0) + 3 * std::sin(x * 0.11));
}

// 4 x 4 ordered dither thresholds, 0..15.
constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

} // namespace

void BuildSignonPicture(uint8_t* pic)
{
    // Sky: darkest at the top, lightening in dithered bands toward the
    // hills.
    const int horizon = 140;
    const int bands = SkyTop - SkyLow;
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++)
        {
            int level = y * bands * 16 / horizon; // sixteenths of a band
            int band = level / 16;
            if (band >= bands)
                band = bands;
            else if ((level & 15) > bayer[y & 3][x & 3])
                band++;
            pic[y * W + x] = static_cast<uint8_t>(SkyTop - band);
        }

    // Stars, from a fixed sequence so the picture is the same every time.
    uint32_t seed = 0x2545f491u;
    for (int i = 0; i < 110; i++)
    {
        seed = seed * 1103515245u + 12345u;
        int x = static_cast<int>((seed >> 8) % W);
        seed = seed * 1103515245u + 12345u;
        int y = static_cast<int>((seed >> 8) % 130);
        if (y < FarHillTop(x) - 3)
            Put(pic, x, y, (seed >> 20) & 3 ? DimStar : Star);
    }

    // The moon, with its shaded side away from the light.
    const int mx = 262, my = 34, mr = 13;
    for (int y = -mr; y <= mr; y++)
        for (int x = -mr; x <= mr; x++)
            if (x * x + y * y <= mr * mr)
                Put(pic, mx + x, my + y,
                    (x + 4) * (x + 4) + (y - 3) * (y - 3) > mr * mr ? MoonShade : Moon);

    // Far hills, the near moor with its rim, and the ground below.
    for (int x = 0; x < W; x++)
    {
        for (int y = FarHillTop(x); y < H; y++)
            Put(pic, x, y, FarHills);
        int near = NearMoorTop(x);
        Put(pic, x, near, MoorEdge);
        for (int y = near + 1; y < H; y++)
            Put(pic, x, y, y > 182 ? Ground : NearMoor);
    }

    // A ruined tower on the moor, one window still lit.
    const int tx = 36, tw = 22;
    const int base = NearMoorTop(tx + tw / 2) + 4, top = base - 58;
    for (int y = top; y < base; y++)
        for (int x = tx; x < tx + tw; x++)
            Put(pic, x, y, Black);
    for (int i = 0; i < 4; i++) // battlements
        for (int y = top - 5; y < top; y++)
            for (int x = tx + i * 6; x < tx + i * 6 + 4; x++)
                Put(pic, x, y, Black);
    for (int y = top + 14; y < top + 20; y++) // the broken corner
        for (int x = tx + tw - 4 + (y - top - 14) / 2; x < tx + tw; x++)
            Put(pic, x, y, (y * W + x) % 3 ? Black : SkyLow);
    for (int y = top + 22; y < top + 28; y++)
        for (int x = tx + 9; x < tx + 12; x++)
            Put(pic, x, y, Window);

    // The title, its subtitle and the version.
    DrawShadowedText(pic, "KESTRATH 3D", 54, 4, 2,
                     [](int row) { return static_cast<uint8_t>(TitleTop + row * 5 / 28); });
    DrawShadowedText(pic, "BRENMOOR", 96, 2, 1, [](int) { return Subtitle; });
    DrawText(pic, "VERSION 1.6", W - TextWidth("VERSION 1.6", 1) - 6, H - 11, 1,
             [](int) { return Credit; });
}
