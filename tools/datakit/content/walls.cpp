// Wall, floor and door textures. Each texture is a short recipe of its own,
// a small generator registered under its wall code or floor number, over a
// few shared surface generators (bricks, blocks, planks, plates, tiles,
// rock) and overlays (moss, cracks, stains, signs, windows, pipes, lights).
// All randomness comes from fixed seeds, and every pattern repeats every 128
// pixels so neighbouring walls meet without a seam.
#include "walls.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "datakit/catalogue.h"
#include "fonts.h"

namespace datakit::art
{

namespace
{

// Edge length of the square canvas. It is also the repeat length: Wrap reduces coordinates modulo
// this value, Fn derives its noise period from it, and many recipes use literal positions such as
// 64 or 118 that assume 128. Feature sizes passed to the generators should divide it, because
// loops such as N / rh and N / pw use integer division and would leave a remainder strip undrawn.
constexpr int N = 128;
constexpr float kPi = 3.14159265f;

int Wrap(int v)
{
    // In C++ the remainder keeps the sign of the dividend, so one % is not enough for coordinates
    // left of or above the canvas. For v = -1 the inner step gives -1, adding 128 gives 127, and
    // the outer % leaves 127. For v = 200 the inner step gives 72, the sum is 200, and the outer %
    // brings it back to 72.
    return ((v % N) + N) % N;
}

Rgb Get(const Canvas& c, int x, int y)
{
    return ColourOf(At(c, Wrap(x), Wrap(y)));
}

// Wrapping on write lets the shape helpers ignore the canvas borders. A disc, crack or splash that
// runs past column 127 continues at column 0, which is what joins neighbouring copies of the
// texture. Callers may therefore pass coordinates outside 0 to 127 on purpose, as Blocks does with
// its shifted start.
void Set(Canvas& c, int x, int y, Rgb col)
{
    Put(c, Wrap(x), Wrap(y), col);
}

// Periodic fractal noise on the 128 texture, cell = feature size in pixels
// (a divisor of 128).
float Fn(float x, float y, int cell, int oct, uint32_t seed)
{
    // The coordinates are divided by the cell size, so one noise step spans cell pixels, and N /
    // cell tells Fbm after how many steps to repeat. With cell = 32 that is 4 steps, or 128
    // pixels. The division is an integer one: a cell of 48 would give 2 steps, which is 96 pixels,
    // and the pattern would no longer meet itself at the edge.
    return Fbm(x / cell, y / cell, N / cell, oct, seed);
}

Canvas Solid(Rgb c)
{
    return MakeCanvas(N, N, c);
}

// Multiplies brightness by a noise field: amp 0.2 varies +-20%.
void Grain(Canvas& c, float amp, int cell, uint32_t seed, int oct = 3)
{
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            // Noise in 0 to 1 is stretched to -1 to 1, so a value of 0.5 leaves the pixel as it
            // was. With amp = 0.2, noise of 0.75 gives 0.5 here and a factor of 1.1. Working in
            // place is fine because each pixel depends on its own old colour and not on its
            // neighbours.
            float n = Fn(x, y, cell, oct, seed) * 2 - 1;
            Set(c, x, y, Scale(Get(c, x, y), 1 + amp * n));
        }
}

// Fine speckle, per pixel.
void Speckle(Canvas& c, float amp, uint32_t seed)
{
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            // The low byte of the hash, 0 to 255, is mapped to -1 to 1. With amp = 0.1 a byte of 0
            // gives a factor of 0.9 and a byte of 255 gives 1.1. Neighbouring pixels are hashed
            // separately, so there is no smooth pattern that could break at the texture edge.
            float n = (Hash(x, y, seed) & 255) / 255.0f * 2 - 1;
            Set(c, x, y, Scale(Get(c, x, y), 1 + amp * n));
        }
}

void Rect(Canvas& c, int x, int y, int w, int h, Rgb col)
{
    // Both ranges are half open, so a rectangle at x = 36 with w = 56 covers columns 36 to 91. A
    // zero or negative width or height draws nothing. Parts that fall outside the canvas come back
    // on the opposite side through Set.
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
            Set(c, i, j, col);
}

// A raised or recessed edge: light on top and left, dark on bottom and right
// (swapped when recessed).
void Bevel(Canvas& c, int x, int y, int w, int h, float k, int width = 1, bool recessed = false)
{
    // The edge multiplies the colours already on the canvas instead of painting its own, so the
    // area has to be filled before it is bevelled. With k = 0.3 the lit sides are scaled by 1.3
    // and the shaded sides by 0.7, and a recessed edge just exchanges the two factors.
    float hi = 1 + k, lo = 1 - k;
    if (recessed)
        std::swap(hi, lo);
    for (int t = 0; t < width; t++)
    {
        // Each pass of t draws one ring, a pixel further in than the last. The horizontal runs
        // include the corner pixels, and the vertical loop below starts one row later and stops
        // one row earlier. That way a corner is scaled once, not twice, and takes the tone of the
        // top or bottom side.
        for (int i = x + t; i < x + w - t; i++)
        {
            Set(c, i, y + t, Scale(Get(c, i, y + t), hi));
            Set(c, i, y + h - 1 - t, Scale(Get(c, i, y + h - 1 - t), lo));
        }
        for (int j = y + t + 1; j < y + h - 1 - t; j++)
        {
            Set(c, x + t, j, Scale(Get(c, x + t, j), hi));
            Set(c, x + w - 1 - t, j, Scale(Get(c, x + w - 1 - t, j), lo));
        }
    }
}

// Bump lighting from a height field: light from the upper left.
void BumpLight(Canvas& c, const std::function<float(int, int)>& height, float k)
{
    Canvas src = c;
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            // The slope is the height at the upper left neighbour minus the height at the lower
            // right one. With k = 6 a difference of 0.05 scales the pixel by 1.3, and -0.05 scales
            // it by 0.7. Both neighbours are wrapped first, so the callback receives coordinates
            // from 0 to 127; Rock and Flesh rely on that when they index an N * N array without a
            // check.
            float d = height(Wrap(x - 1), Wrap(y - 1)) - height(Wrap(x + 1), Wrap(y + 1));
            Set(c, x, y, Scale(Get(src, x, y), 1 + k * d));
        }
}

Rgb Tint(Rgb base, uint32_t h, float amount)
{
    // The low ten bits of the hash become a value from -1 to 1, so amount = 0.15 gives factors
    // from 0.85 to 1.15. The caller decides how far a shade reaches by what it hashes: Bricks
    // hashes row and column, so a whole brick shares one shade, while Moss hashes x and y and gets
    // a different shade per pixel.
    float n = ((h & 1023) / 1023.0f) * 2 - 1;
    return Scale(base, 1 + amount * n);
}

// --- Surfaces ---------------------------------------------------------

void Bricks(Canvas& c, int bw, int bh, Rgb brick, Rgb mortar, uint32_t seed, float vary = 0.12f)
{
    for (int y = 0; y < N; y++)
    {
        // Odd rows are shifted by half a brick. For the bond to continue across the top and bottom
        // edges the number of rows must be even, as it is for bh = 16 (8 rows) and bh = 8 (16
        // rows); an odd count would place two rows with the same offset next to each other at the
        // seam.
        int row = y / bh;
        int off = (row % 2) * (bw / 2);
        for (int x = 0; x < N; x++)
        {
            // Wrapping the shifted position makes a brick cut by the right edge the same brick as
            // the piece on the left. With bw = 32 and an offset of 16, columns 112 to 127 map to 0
            // to 15 and columns 0 to 15 map to 16 to 31, so both halves have col = 0 and the same
            // tint. Without the wrap the right half would get col = 4 and another shade.
            int bx = Wrap(x + off);
            int col = bx / bw;
            // Mortar takes the top two rows and the left two columns of each brick cell. The
            // lighting pass further down depends on this: it treats row 2 as the first brick row
            // and skips the two joint columns when it darkens the bottom row. A change in the
            // joint width has to be made in both places.
            bool mort = (y % bh) < 2 || (bx % bw) < 2;
            Rgb b = Tint(brick, Hash(row, col, seed), vary);
            Set(c, x, y, mort ? mortar : b);
        }
    }
    Grain(c, 0.14f, 8, seed + 1);
    Speckle(c, 0.08f, seed + 2);
    // Each brick lit from above.
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            int yy = y % bh;
            int bx = Wrap(x + ((y / bh) % 2) * (bw / 2)) % bw;
            if (yy == 2)
                Set(c, x, y, Scale(Get(c, x, y), 1.15f));
            if (yy == bh - 1 && bx >= 2)
                Set(c, x, y, Scale(Get(c, x, y), 0.8f));
        }
}

// Irregular stone blocks in rows of height rh.
void Blocks(Canvas& c, int rh, Rgb stone, Rgb mortar, uint32_t seed, float vary = 0.1f)
{
    // The table lists 32 twice, so narrow blocks come up about twice as often as either of the
    // other widths. The widths are multiples of 16, which also keeps the clipped last block at 16
    // pixels or more, wide enough for the two pixel bevel inside its joint.
    const int widths[4] = {32, 48, 64, 32};
    for (int row = 0; row < N / rh; row++)
    {
        // Cut the row into blocks whose widths sum to 128, from a shifted start.
        int start = static_cast<int>(Hash(row, 7, seed) % 4) * 8;
        int x = 0, k = 0;
        while (x < N)
        {
            int w = widths[Hash(row, k, seed + 3) % 4];
            // The last block is cut so that the row adds up to exactly 128. After widths of 64 and
            // 48 the position is 112, so a block of 48 is reduced to 16. Because the sum is exact,
            // shifting the row by start only moves where it begins, and the block that passes the
            // right edge closes the gap on the left.
            if (x + w > N)
                w = N - x;
            Rgb b = Tint(stone, Hash(row, k, seed), vary);
            // Order matters here. The block is filled whole, then its top two rows and left two
            // columns are painted over with mortar, and the bevel is applied last, to the area
            // inside those joints. Bevelling first would lose the lit edges under the mortar.
            Rect(c, start + x, row * rh, w, rh, b);
            Rect(c, start + x, row * rh, w, 2, mortar);
            Rect(c, start + x, row * rh, 2, rh, mortar);
            Bevel(c, start + x + 2, row * rh + 2, w - 2, rh - 2, 0.14f, 2);
            x += w;
            k++;
        }
    }
    Grain(c, 0.16f, 16, seed + 5, 4);
    Speckle(c, 0.07f, seed + 6);
}

void Planks(Canvas& c, int pw, Rgb wood, uint32_t seed, bool horizontal = false)
{
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            // The pattern is written in plank coordinates: u runs across the boards and v along
            // them. Swapping x and y here turns the boards sideways, and the rest of the loop
            // needs no knowledge of the direction.
            int u = horizontal ? y : x, v = horizontal ? x : y;
            int plank = u / pw;
            Rgb b = Tint(wood, Hash(plank, 1, seed), 0.15f);
            // Grain: streaks along the plank.
            float g = Noise(u * 0.9f + plank * 13, v / 16.0f, 0, seed + plank);
            // The sine term is multiplied by 0.3 and then by 0.5, so the brightness runs from 0.7
            // to 1.0. The noise value g shifts the phase of the sine, and since it changes quickly
            // across a board and slowly along it, the lines bend gently instead of running dead
            // straight.
            float s = 0.85f + 0.3f * std::sin((u + g * 6) * 1.3f) * 0.5f;
            Rgb col = Scale(b, s);
            // The first pixel of each board is the gap. It is scaled from the untinted wood
            // colour, so gaps look alike whatever shade the boards beside them have. The pixel
            // after it is brightened as the lit edge of the board.
            if (u % pw == 0)
                col = Scale(wood, 0.35f);
            else if (u % pw == 1)
                col = Scale(col, 1.2f);
            Set(c, x, y, col);
        }
    Grain(c, 0.1f, 32, seed + 9);
}

void Plates(Canvas& c, int pw, int ph, Rgb metal, uint32_t seed, bool rivets = true)
{
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            int px = x / pw, py = y / ph;
            Rgb b = Tint(metal, Hash(px, py, seed), 0.06f);
            // Each plate fades from top to bottom. With ph = 32 the factor starts at 1.05 and
            // reaches about 0.95 on the last row, then jumps back to 1.05 at the next plate, which
            // helps separate the rows even before the bevel is drawn.
            float grad = 1.05f - 0.1f * ((y % ph) / static_cast<float>(ph));
            Set(c, x, y, Scale(b, grad));
        }
    Grain(c, 0.06f, 16, seed + 1);
    for (int py = 0; py < N / ph; py++)
        for (int px = 0; px < N / pw; px++)
        {
            Bevel(c, px * pw, py * ph, pw, ph, 0.22f, 1);
            if (!rivets)
                continue;
            // Rivets start 4 pixels in and follow every 8, giving 8 per row on a 64 pixel plate.
            // The two rows sit 3 pixels from the top and bottom edge: for ph = 32 they are rows 3
            // and 28 of 0 to 31. A rivet is one bright pixel with a dark one diagonally below it
            // as its shadow.
            for (int i = 4; i < pw; i += 8)
            {
                int rx = px * pw + i;
                for (int ry : {py * ph + 3, py * ph + ph - 4})
                {
                    Set(c, rx, ry, Scale(metal, 1.4f));
                    Set(c, rx + 1, ry + 1, Scale(metal, 0.55f));
                }
            }
        }
}

void TileGrid(Canvas& c, int size, Rgb tile, Rgb grout, uint32_t seed)
{
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            // Grout is a single line on the left and top side of each tile; the right and bottom
            // lines belong to the next tiles, which at the canvas edge means the next copy of the
            // texture. The bevel loop therefore starts at offset 1 and covers size - 1 pixels, so
            // it shades the tile and not the grout.
            bool g = x % size == 0 || y % size == 0;
            Rgb b = Tint(tile, Hash(x / size, y / size, seed), 0.05f);
            Set(c, x, y, g ? grout : b);
        }
    for (int ty = 0; ty < N / size; ty++)
        for (int tx = 0; tx < N / size; tx++)
        {
            Bevel(c, tx * size + 1, ty * size + 1, size - 1, size - 1, 0.1f, 1);
            Set(c, tx * size + 3, ty * size + 3, Scale(tile, 1.12f));
        }
    Speckle(c, 0.03f, seed + 1);
}

// Rock: a noise height field, bump lit, with crack lines.
void Rock(Canvas& c, Rgb base, Rgb dark, uint32_t seed, int cell = 32)
{
    // The heights are kept because the lighting step needs neighbouring values that the colouring
    // loop has not reached yet. The colour ramp below has flat ends: noise up to about 0.14 gives
    // the pure dark colour, and from about 0.86 the pure base colour.
    std::vector<float> h(N * N);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            float n = Fn(x, y, cell, 5, seed);
            h[y * N + x] = n;
            Set(c, x, y, Mix(dark, base, std::clamp(n * 1.4f - 0.2f, 0.0f, 1.0f)));
        }
    BumpLight(
        c, [&](int x, int y) { return h[y * N + x]; }, 6.0f);
    // Cracks along the noise ridges.
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            // A second noise field, unrelated to the height field, supplies the cracks. Pixels
            // where it lies within 0.012 of 0.5 form thin contour lines, and since the field
            // repeats, the lines continue across the edges. They are painted after the bump
            // lighting so that they stay evenly dark.
            float r = Fn(x, y, 32, 3, seed + 17);
            if (std::fabs(r - 0.5f) < 0.012f)
                Set(c, x, y, Scale(dark, 0.6f));
        }
    Speckle(c, 0.06f, seed + 2);
}

// Voronoi cells (cobbles): each pixel's nearest seed point, with a dark gap
// where two cells meet and a rounded, lit top.
void Cobbles(Canvas& c, int cells, Rgb stone, Rgb gap, uint32_t seed)
{
    struct P
    {
        float x, y;
    };
    std::vector<P> pts;
    // One point is placed in each square of a cells by cells grid, at a hashed position inside its
    // square. This keeps the stones irregular but spread out, where fully random points would
    // clump. With cells = 8 a square is 16 pixels wide; with 6 it is 21, since the division drops
    // the remainder.
    int g = N / cells;
    for (int j = 0; j < cells; j++)
        for (int i = 0; i < cells; i++)
        {
            uint32_t hh = Hash(i, j, seed);
            pts.push_back(
                {i * g + (hh & 255) / 255.0f * g, j * g + ((hh >> 8) & 255) / 255.0f * g});
        }
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            float d1 = 1e9f, d2 = 1e9f;
            int best = 0;
            // Each point is tested in nine copies, shifted by one texture width in each direction,
            // so a pixel at column 0 can belong to a stone centred near column 127. This makes the
            // stones wrap, at a price: 8 cells mean 64 points and 576 distances per pixel.
            for (size_t k = 0; k < pts.size(); k++)
                for (int oy = -1; oy <= 1; oy++)
                    for (int ox = -1; ox <= 1; ox++)
                    {
                        float dx = pts[k].x + ox * N - x, dy = pts[k].y + oy * N - y;
                        float d = std::sqrt(dx * dx + dy * dy);
                        // The two smallest distances are kept in one pass. When a closer point
                        // appears, the former nearest becomes the second nearest before it is
                        // replaced; leaving out that step would make d2 too large and hide some of
                        // the gaps.
                        if (d < d1)
                        {
                            d2 = d1;
                            d1 = d;
                            best = static_cast<int>(k);
                        }
                        else if (d < d2)
                            d2 = d;
                    }
            // On the border between two stones both distances are equal, so the difference is 0
            // there and grows towards the middle. Below 2 the pixel is gap. Above that the
            // brightness rises from 0.87 at 2 to 1.15 at 10 and then stays flat, which gives the
            // stone its domed look.
            float edge = d2 - d1;
            Rgb b = Tint(stone, Hash(best, 3, seed), 0.15f);
            if (edge < 2.0f)
                Set(c, x, y, gap);
            else
                Set(c, x, y, Scale(b, 0.8f + 0.35f * std::min(1.0f, edge / 10.0f)));
        }
    Speckle(c, 0.08f, seed + 1);
}

// --- Overlays ---------------------------------------------------------

void Moss(Canvas& c, uint32_t seed, float amount)
{
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            // The noise gets a bonus that grows with y, so moss is thicker near the floor, and a
            // larger amount also lowers the limit. With amount = 0.4 the limit is 0.82: the top
            // row needs noise above 0.82, the bottom row only above about 0.68. With amount = 1
            // these become 0.55 and about 0.2.
            float n = Fn(x, y, 16, 4, seed) + (y / 128.0f) * 0.35f * amount;
            if (n > 1.0f - 0.45f * amount)
                Set(c, x, y, Mix(Get(c, x, y), Tint({60, 110, 30}, Hash(x, y, seed), 0.3f), 0.75f));
        }
}

void Cracks(Canvas& c, uint32_t seed, int count, Rgb col = {20, 20, 20})
{
    // The overlays that scatter things seed their own generator, so a recipe gives the same
    // picture on each run. The result depends on the order and number of draws: adding one draw
    // inside a loop changes the cracks or blobs that come after it.
    Rng r = MakeRng(seed);
    for (int k = 0; k < count; k++)
    {
        float x = Uniform(r) * N, y = Uniform(r) * N;
        float a = Uniform(r) * 2 * kPi;
        int len = RangeInt(r, 14, 40);
        for (int i = 0; i < len; i++)
        {
            Set(c, static_cast<int>(x), static_cast<int>(y), col);
            if (i % 3 == 0)
                Set(c, static_cast<int>(x) + 1, static_cast<int>(y) + 1,
                    Scale(Get(c, static_cast<int>(x) + 1, static_cast<int>(y) + 1), 1.25f));
            // A crack is a walk in steps of one pixel whose heading turns by at most 0.6 radians
            // per step, so it wanders without folding sharply back on itself. On each third step
            // the pixel diagonally below is brightened, which reads as a chipped edge catching
            // light.
            a += (Uniform(r) - 0.5f) * 1.2f;
            x += std::cos(a);
            y += std::sin(a);
        }
    }
}

void Splatter(Canvas& c, Rgb col, uint32_t seed, int blobs, float size = 1.0f)
{
    Rng r = MakeRng(seed);
    for (int k = 0; k < blobs; k++)
    {
        float cx = Uniform(r) * N, cy = Uniform(r) * N;
        // Radii run from 2 to 8 pixels before size is applied, so size = 2 gives blobs of 4 to 16.
        float rr = (2 + Uniform(r) * 6) * size;
        for (int y = static_cast<int>(cy - rr); y <= cy + rr; y++)
            for (int x = static_cast<int>(cx - rr); x <= cx + rr; x++)
            {
                float d = std::hypot(x - cx, y - cy) / rr;
                float n = Noise(x * 0.3f, y * 0.3f, 0, seed + k);
                // Noise moves the cut-off between 0.6 and 1.1 of the radius, which makes the
                // outline ragged. The noise seed includes k, so blobs do not share one outline.
                // The colour is hashed per pixel and not drawn from the generator, so a blob's
                // area does not affect the random numbers used for its drips.
                if (d < 0.6f + 0.5f * n)
                    Set(c, x, y, Tint(col, Hash(x, y, seed), 0.15f));
            }
        // Drips.
        int drips = RangeInt(r, 0, 3);
        for (int d = 0; d < drips; d++)
        {
            // Drips start at the height of the blob's centre, at most half a radius to either
            // side, so their upper ends are hidden inside the blob. Their slightly darker colour
            // sets them apart where they leave it.
            int dx = static_cast<int>(cx + (Uniform(r) - 0.5f) * rr);
            int len = RangeInt(r, 6, 30);
            for (int i = 0; i < len; i++)
                Set(c, dx, static_cast<int>(cy) + i, Scale(col, 0.9f));
        }
    }
}

// Darker streaks running down from the top, as water leaves on concrete.
void Streaks(Canvas& c, uint32_t seed, float k)
{
    for (int x = 0; x < N; x++)
    {
        // Noise is sampled once per column at y = 0, so a streak holds its column from top to
        // bottom. Columns below 0.55 stay untouched. The strength then grows from zero at that
        // limit, so streaks have soft sides: n = 0.75 with k = 0.5 gives 0.2.
        float n = Fn(x, 0, 8, 3, seed);
        if (n < 0.55f)
            continue;
        float s = (n - 0.55f) * 2 * k;
        for (int y = 0; y < N; y++)
        {
            // The darkening fades downwards but does not reach zero, since 160 is larger than the
            // canvas height; on the last row about a fifth remains. It scales the pixels already
            // present, so a recipe that calls this after its poster or sign gets dirt running over
            // that as well.
            float f = s * (1 - y / 160.0f) * (0.7f + 0.3f * Noise(x * 0.5f, y / 8.0f, 0, seed));
            Set(c, x, y, Scale(Get(c, x, y), 1 - f));
        }
    }
}

// Grime gathering near the floor.
void Grime(Canvas& c, uint32_t seed, float k)
{
    for (int y = 64; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            // The factor starts at zero on row 64, so the grime has no visible upper border. On
            // the bottom row with k = 0.5 it removes between about 30 and 69 percent of the
            // brightness, depending on the noise.
            float f = (y - 64) / 64.0f * k * (0.6f + 0.8f * Fn(x, y, 16, 3, seed));
            Set(c, x, y, Scale(Get(c, x, y), 1 - f));
        }
}

void Glow(Canvas& c, float cx, float cy, float r, Rgb col, float strength = 1.0f)
{
    for (int y = static_cast<int>(cy - r); y <= cy + r; y++)
        for (int x = static_cast<int>(cx - r); x <= cx + r; x++)
        {
            // Distance is measured from the pixel centre, hence the 0.5. The squared falloff keeps
            // the light near the middle: halfway out a quarter of the strength is left, and at the
            // rim none, so no edge shows. The glow mixes with what lies below it, so objects meant
            // to stay crisp are drawn after it.
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
            if (d < 1)
                Set(c, x, y, Mix(Get(c, x, y), col, strength * (1 - d) * (1 - d)));
        }
}

// Pixels count as inside when their centre lies within r. A centre such as 16.5 sits in the middle
// of a pixel and gives an odd width: r = 1.6 fills a 3 by 3 block, r = 1.3 a small plus. A whole
// number such as 64 lies between pixels and gives an even width.
void Disc(Canvas& c, float cx, float cy, float r, Rgb col)
{
    for (int y = static_cast<int>(cy - r - 1); y <= cy + r + 1; y++)
        for (int x = static_cast<int>(cx - r - 1); x <= cx + r + 1; x++)
            if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= r)
                Set(c, x, y, col);
}

// A shaded cylinder (pipe) across (horizontal) or down (vertical).
void Pipe(Canvas& c, int pos, int r, Rgb col, bool vertical, int from = 0, int to = N)
{
    for (int t = from; t < to; t++)
        for (int d = -r; d <= r; d++)
        {
            // The offset across the pipe becomes -1 to 1, so r must be at least 1. The square root
            // gives the round profile and the last term leans it to one side: brightness is 0.80
            // at the left or top edge, 1.15 in the middle and 0.30 at the right or bottom edge.
            // The pipe is 2 * r + 1 pixels thick.
            float n = static_cast<float>(d) / r;
            float lit = 0.55f + 0.6f * std::sqrt(std::max(0.0f, 1 - n * n)) - 0.25f * n;
            Rgb p = Scale(col, lit);
            if (vertical)
                Set(c, pos + d, t, p);
            else
                Set(c, t, pos + d, p);
        }
}

void Sign(Canvas& c, int x, int y, int w, int h, Rgb bg, Rgb border)
{
    // The border colour fills the whole board, and the background then covers everything but a two
    // pixel rim. The bolts sit 3 pixels in from each side, just inside that rim, so a sign has to
    // be clearly larger than that for the corners to stay apart.
    Rect(c, x, y, w, h, border);
    Rect(c, x + 2, y + 2, w - 4, h - 4, bg);
    Bevel(c, x, y, w, h, 0.25f, 1);
    // Bolts in the corners.
    for (int bx : {x + 3, x + w - 4})
        for (int by : {y + 3, y + h - 4})
            Set(c, bx, by, Scale(border, 0.5f));
}

void Text(Canvas& c, int font, int cx, int y, const char* s, Rgb col, int scale = 1)
{
    DrawTextCentred(c, font, cx, y, s, col, scale);
}

void Trefoil(Canvas& c, float cx, float cy, float r, Rgb col)
{
    for (int y = static_cast<int>(cy - r); y <= cy + r; y++)
        for (int x = static_cast<int>(cx - r); x <= cx + r; x++)
        {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::hypot(dx, dy);
            // Adding a quarter turn makes zero point straight up, and as y grows downwards the
            // angle increases clockwise. The full turn added inside fmod keeps its argument
            // positive. The result is the position within a 120 degree sector, and the first half
            // of each is filled, which gives three blades of 60 degrees. With r = 26 the hub ends
            // near 4.7 and the blades start near 7.3.
            float a = std::atan2(dy, dx) + kPi / 2;
            float sector = std::fmod(a + 2 * kPi, 2 * kPi / 3) / (2 * kPi / 3);
            if (d < r * 0.18f || (d > r * 0.28f && d < r && sector < 0.5f))
                Set(c, x, y, col);
        }
}

void Skull(Canvas& c, float cx, float cy, float s, Rgb bone, Rgb dark)
{
    for (int y = static_cast<int>(cy - s); y <= cy + s * 1.2f; y++)
        for (int x = static_cast<int>(cx - s); x <= cx + s; x++)
        {
            // Positions are divided by s, so the limits below are fractions of the skull's size
            // and hold at any scale. The skull is the union of an ellipse and a box for the jaw;
            // pixels outside both are left alone, so the background shows through.
            float dx = (x + 0.5f - cx) / s, dy = (y + 0.5f - cy) / s;
            bool cranium = dx * dx + dy * dy * 1.2f < 0.8f;
            bool jaw = std::fabs(dx) < 0.5f && dy > 0.3f && dy < 1.05f;
            if (!cranium && !jaw)
                continue;
            Rgb col = bone;
            // Taking the absolute value of dx mirrors the test, so one circle describes both eyes.
            // For the teeth, 1 is added to dx before fmod to keep it positive; dark slits then
            // start at each quarter of s. At s = 20 that is a slit about 1.4 pixels wide every 5
            // pixels.
            bool eye = std::hypot(std::fabs(dx) - 0.38f, dy - 0.05f) < 0.22f;
            bool nose = std::fabs(dx) < 0.1f && dy > 0.3f && dy < 0.5f;
            bool teeth = jaw && dy > 0.75f && std::fmod(dx + 1.0f, 0.25f) < 0.07f;
            if (eye || nose || teeth)
                col = dark;
            Set(c, x, y, col);
        }
}

// The emblem of the Order: a triangle with an eye.
void Emblem(Canvas& c, float cx, float cy, float s, Rgb col, Rgb dark)
{
    for (int y = static_cast<int>(cy - s); y <= cy + s; y++)
        for (int x = static_cast<int>(cx - s); x <= cx + s; x++)
        {
            float dx = (x + 0.5f - cx) / s, dy = (y + 0.5f - cy) / s;
            // The outline is one triangle minus a smaller one. The outer starts at a point at -0.9
            // and widens by 0.62 per side and unit of height, to about 0.99 at 0.7; the inner does
            // the same from -0.5 to 0.5. The eye is painted next, in the opening, and the pupil
            // last so that it stays on top.
            bool tri = dy > -0.9f && dy < 0.7f && std::fabs(dx) < (dy + 0.9f) * 0.62f;
            bool inner = dy > -0.5f && dy < 0.5f && std::fabs(dx) < (dy + 0.5f) * 0.62f;
            if (tri && !inner)
                Set(c, x, y, col);
            float ex = dx / 0.32f, ey = (dy - 0.15f) / 0.16f;
            if (ex * ex + ey * ey < 1)
                Set(c, x, y, col);
            if (std::hypot(dx, dy - 0.15f) < 0.09f)
                Set(c, x, y, dark);
        }
}

// --- Base walls reused by several codes --------------------------------

Canvas GreyStone(uint32_t seed = 11)
{
    // The black fill only creates the canvas, since Blocks covers all 128 rows at this height. The
    // same pattern, a solid colour followed by a generator that paints each pixel, opens many of
    // the recipes below.
    Canvas c = Solid({0, 0, 0});
    Blocks(c, 32, {118, 118, 122}, {52, 52, 56}, seed);
    return c;
}

Canvas RedBrick(uint32_t seed = 21)
{
    Canvas c = Solid({0, 0, 0});
    Bricks(c, 32, 16, {150, 62, 40}, {70, 62, 56}, seed);
    return c;
}

Canvas Concrete(uint32_t seed = 31)
{
    Canvas c = Solid({138, 136, 130});
    Grain(c, 0.12f, 32, seed, 5);
    Speckle(c, 0.1f, seed + 1);
    // Rows 0 and 64 are darkened as joints between cast panels. Row 0 is enough for the outer
    // edge, as the copy below brings its own. The rows of small holes are placed 16 pixels from
    // these joints, so their spacing of 32 also carries on from one copy to the next.
    for (int y : {0, 64})
        for (int x = 0; x < N; x++)
            Set(c, x, y, Scale(Get(c, x, y), 0.75f));
    for (int y : {16, 48, 80, 112})
        for (int x : {16, 80})
        {
            Disc(c, x + 0.5f, y + 0.5f, 1.6f, {70, 70, 68});
            Set(c, x + 1, y + 2, Scale(Get(c, x + 1, y + 2), 1.2f));
        }
    return c;
}

Canvas WhiteTiles(Rgb tile = {222, 222, 214}, uint32_t seed = 41)
{
    Canvas c = Solid({0, 0, 0});
    TileGrid(c, 16, tile, {150, 150, 142}, seed);
    return c;
}

Canvas SteelPlates(Rgb metal = {128, 132, 138}, uint32_t seed = 51)
{
    Canvas c = Solid({0, 0, 0});
    Plates(c, 64, 32, metal, seed);
    return c;
}

Canvas SewerBrick(uint32_t seed = 61)
{
    Canvas c = Solid({0, 0, 0});
    // Bricks uses seed up to seed + 2 itself, so the overlays take the next two numbers and their
    // noise does not line up with the brick grain. Moss comes after the grime, which would
    // otherwise darken it along with the wall.
    Bricks(c, 16, 8, {92, 80, 52}, {44, 46, 30}, seed, 0.18f);
    Grime(c, seed + 3, 0.5f);
    Moss(c, seed + 4, 0.4f);
    return c;
}

Canvas ShipHull(uint32_t seed = 71)
{
    Canvas c = Solid({0, 0, 0});
    Plates(c, 64, 64, {70, 84, 100}, seed);
    for (int py = 0; py < 2; py++)
        for (int i = 6; i < N; i += 12)
            for (int ry : {py * 64 + 5, py * 64 + 58})
                Disc(c, i + 0.5f, ry + 0.5f, 1.8f, {110, 124, 140});
    Streaks(c, seed + 2, 0.35f);
    return c;
}

Canvas BrushedSteel(uint32_t seed = 81)
{
    Canvas c = Solid({150, 154, 158});
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
            Set(c, x, y, Scale(Get(c, x, y), 0.92f + 0.16f * Noise(x * 0.7f, y / 32.0f, 0, seed)));
    // The joints divide the width into three panels of nearly equal size, 42, 43 and 43 pixels.
    // Each joint is a dark column with a bright one to its right. They are drawn after the brushed
    // streaks so that the lines stay even.
    for (int x : {0, 42, 85})
    {
        Rect(c, x, 0, 1, N, {80, 82, 86});
        Rect(c, x + 1, 0, 1, N, {196, 198, 202});
    }
    return c;
}

Canvas Plaster(Rgb col, uint32_t seed)
{
    Canvas c = Solid(col);
    Grain(c, 0.08f, 32, seed, 5);
    Speckle(c, 0.06f, seed + 1);
    return c;
}

Canvas Marble(uint32_t seed = 91)
{
    Canvas c = Solid({0, 0, 0});
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            float n = Fn(x, y, 32, 5, seed);
            // Bands run diagonally, and the noise bends them by shifting the phase of the sine. A
            // vein lies where the sine crosses zero. The eighth power makes it thin: v = 0 gives
            // full vein colour, v = 0.1 about 43 percent, and v = 0.5 practically none.
            float v = std::fabs(std::sin((x * 0.03f + y * 0.05f + n * 6) * kPi));
            Rgb col = Mix({236, 234, 230}, {150, 150, 156}, std::pow(1 - v, 8.0f));
            Set(c, x, y, col);
        }
    for (int x = 0; x < N; x++)
        for (int y : {0, 64})
            Set(c, x, y, {180, 178, 176});
    return c;
}

Canvas Flesh(uint32_t seed = 101)
{
    Canvas c = Solid({0, 0, 0});
    std::vector<float> h(N * N);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            float n = Fn(x, y, 32, 4, seed);
            // Folding the noise around 0.5 turns its middle values into ridges: n = 0.5 gives 1,
            // while 0 and 1 both give 0. The ridge drives both colour and height. The last loop
            // places pale dots where the ridge exceeds 0.93, on about one pixel in eight.
            float ridge = 1 - std::fabs(n * 2 - 1);
            h[y * N + x] = ridge;
            Set(c, x, y, Mix({110, 20, 30}, {210, 110, 110}, ridge));
        }
    BumpLight(
        c, [&](int x, int y) { return h[y * N + x]; }, 4.0f);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
            if (h[y * N + x] > 0.93f && (Hash(x, y, seed) & 7) == 0)
                Set(c, x, y, {255, 200, 200});
    return c;
}

Canvas DarkMetal(uint32_t seed)
{
    Canvas c = Solid({0, 0, 0});
    Plates(c, 32, 32, {64, 66, 70}, seed, false);
    return c;
}

// Sky from the top colour down to the horizon colour at row `horizon`.
void Sky(Canvas& c, Rgb top, Rgb low, int horizon)
{
    for (int y = 0; y < N; y++)
    {
        // The blend grows with the row and is capped at 1, so rows below the horizon keep the
        // lower colour. With horizon = 110, row 55 is an even mix. The horizon must be above zero
        // because it is the divisor.
        Rgb col = Mix(top, low, std::min(1.0f, static_cast<float>(y) / horizon));
        for (int x = 0; x < N; x++)
            Set(c, x, y, col);
    }
}

void Skyline(Canvas& c, int base, Rgb col, Rgb windows, uint32_t seed, float lit)
{
    int x = 0;
    int k = 0;
    while (x < N)
    {
        // Buildings are 10 to 23 pixels wide and their roofs stand 20 to 67 pixels above base. The
        // last one is clipped at the right edge so that it does not wrap over the first. Each is
        // filled down to the bottom of the canvas, leaving no sky below it.
        int w = 10 + static_cast<int>(Hash(k, 1, seed) % 14);
        int top = base - 20 - static_cast<int>(Hash(k, 2, seed) % 48);
        if (x + w > N)
            w = N - x;
        Rect(c, x, top, w, N - top, Tint(col, Hash(k, 3, seed), 0.2f));
        // Windows sit on a grid of 4 by 5 pixels with a margin at both sides, so a clipped
        // building of 4 pixels or less gets none. The hash decides which are lit: with lit = 0.2
        // it has to be below 204.6 out of 1024 values, roughly one in five.
        for (int wy = top + 3; wy < base + 20; wy += 5)
            for (int wx = x + 2; wx < x + w - 2; wx += 4)
                if ((Hash(wx, wy, seed) & 1023) < lit * 1023)
                    Set(c, wx, wy, windows);
        x += w;
        k++;
    }
}

void ExitSwitch(Canvas& c, bool thrown)
{
    // The canvas passed in is replaced completely, so callers can hand over an empty one. Both
    // states use the same steel seed and the same layout. They differ in the sign, the lever
    // position and colour, the lamps and the caption, so swapping the two textures looks like one
    // switch being thrown.
    c = SteelPlates({110, 116, 124}, 53);
    // Switch housing.
    Rect(c, 36, 24, 56, 84, {60, 62, 66});
    Bevel(c, 36, 24, 56, 84, 0.3f, 2);
    Rect(c, 42, 30, 44, 72, {36, 38, 42});
    Bevel(c, 42, 30, 44, 72, 0.25f, 1, true);
    Sign(c, 40, 6, 48, 14, thrown ? Rgb{30, 170, 40} : Rgb{190, 30, 20}, {40, 40, 40});
    Text(c, 0, 64, 9, "EXIT", {255, 255, 255});
    // Lever slot and lever.
    Rect(c, 61, 40, 6, 52, {12, 12, 14});
    int ky = thrown ? 84 : 44;
    Rect(c, 56, ky - 4, 16, 10, {180, 180, 190});
    Bevel(c, 56, ky - 4, 16, 10, 0.3f, 1);
    Rect(c, 50, ky - 2, 28, 6, thrown ? Rgb{40, 200, 60} : Rgb{210, 40, 30});
    Bevel(c, 50, ky - 2, 28, 6, 0.3f, 1);
    // Lamps.
    Disc(c, 50.5f, 96.5f, 4, thrown ? Rgb{20, 60, 20} : Rgb{255, 60, 40});
    Disc(c, 77.5f, 96.5f, 4, thrown ? Rgb{80, 255, 90} : Rgb{40, 60, 40});
    Glow(c, thrown ? 77.5f : 50.5f, 96.5f, 10, thrown ? Rgb{80, 255, 90} : Rgb{255, 60, 40}, 0.5f);
    Text(c, 0, 64, 112, thrown ? "OPEN" : "LOCKED", {230, 230, 230});
}

} // namespace

Canvas DrawSludge(int frame)
{
    Canvas c = Solid({0, 0, 0});
    // Four frames of 32 pixels add up to 128, so the first noise layer is back at its start when
    // the cycle repeats. The second layer moves sideways at half that speed. Mixing the two makes
    // the surface churn instead of sliding past as one sheet.
    float shift = frame * 32.0f;
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            float n = Fn(x, y + shift, 32, 4, 901);
            float m = Fn(x + shift * 0.5f, y, 16, 3, 902);
            float v = 0.5f * n + 0.5f * m;
            Rgb col = Mix({20, 80, 10}, {150, 240, 40}, std::clamp(v * 1.6f - 0.35f, 0.0f, 1.0f));
            Set(c, x, y, col);
        }
    // Bubbles that grow and pop over the four frames.
    Rng r = MakeRng(903);
    for (int b = 0; b < 14; b++)
    {
        float bx = Uniform(r) * N, by = Uniform(r) * N;
        // The generator is seeded afresh for each frame, so bubbles stay in place, and each bubble
        // draws its position before the branch, so popping does not shift the others. Adding b
        // staggers the phases. The radius goes 1.5, 2.8 and 4.1, and in phase 3 the bubble becomes
        // six droplets on a circle of radius 5.
        int phase = (b + frame) % 4;
        float rad = 1.5f + phase * 1.3f;
        if (phase == 3)
        {
            for (int k = 0; k < 6; k++)
                Set(c, static_cast<int>(bx + std::cos(k) * 5),
                    static_cast<int>(by + std::sin(k) * 5), {210, 255, 120});
            continue;
        }
        for (int y = static_cast<int>(by - rad - 1); y <= by + rad + 1; y++)
            for (int x = static_cast<int>(bx - rad - 1); x <= bx + rad + 1; x++)
            {
                float d = std::hypot(x - bx, y - by);
                if (d <= rad)
                    Set(c, x, y, d > rad - 1 ? Rgb{200, 255, 90} : Rgb{90, 190, 30});
            }
        Set(c, static_cast<int>(bx - rad * 0.4f), static_cast<int>(by - rad * 0.4f),
            {240, 255, 200});
    }
    return c;
}

namespace
{

// --- The walls: one small generator a wall code -----------------------------

// - Brick, codes 1-8

Canvas RedBrickWall()
{
    return RedBrick();
}

Canvas GraffitiBrickWall()
{
    Canvas c = RedBrick(22);
    Rng r = MakeRng(23);
    const Rgb paints[3] = {{40, 200, 240}, {250, 240, 60}, {240, 60, 220}};
    for (int s = 0; s < 3; s++)
    {
        float x = 10 + s * 40.0f, y = 40 + Uniform(r) * 40;
        float a = Uniform(r) * kPi;
        for (int i = 0; i < 60; i++)
        {
            a += (Uniform(r) - 0.5f) * 0.9f;
            x += std::cos(a) * 1.2f;
            y += std::sin(a) * 1.2f;
            Disc(c, x, y, 2.2f, paints[s]);
        }
    }
    DrawTextShadow(c, 1, 24, 90, "RIOT!", {255, 255, 255}, {20, 20, 20}, 2);
    return c;
}

Canvas TornPosterBrickWall()
{
    Canvas c = RedBrick(24);
    Rect(c, 34, 20, 60, 80, {226, 214, 180});
    Rect(c, 38, 24, 52, 44, {60, 90, 150});
    Disc(c, 64, 40, 10, {200, 150, 120});
    Rect(c, 50, 50, 28, 18, {40, 40, 60});
    Text(c, 1, 64, 72, "VOTE", {150, 20, 20});
    Text(c, 0, 64, 87, "ORDER", {30, 30, 30});
    // Torn corner.
    for (int y = 70; y < 100; y++)
        for (int x = 70; x < 94; x++)
            if (x - 70 > (100 - y) * 0.9f + Noise(x * 0.4f, y * 0.4f, 0, 25) * 6)
                Set(c, x, y, Tint({150, 62, 40}, Hash(x, y / 16, 21), 0.1f));
    Streaks(c, 26, 0.2f);
    return c;
}

Canvas DamagedBrickWall()
{
    Canvas c = RedBrick(27);
    Rng r = MakeRng(28);
    for (int k = 0; k < 5; k++)
    {
        int bx = RangeInt(r, 0, 3) * 32 + (k % 2) * 16, by = RangeInt(r, 1, 6) * 16;
        Rect(c, bx + 2, by + 2, 30, 14, {30, 22, 18});
        Bevel(c, bx + 2, by + 2, 30, 14, 0.4f, 1, true);
    }
    Cracks(c, 29, 7);
    Grime(c, 30, 0.4f);
    return c;
}

Canvas BlueBrickWall()
{
    Canvas c = Solid({0, 0, 0});
    Bricks(c, 32, 16, {50, 70, 160}, {40, 40, 60}, 140);
    return c;
}

Canvas SewerBrickWall()
{
    return SewerBrick();
}

Canvas SlimySewerBrickWall()
{
    Canvas c = SewerBrick(63);
    for (int x = 0; x < N; x++)
    {
        int len = static_cast<int>(Fn(x, 0, 8, 3, 124) * 70) - 10;
        for (int y = 0; y < len; y++)
            Set(c, x, y,
                Mix({90, 170, 40}, {40, 90, 20}, static_cast<float>(y) / std::max(1, len)));
    }
    return c;
}

Canvas CellBlockWall()
{
    Canvas c = Solid({0, 0, 0});
    Bricks(c, 32, 16, {150, 150, 146}, {96, 96, 92}, 120, 0.04f);
    Rect(c, 0, 0, N, 4, {120, 120, 116});
    DrawTextShadow(c, 1, 28, 40, "C-7", {40, 40, 40}, {180, 180, 176}, 3);
    Grime(c, 121, 0.3f);
    return c;
}

// - Stone, codes 9-16

Canvas GreyStoneWall()
{
    return GreyStone();
}

Canvas MossyStoneWall()
{
    Canvas c = GreyStone(12);
    Moss(c, 13, 0.45f);
    return c;
}

Canvas CrackedStoneWall()
{
    Canvas c = GreyStone(14);
    Cracks(c, 15, 9);
    return c;
}

Canvas BarredWindowWall()
{
    Canvas c = GreyStone(16);
    Rect(c, 38, 30, 52, 60, {40, 40, 44});
    Rect(c, 42, 34, 44, 52, {10, 10, 16});
    Glow(c, 64, 60, 24, {40, 50, 80}, 0.5f);
    for (int bx = 46; bx < 86; bx += 9)
        Pipe(c, bx, 2, {90, 88, 92}, true, 34, 86);
    Rect(c, 36, 88, 56, 6, {150, 150, 154});
    Bevel(c, 36, 88, 56, 6, 0.25f, 1);
    return c;
}

Canvas OrderBannerWall()
{
    Canvas c = GreyStone(17);
    Pipe(c, 12, 2, {90, 70, 40}, false, 34, 94);
    Rect(c, 40, 14, 48, 92, {150, 20, 24});
    for (int x = 40; x < 88; x++)
        for (int y = 100; y < 112; y++)
            if (y - 100 < 12 - std::abs((x - 40) % 12 - 6) * 2)
                Set(c, x, y, {150, 20, 24});
    Grain(c, 0.0f, 16, 1);
    Rect(c, 43, 16, 2, 88, {220, 180, 40});
    Rect(c, 83, 16, 2, 88, {220, 180, 40});
    Emblem(c, 64, 56, 18, {235, 200, 50}, {40, 10, 10});
    return c;
}

Canvas SandstoneWall()
{
    Canvas c = Solid({0, 0, 0});
    Blocks(c, 32, {190, 140, 70}, {110, 80, 40}, 52, 0.07f);
    return c;
}

Canvas CarvedSandstoneWall()
{
    Canvas c = Solid({0, 0, 0});
    Blocks(c, 32, {190, 140, 70}, {110, 80, 40}, 53, 0.06f);
    Rect(c, 0, 48, N, 32, {176, 128, 62});
    for (int x = 0; x < N; x++)
    {
        int z = 56 + std::abs((x % 16) - 8);
        Set(c, x, z, {110, 80, 40});
        Set(c, x, z + 1, {220, 170, 100});
    }
    for (int s = 0; s < 4; s++)
    {
        int sx = 16 + s * 32;
        Disc(c, sx, 72, 4, {110, 80, 40});
        Rect(c, sx - 1, 66, 2, 12, {110, 80, 40});
    }
    Bevel(c, 0, 48, N, 32, 0.2f, 2);
    return c;
}

Canvas CobblestoneWall()
{
    Canvas c = Solid({0, 0, 0});
    Cobbles(c, 6, {140, 130, 116}, {50, 44, 38}, 130);
    return c;
}

// - Wood, codes 17-20

Canvas UprightPlanksWall()
{
    Canvas c = Solid({0, 0, 0});
    Planks(c, 16, {140, 92, 52}, 33);
    for (int x = 8; x < N; x += 16)
        for (int y : {10, 118})
            Set(c, x, y, {50, 50, 50});
    return c;
}

Canvas DarkBoardsWall()
{
    Canvas c = Solid({0, 0, 0});
    Planks(c, 16, {120, 76, 40}, 34, true);
    return c;
}

Canvas BookshelvesWall()
{
    Canvas c = Solid({70, 42, 22});
    Grain(c, 0.1f, 16, 35);
    Rng r = MakeRng(36);
    const Rgb books[6] = {{150, 30, 30},  {30, 60, 130}, {40, 110, 50},
                          {160, 130, 60}, {90, 40, 100}, {40, 40, 40}};
    for (int shelf = 0; shelf < 4; shelf++)
    {
        int y0 = shelf * 32;
        Rect(c, 0, y0 + 28, N, 4, {120, 78, 40});
        Bevel(c, 0, y0 + 28, N, 4, 0.3f, 1);
        int x = 0;
        while (x < N)
        {
            int w = RangeInt(r, 3, 7);
            int hgt = RangeInt(r, 16, 25);
            // A book draws its shade, then its colour.
            uint32_t shade = NextU32(r);
            Rgb b = Tint(books[RangeInt(r, 0, 5)], shade, 0.2f);
            if (Uniform(r) < 0.1f)
            {
                x += w;
                continue;
            }
            Rect(c, x, y0 + 28 - hgt, w, hgt, b);
            Rect(c, x, y0 + 28 - hgt + 3, w, 1, Scale(b, 1.5f));
            Bevel(c, x, y0 + 28 - hgt, w, hgt, 0.2f, 1);
            x += w;
        }
    }
    return c;
}

Canvas StackedCratesWall()
{
    Canvas c = Solid({0, 0, 0});
    Planks(c, 8, {170, 120, 64}, 37, true);
    for (int cy = 0; cy < 2; cy++)
        for (int cx = 0; cx < 2; cx++)
        {
            int x0 = cx * 64, y0 = cy * 64;
            Rect(c, x0, y0, 64, 6, {120, 80, 40});
            Rect(c, x0, y0 + 58, 64, 6, {120, 80, 40});
            Rect(c, x0, y0, 6, 64, {120, 80, 40});
            Rect(c, x0 + 58, y0, 6, 64, {120, 80, 40});
            for (int i = 6; i < 58; i++)
            {
                Rect(c, x0 + i, y0 + i - 1, 1, 4, {130, 88, 44});
                Rect(c, x0 + 63 - i, y0 + i - 1, 1, 4, {130, 88, 44});
            }
            Bevel(c, x0, y0, 64, 64, 0.25f, 2);
            Text(c, 0, x0 + 32, y0 + 48, cx == cy ? "SCRAP" : "AMMO", {60, 30, 10});
        }
    return c;
}

// - The exit switch, codes 21-22

Canvas ExitSwitchWall()
{
    Canvas c;
    ExitSwitch(c, false);
    return c;
}

Canvas ThrownSwitchWall()
{
    Canvas c;
    ExitSwitch(c, true);
    return c;
}

// - Metal, codes 23-30

Canvas SteelPlatesWall()
{
    return SteelPlates();
}

Canvas RustedPlatesWall()
{
    Canvas c = SteelPlates({120, 110, 100}, 54);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            float n = Fn(x, y, 16, 4, 55);
            if (n > 0.55f)
                Set(c, x, y,
                    Mix(Get(c, x, y), Tint({150, 70, 20}, Hash(x, y, 56), 0.3f),
                        std::min(1.0f, (n - 0.55f) * 5)));
        }
    Streaks(c, 57, 0.3f);
    return c;
}

Canvas CorrugatedSheetWall()
{
    Canvas c = Solid({120, 126, 134});
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            float s = 0.78f + 0.3f * std::sin(x * 2 * kPi / 8);
            Set(c, x, y, Scale(Get(c, x, y), s));
        }
    Grain(c, 0.08f, 32, 58);
    Streaks(c, 59, 0.25f);
    return c;
}

Canvas MachinePanelsWall()
{
    Canvas c = Solid({0, 0, 0});
    Plates(c, 64, 64, {50, 110, 40}, 110);
    Sign(c, 74, 14, 44, 20, {240, 200, 30}, {30, 30, 30});
    Text(c, 0, 96, 20, "380 V", {20, 20, 20});
    Streaks(c, 111, 0.2f);
    return c;
}

Canvas LargePipesWall()
{
    Canvas c = DarkMetal(114);
    Pipe(c, 34, 20, {120, 124, 110}, false);
    Pipe(c, 92, 16, {150, 110, 60}, false);
    for (int fx : {10, 74})
    {
        Rect(c, fx, 12, 10, 45, {90, 92, 84});
        Bevel(c, fx, 12, 10, 45, 0.3f, 1);
        Rect(c, fx + 30, 74, 10, 37, {110, 80, 44});
        Bevel(c, fx + 30, 74, 10, 37, 0.3f, 1);
    }
    return c;
}

Canvas RustedIronWall()
{
    Canvas c = Solid({0, 0, 0});
    Plates(c, 32, 64, {80, 70, 64}, 116);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            float n = Fn(x, y, 8, 4, 117);
            if (n > 0.45f)
                Set(c, x, y,
                    Mix(Get(c, x, y), Tint({140, 60, 20}, Hash(x, y, 118), 0.3f),
                        std::min(1.0f, (n - 0.45f) * 3)));
        }
    return c;
}

Canvas HullPlatesWall()
{
    return ShipHull();
}

Canvas HazardStripesWall()
{
    Canvas c = SteelPlates({110, 110, 114}, 60);
    for (int y = 44; y < 84; y++)
        for (int x = 0; x < N; x++)
            Set(c, x, y, ((x + y) / 12) % 2 ? Rgb{230, 190, 20} : Rgb{30, 30, 30});
    Bevel(c, 0, 44, N, 40, 0.25f, 2);
    Grain(c, 0.06f, 16, 61);
    return c;
}

// - Tech, codes 31-38

Canvas TechPanelsWall()
{
    Canvas c = Solid({50, 70, 110});
    for (int py = 0; py < 2; py++)
        for (int px = 0; px < 2; px++)
        {
            Rect(c, px * 64 + 3, py * 64 + 3, 58, 58, {60, 84, 130});
            Bevel(c, px * 64 + 3, py * 64 + 3, 58, 58, 0.3f, 2);
            Bevel(c, px * 64 + 12, py * 64 + 12, 40, 40, 0.2f, 1, true);
        }
    Rect(c, 0, 60, N, 8, {20, 30, 50});
    for (int x = 0; x < N; x++)
        Set(c, x, 63, {120, 220, 255});
    for (int x = 0; x < N; x++)
        for (int y : {62, 64})
            Set(c, x, y, {60, 150, 220});
    for (int i = 0; i < 4; i++)
        Disc(c, 16 + i * 32 + 0.5f, 20.5f, 1.5f, i % 2 ? Rgb{255, 60, 40} : Rgb{60, 255, 60});
    return c;
}

Canvas ComputerBankWall()
{
    Canvas c = Solid({90, 96, 104});
    Grain(c, 0.05f, 16, 62);
    for (int sx : {8, 68})
    {
        Rect(c, sx, 10, 52, 40, {30, 30, 34});
        Rect(c, sx + 3, 13, 46, 34, {6, 30, 10});
        for (int row = 0; row < 6; row++)
        {
            int len = 10 + static_cast<int>(Hash(sx, row, 63) % 32);
            Rect(c, sx + 6, 16 + row * 5, len, 2, {60, 230, 80});
        }
        Bevel(c, sx, 10, 52, 40, 0.3f, 2);
    }
    for (int by = 0; by < 3; by++)
        for (int bx = 0; bx < 10; bx++)
        {
            Rgb b = (Hash(bx, by, 64) & 3) == 0
                        ? Rgb{220, 40, 30}
                        : ((Hash(bx, by, 64) & 3) == 1 ? Rgb{240, 200, 40} : Rgb{70, 74, 80});
            Rect(c, 8 + bx * 12, 62 + by * 10, 8, 6, b);
            Bevel(c, 8 + bx * 12, 62 + by * 10, 8, 6, 0.3f, 1);
        }
    for (int rx : {30, 96})
    {
        Disc(c, rx, 106, 12, {40, 40, 44});
        Disc(c, rx, 106, 9, {150, 140, 120});
        Disc(c, rx, 106, 3, {40, 40, 44});
    }
    return c;
}

Canvas ConduitsWall()
{
    Canvas c = DarkMetal(65);
    Pipe(c, 18, 6, {150, 150, 156}, true);
    Pipe(c, 44, 4, {160, 120, 60}, true);
    Pipe(c, 100, 8, {120, 130, 120}, true);
    Pipe(c, 80, 5, {170, 60, 40}, false);
    Pipe(c, 30, 3, {110, 110, 130}, false);
    for (int y : {20, 108})
    {
        Rect(c, 94, y, 13, 4, {90, 90, 90});
        Bevel(c, 94, y, 13, 4, 0.3f, 1);
    }
    Disc(c, 44, 80, 7, {200, 30, 20});
    Disc(c, 44, 80, 2, {90, 10, 10});
    return c;
}

Canvas ServerRacksWall()
{
    Canvas c = Solid({24, 26, 30});
    for (int rack = 0; rack < 3; rack++)
    {
        int x0 = 4 + rack * 42;
        Rect(c, x0, 0, 38, N, {40, 42, 48});
        Bevel(c, x0, 0, 38, N, 0.3f, 1);
        for (int u = 0; u < 16; u++)
        {
            int y = u * 8;
            Rect(c, x0 + 3, y + 1, 32, 6, {30, 32, 36});
            for (int l = 0; l < 5; l++)
            {
                uint32_t h = Hash(rack, u * 5 + l, 67);
                if (h % 3 == 0)
                    continue;
                Rgb led = h % 5 == 0 ? Rgb{255, 60, 40}
                                     : (h % 4 == 0 ? Rgb{255, 190, 40} : Rgb{60, 255, 80});
                Set(c, x0 + 6 + l * 3, y + 3, led);
            }
            Rect(c, x0 + 24, y + 3, 8, 1, {70, 74, 80});
        }
    }
    return c;
}

Canvas VentGrilleWall()
{
    Canvas c = SteelPlates({120, 124, 128}, 66);
    Rect(c, 16, 24, 96, 80, {40, 42, 46});
    for (int y = 28; y < 100; y += 8)
    {
        Rect(c, 20, y, 88, 4, {150, 154, 160});
        Rect(c, 20, y + 4, 88, 2, {20, 20, 22});
    }
    Bevel(c, 16, 24, 96, 80, 0.3f, 2);
    return c;
}

Canvas GaugesWall()
{
    Canvas c = Solid({0, 0, 0});
    Plates(c, 128, 128, {80, 96, 90}, 112, false);
    for (int gy : {30, 78})
        for (int gx : {28, 64, 100})
        {
            Disc(c, gx, gy, 15, {40, 40, 40});
            Disc(c, gx, gy, 12, {230, 230, 220});
            for (int t = 0; t < 7; t++)
            {
                float a = kPi * (0.8f + t * 0.23f);
                Set(c, static_cast<int>(gx + std::cos(a) * 10),
                    static_cast<int>(gy + std::sin(a) * 10), {30, 30, 30});
            }
            float a = kPi * (0.9f + (Hash(gx, gy, 113) % 100) / 80.0f);
            Line(c, gx, gy, gx + std::cos(a) * 10, gy + std::sin(a) * 10, 1.2f, {220, 30, 20});
            Disc(c, gx, gy, 1.5f, {30, 30, 30});
        }
    for (int k = 0; k < 6; k++)
    {
        Rect(c, 10 + k * 19, 106, 10, 14, {40, 40, 44});
        Rect(c, 13 + k * 19, (k % 2) ? 108 : 113, 4, 5, {200, 200, 200});
    }
    return c;
}

Canvas ReactorCoreWall()
{
    Canvas c = DarkMetal(115);
    for (int y = 0; y < N; y++)
        for (int x = 34; x < 94; x++)
        {
            float d = std::fabs(x - 64) / 30.0f;
            float pulse = 0.8f + 0.2f * std::sin(y * 0.3f);
            Set(c, x, y, Mix({220, 255, 240}, {20, 160, 120}, std::min(1.0f, d * d * 1.2f)));
            if (d > 0.9f)
                Set(c, x, y, Scale({20, 160, 120}, pulse));
        }
    for (int y = 0; y < N; y += 16)
    {
        Rect(c, 30, y, 68, 4, {70, 74, 80});
        Bevel(c, 30, y, 68, 4, 0.3f, 1);
    }
    for (int y = 0; y < N; y++)
        for (int x : {0, 1, 2, 3, 4, 5, 122, 123, 124, 125, 126, 127})
            Set(c, x, y, ((x + y) / 6) % 2 ? Rgb{230, 190, 20} : Rgb{30, 30, 30});
    return c;
}

Canvas GratingWall()
{
    Canvas c = Solid({20, 20, 22});
    for (int gx : {32, 96})
        for (int gy : {36, 96})
        {
            float r0 = 22;
            for (int y = gy - 26; y <= gy + 26; y++)
                for (int x = gx - 26; x <= gx + 26; x++)
                {
                    float d = std::hypot(x - gx, y - gy);
                    float a = std::atan2(y - gy, x - gx);
                    float rr = r0 + 3 * (std::sin(a * 10) > 0 ? 1 : 0);
                    if (d < rr && d > 5)
                        Set(c, x, y, Scale({110, 100, 80}, 0.6f + 0.4f * (1 - d / rr)));
                }
        }
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
            if (x % 8 < 2 || y % 8 < 2)
                Set(c, x, y, (x % 8 == 0 || y % 8 == 0) ? Rgb{150, 150, 156} : Rgb{80, 80, 86});
    return c;
}

// - Signs, codes 39-46

Canvas PropagandaPosterWall()
{
    Canvas c = RedBrick(47);
    Rect(c, 22, 8, 84, 112, {190, 20, 24});
    Rect(c, 26, 12, 76, 104, {160, 12, 18});
    Emblem(c, 64, 50, 28, {245, 210, 40}, {120, 10, 10});
    Text(c, 1, 64, 82, "OBEY", {245, 210, 40});
    Text(c, 0, 64, 100, "THE ORDER", {255, 255, 255});
    Streaks(c, 48, 0.2f);
    return c;
}

Canvas WantedPosterWall()
{
    Canvas c = RedBrick(50);
    Rect(c, 32, 12, 64, 96, {226, 212, 170});
    Grain(c, 0.0f, 16, 1);
    Text(c, 1, 64, 16, "WANTED", {40, 20, 10});
    Rect(c, 44, 34, 40, 40, {200, 186, 150});
    Disc(c, 64, 50, 9, {60, 40, 30});
    Rect(c, 52, 58, 24, 16, {60, 40, 30});
    Text(c, 0, 64, 80, "REWARD", {40, 20, 10});
    Text(c, 0, 64, 92, "5000 K", {140, 20, 10});
    Streaks(c, 51, 0.2f);
    return c;
}

Canvas RadiationSignWall()
{
    Canvas c = SteelPlates({118, 120, 124}, 68);
    Sign(c, 24, 24, 80, 80, {245, 205, 20}, {20, 20, 20});
    Trefoil(c, 64, 58, 26, {20, 20, 20});
    Text(c, 0, 64, 88, "RADIATION", {20, 20, 20});
    return c;
}

Canvas SkullSignWall()
{
    Canvas c = Concrete(46);
    Sign(c, 26, 18, 76, 92, {240, 240, 236}, {180, 20, 20});
    Rect(c, 30, 22, 68, 20, {190, 20, 20});
    Text(c, 1, 64, 24, "DANGER", {255, 255, 255});
    Skull(c, 64, 68, 20, {30, 30, 30}, {240, 240, 236});
    return c;
}

Canvas KeepOutSignWall()
{
    Canvas c = Concrete(37);
    Sign(c, 20, 36, 88, 52, {240, 200, 30}, {30, 30, 30});
    Text(c, 1, 64, 42, "KEEP", {20, 20, 20});
    Text(c, 1, 64, 58, "OUT", {20, 20, 20});
    for (int x = 24; x < 104; x++)
        for (int y : {77, 78, 79, 80, 81})
            Set(c, x, y, ((x + y) / 4) % 2 ? Rgb{20, 20, 20} : Rgb{240, 200, 30});
    Streaks(c, 38, 0.25f);
    return c;
}

Canvas TurnBackWall()
{
    Canvas c = GreyStone(18);
    Splatter(c, {130, 0, 0}, 19, 6, 1.4f);
    DrawTextShadow(c, 1, 22, 30, "TURN", {150, 0, 0}, {40, 0, 0}, 2);
    DrawTextShadow(c, 1, 22, 62, "BACK", {150, 0, 0}, {40, 0, 0}, 2);
    Streaks(c, 20, 0.2f);
    return c;
}

Canvas NoticeBoardWall()
{
    Canvas c = Solid({0, 0, 0});
    Planks(c, 16, {130, 90, 50}, 36);
    Rect(c, 14, 14, 100, 90, {90, 56, 28});
    Bevel(c, 14, 14, 100, 90, 0.3f, 3);
    Rect(c, 20, 20, 88, 78, {150, 120, 80});
    Rng r = MakeRng(37);
    for (int k = 0; k < 6; k++)
    {
        int x = 24 + (k % 3) * 28 + RangeInt(r, -2, 2), y = 24 + (k / 3) * 36 + RangeInt(r, -2, 2);
        Rect(c, x, y, 22, 30, Tint({230, 222, 196}, NextU32(r), 0.06f));
        for (int l = 0; l < 5; l++)
            Rect(c, x + 3, y + 6 + l * 5, 10 + RangeInt(r, 0, 6), 1, {90, 80, 70});
        Disc(c, x + 11, y + 2, 1.5f, {200, 30, 30});
    }
    Text(c, 0, 64, 106, "NOTICES", {240, 220, 160});
    return c;
}

Canvas ExitSignWall()
{
    Canvas c = Concrete(49);
    Sign(c, 20, 40, 88, 40, {20, 150, 50}, {200, 200, 200});
    Text(c, 1, 54, 46, "EXIT", {255, 255, 255});
    for (int i = 0; i < 10; i++)
        Rect(c, 86 + i, 60 - (10 - i), 1, 2 * (10 - i) + 1, {255, 255, 255});
    Rect(c, 76, 57, 10, 7, {255, 255, 255});
    return c;
}

// - Concrete, codes 47-54

Canvas PlainConcreteWall()
{
    return Concrete();
}

Canvas StainedConcreteWall()
{
    Canvas c = Concrete(32);
    Streaks(c, 33, 0.5f);
    Grime(c, 34, 0.35f);
    return c;
}

Canvas SludgeWall()
{
    return DrawSludge(0);
}

Canvas SludgeLaterWall()
{
    return DrawSludge(2);
}

Canvas ConcretePipeWall()
{
    Canvas c = Concrete(35);
    Pipe(c, 90, 7, {140, 100, 60}, false);
    for (int x : {20, 84})
    {
        Rect(c, x, 80, 8, 20, {70, 70, 74});
        Bevel(c, x, 80, 8, 20, 0.3f, 1);
    }
    Streaks(c, 36, 0.2f);
    return c;
}

Canvas ApartmentWall()
{
    Canvas c = Plaster({196, 170, 130}, 85);
    for (int wx : {14, 78})
    {
        Rect(c, wx - 2, 26, 40, 56, {230, 224, 210});
        Rect(c, wx + 2, 30, 32, 48, {30, 50, 80});
        Rect(c, wx + 2, 30, 10, 48, {170, 60, 60});
        Rect(c, wx + 24, 30, 10, 48, {170, 60, 60});
        Rect(c, wx + 17, 30, 2, 48, {230, 224, 210});
        Rect(c, wx - 4, 80, 44, 5, {220, 214, 200});
        Bevel(c, wx - 2, 26, 40, 56, 0.2f, 1);
    }
    Rect(c, 78, 96, 34, 20, {180, 184, 188});
    for (int y = 98; y < 114; y += 3)
        Rect(c, 80, y, 30, 1, {110, 114, 118});
    Bevel(c, 78, 96, 34, 20, 0.3f, 1);
    Streaks(c, 86, 0.2f);
    return c;
}

Canvas BrokenConcreteWall()
{
    Canvas c = Concrete(39);
    for (int y = 30; y < 100; y++)
        for (int x = 24; x < 104; x++)
        {
            float d = std::hypot((x - 64) / 40.0f, (y - 64) / 34.0f) +
                      0.25f * Noise(x * 0.15f, y * 0.15f, 0, 40);
            if (d < 0.85f)
                Set(c, x, y, Scale({60, 58, 54}, 0.6f + 0.4f * d));
        }
    for (int rx : {42, 58, 74, 90})
        Pipe(c, rx, 1, {150, 80, 40}, true, 26, 104);
    Pipe(c, 52, 1, {150, 80, 40}, false, 20, 108);
    Pipe(c, 80, 1, {150, 80, 40}, false, 20, 108);
    Cracks(c, 41, 6);
    return c;
}

Canvas BunkerSlitWall()
{
    Canvas c = Concrete(137);
    Grain(c, 0.1f, 16, 138);
    Rect(c, 10, 50, 108, 16, {40, 40, 38});
    Rect(c, 14, 54, 100, 8, {4, 4, 4});
    Bevel(c, 10, 50, 108, 16, 0.35f, 2, true);
    Streaks(c, 139, 0.4f);
    return c;
}

// - Organic, codes 55-62

Canvas LivingFleshWall()
{
    return Flesh();
}

Canvas FleshWithEyesWall()
{
    Canvas c = Flesh(102);
    Rng r = MakeRng(103);
    for (int k = 0; k < 5; k++)
    {
        float x = 12 + Uniform(r) * 104, y = 12 + Uniform(r) * 104;
        float s = 6 + Uniform(r) * 6;
        FillEllipse(c, x, y, s * 1.5f, s, {80, 10, 20});
        FillEllipse(c, x, y, s * 1.3f, s * 0.8f, {240, 230, 210});
        Disc(c, x + s * 0.2f, y, s * 0.55f, {200, 160, 20});
        Disc(c, x + s * 0.2f, y, s * 0.25f, {10, 10, 10});
        Set(c, static_cast<int>(x - s * 0.3f), static_cast<int>(y - s * 0.3f), {255, 255, 255});
    }
    return c;
}

Canvas SkullsAndBonesWall()
{
    Canvas c = Solid({30, 24, 18});
    for (int row = 0; row < 4; row++)
        for (int k = 0; k < 4; k++)
        {
            float x = k * 32 + 16 + (row % 2) * 16, y = row * 32 + 14;
            Skull(c, x, y, 11, Tint({214, 204, 170}, Hash(row, k, 104), 0.1f), {30, 24, 18});
            Rect(c, static_cast<int>(x) - 14, static_cast<int>(y) + 13, 28, 4, {190, 180, 150});
            Disc(c, x - 14, y + 15, 3, {200, 190, 160});
            Disc(c, x + 14, y + 15, 3, {200, 190, 160});
        }
    Speckle(c, 0.08f, 105);
    return c;
}

Canvas PulsingVeinsWall()
{
    Canvas c = Solid({50, 10, 30});
    Grain(c, 0.2f, 16, 108);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            float r = Fn(x, y, 16, 3, 109);
            float d = std::fabs(r - 0.5f);
            if (d < 0.04f)
                Set(c, x, y, Mix({240, 60, 120}, {110, 10, 50}, d / 0.04f));
        }
    return c;
}

Canvas RottingFleshWall()
{
    Canvas c = Flesh(104);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
            Set(c, x, y, Mix(Get(c, x, y), {70, 80, 30}, 0.35f * Fn(x, y, 16, 3, 105)));
    return c;
}

Canvas HedgeWall()
{
    Canvas c = Solid({0, 0, 0});
    std::vector<float> h(N * N);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            float n = Fn(x, y, 8, 3, 75);
            h[y * N + x] = n;
            Set(c, x, y, Mix({14, 50, 10}, {90, 170, 40}, n));
        }
    BumpLight(
        c, [&](int x, int y) { return h[y * N + x]; }, 3.0f);
    Speckle(c, 0.15f, 76);
    return c;
}

Canvas OvergrownStoneWall()
{
    Canvas c = GreyStone(19);
    Moss(c, 21, 1.0f);
    return c;
}

Canvas RitualStoneWall()
{
    Canvas c = Solid({0, 0, 0});
    Blocks(c, 32, {80, 40, 100}, {30, 14, 40}, 141);
    Rng r = MakeRng(142);
    for (int k = 0; k < 6; k++)
    {
        float x = 12 + (k % 3) * 44 + Uniform(r) * 8, y = 16 + (k / 3) * 64 + Uniform(r) * 8;
        Glow(c, x + 6, y + 10, 16, {255, 60, 220}, 0.4f);
        for (int s = 0; s < 3; s++)
        {
            float a = Uniform(r) * kPi;
            Line(c, x + 6, y + 10, x + 6 + std::cos(a) * 9, y + 10 + std::sin(a) * 9, 1.5f,
                 {255, 120, 240});
        }
    }
    return c;
}

// - Marble and tiles, codes 63-70

Canvas WhiteMarbleWall()
{
    return Marble();
}

Canvas GoldTrimMarbleWall()
{
    Canvas c = Marble(92);
    for (int y : {0, 116})
    {
        Rect(c, 0, y, N, 12, {200, 160, 40});
        Bevel(c, 0, y, N, 12, 0.35f, 2);
    }
    Rect(c, 54, 12, 20, 104, {226, 224, 220});
    Bevel(c, 54, 12, 20, 104, 0.2f, 2);
    Rect(c, 62, 12, 4, 104, {200, 160, 40});
    return c;
}

Canvas WhiteTilesWall()
{
    return WhiteTiles();
}

Canvas GreenTilesWall()
{
    return WhiteTiles({70, 150, 60}, 44);
}

Canvas AquariumWall()
{
    Canvas c = Solid({0, 0, 0});
    Sky(c, {20, 80, 160}, {0, 30, 80}, 128);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
            if (std::sin(x * 0.2f + y * 0.05f) > 0.97f)
                Set(c, x, y, Mix(Get(c, x, y), {120, 200, 255}, 0.5f));
    Rng r = MakeRng(125);
    for (int k = 0; k < 6; k++)
    {
        float fx = 10 + Uniform(r) * 108, fy = 15 + Uniform(r) * 80;
        Rgb fish = k % 2 ? Rgb{255, 150, 30} : Rgb{250, 230, 60};
        FillEllipse(c, fx, fy, 7, 4, fish);
        std::vector<float> tail = {fx + 6, fy, fx + 12, fy - 4, fx + 12, fy + 4};
        FillPolygon(c, tail, fish);
        Set(c, static_cast<int>(fx - 4), static_cast<int>(fy - 1), {10, 10, 10});
    }
    for (int k = 0; k < 14; k++)
        Disc(c, 20 + (k * 37) % 100, 110 - k * 7.0f, 1.2f, {180, 230, 255});
    for (int x = 0; x < N; x += 9)
        for (int y = 90; y < N; y++)
            if (std::sin(y * 0.3f + x) * 3 + x % 9 < 2)
                Set(c, x + static_cast<int>(std::sin(y * 0.2f + x) * 2), y, {30, 140, 50});
    Rect(c, 0, 118, N, 10, {190, 170, 120});
    Rect(c, 0, 0, N, 4, {80, 84, 90});
    Rect(c, 0, 124, N, 4, {80, 84, 90});
    return c;
}

Canvas BloodyTilesWall()
{
    Canvas c = WhiteTiles({222, 222, 214}, 42);
    Splatter(c, {140, 0, 0}, 43, 10, 1.2f);
    return c;
}

// Red wallpaper over wood panelling, with a portrait or without.
Canvas Wallpaper(bool portrait)
{
    Canvas c = Solid({130, 16, 24});
    for (int y = 0; y < 88; y++)
        for (int x = 0; x < N; x++)
        {
            float u = (x % 32) - 16, v = (y % 32) - 16;
            float r = std::hypot(u, v * 1.3f);
            float a = std::atan2(v, u);
            bool motif = (r < 12 && r > 8 && std::fabs(std::sin(a * 4)) > 0.5f) || r < 3;
            if (motif)
                Set(c, x, y, {170, 40, 44});
        }
    Grain(c, 0.06f, 16, 93);
    Rect(c, 0, 88, N, 40, {0, 0, 0});
    Canvas wood = Solid({0, 0, 0});
    Planks(wood, 16, {90, 50, 24}, 94);
    for (int y = 88; y < N; y++)
        for (int x = 0; x < N; x++)
            Set(c, x, y, Get(wood, x, y));
    Rect(c, 0, 86, N, 4, {110, 66, 30});
    Bevel(c, 0, 86, N, 4, 0.3f, 1);
    if (portrait)
    {
        Rect(c, 34, 10, 60, 68, {210, 170, 50});
        Bevel(c, 34, 10, 60, 68, 0.35f, 3);
        Rect(c, 40, 16, 48, 56, {40, 50, 40});
        Disc(c, 64, 36, 9, {220, 170, 130});
        Rect(c, 54, 28, 20, 6, {60, 36, 20});
        FillEllipse(c, 64, 66, 18, 14, {40, 40, 90});
        Rect(c, 40, 70, 48, 2, {40, 50, 40});
        Glow(c, 64, 40, 30, {255, 240, 200}, 0.15f);
    }
    return c;
}

Canvas RedWallpaperWall()
{
    return Wallpaper(false);
}

Canvas PortraitWallpaperWall()
{
    return Wallpaper(true);
}

// - Rock, codes 71-78

Canvas CaveRockWall()
{
    Canvas c = Solid({0, 0, 0});
    Rock(c, {140, 120, 96}, {50, 40, 30}, 70);
    return c;
}

Canvas RootedRockWall()
{
    Canvas c = Solid({0, 0, 0});
    Rock(c, {130, 112, 90}, {46, 38, 28}, 71);
    Rng r = MakeRng(72);
    for (int k = 0; k < 8; k++)
    {
        float x = Uniform(r) * N, y = 0;
        float a = kPi / 2;
        int len = RangeInt(r, 40, 110);
        for (int i = 0; i < len; i++)
        {
            a += (Uniform(r) - 0.5f) * 0.4f;
            a = std::clamp(a, 0.8f, 2.3f);
            x += std::cos(a);
            y += std::sin(a);
            Disc(c, x, y, 1.6f - i * 0.01f, {90, 60, 30});
            Set(c, static_cast<int>(x) - 1, static_cast<int>(y), {130, 90, 50});
        }
    }
    return c;
}

Canvas CrystalRockWall()
{
    Canvas c = Solid({0, 0, 0});
    Rock(c, {100, 100, 110}, {30, 30, 40}, 73);
    Rng r = MakeRng(74);
    for (int k = 0; k < 7; k++)
    {
        float x = Uniform(r) * N, y = 20 + Uniform(r) * 90;
        float h = 10 + Uniform(r) * 16;
        Glow(c, x, y, h * 1.4f, {60, 220, 255}, 0.45f);
        std::vector<float> tri = {x - 4, y + 4, x, y - h, x + 4, y + 4};
        FillPolygon(c, tri, {120, 240, 255});
        std::vector<float> half = {x, y - h, x + 4, y + 4, x, y + 4};
        FillPolygon(c, half, {40, 170, 220});
    }
    return c;
}

Canvas BasaltWall()
{
    Canvas c = Solid({0, 0, 0});
    Rock(c, {70, 70, 78}, {16, 16, 22}, 77);
    return c;
}

Canvas HellRockWall()
{
    Canvas c = Solid({0, 0, 0});
    Rock(c, {120, 30, 20}, {30, 6, 4}, 106);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            float r = Fn(x, y, 32, 3, 107);
            float d = std::fabs(r - 0.5f);
            if (d < 0.03f)
                Set(c, x, y, Mix({255, 230, 60}, {255, 90, 0}, d / 0.03f));
        }
    return c;
}

Canvas CoralStoneWall()
{
    Canvas c = Solid({214, 170, 150});
    Grain(c, 0.12f, 16, 126);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
            if (Fn(x, y, 8, 2, 127) > 0.68f)
                Set(c, x, y, {140, 96, 86});
    BumpLight(
        c, [&](int x, int y) { return Fn(x, y, 8, 2, 127); }, 3.0f);
    return c;
}

Canvas CanyonRockWall()
{
    Canvas c = Solid({0, 0, 0});
    Rock(c, {200, 140, 70}, {90, 50, 20}, 78, 64);
    return c;
}

Canvas MossyRockWall()
{
    Canvas c = Solid({0, 0, 0});
    Rock(c, {130, 120, 100}, {40, 36, 28}, 79);
    Moss(c, 80, 0.7f);
    return c;
}

// - Special walls, codes 79-89

Canvas ElevatorWall()
{
    return BrushedSteel();
}

Canvas ElevatorDoorsWall()
{
    Canvas c = BrushedSteel(86);
    Rect(c, 8, 0, 112, N, {160, 164, 170});
    for (int y = 0; y < N; y++)
        for (int x = 8; x < 120; x++)
            Set(c, x, y, Scale(Get(c, x, y), 0.95f + 0.1f * Noise(x * 0.8f, y / 40.0f, 0, 87)));
    Rect(c, 63, 0, 2, N, {40, 40, 44});
    Rect(c, 0, 0, 8, N, {90, 92, 96});
    Rect(c, 120, 0, 8, N, {90, 92, 96});
    Rect(c, 36, 8, 56, 10, {20, 20, 20});
    Text(c, 0, 64, 9, "3", {255, 80, 40});
    return c;
}

Canvas PrisonBarsWall()
{
    Canvas c = Solid({8, 8, 10});
    Grain(c, 0.3f, 16, 119);
    Rect(c, 16, 80, 64, 10, {50, 40, 30});
    Rect(c, 16, 76, 64, 4, {90, 90, 100});
    for (int bx = 6; bx < N; bx += 16)
        Pipe(c, bx, 3, {120, 120, 126}, true);
    Pipe(c, 18, 3, {110, 110, 116}, false);
    Pipe(c, 108, 3, {110, 110, 116}, false);
    return c;
}

Canvas ChainLinkFenceWall()
{
    Canvas c = Solid({0, 0, 0});
    Sky(c, {60, 20, 90}, {250, 140, 60}, 110);
    Skyline(c, 96, {30, 16, 40}, {255, 210, 80}, 77, 0.2f);
    Rect(c, 0, 110, N, 18, {50, 40, 40});
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            int a = (x + y) % 10, b = Wrap(x - y) % 10;
            if (a == 0 || b == 0)
                Set(c, x, y, {170, 174, 180});
        }
    for (int px : {0, 64})
        Pipe(c, px + 2, 2, {120, 124, 130}, true);
    Pipe(c, 4, 2, {120, 124, 130}, false);
    return c;
}

Canvas SkylineWall()
{
    Canvas c = Solid({0, 0, 0});
    Sky(c, {40, 14, 70}, {240, 110, 50}, 100);
    Disc(c, 96, 40, 10, {255, 200, 120});
    Skyline(c, 100, {24, 14, 34}, {255, 220, 90}, 78, 0.3f);
    return c;
}

Canvas RuinedBuildingWall()
{
    Canvas c = Plaster({92, 90, 88}, 79);
    for (int wy : {12, 72})
        for (int wx : {12, 76})
        {
            Rect(c, wx, wy, 40, 44, {70, 68, 66});
            Rect(c, wx + 4, wy + 4, 32, 36, {8, 8, 10});
            for (int k = 0; k < 5; k++)
            {
                int gx = wx + 4 + static_cast<int>(Hash(wx, wy + k, 80) % 28);
                int gy = wy + 4 + static_cast<int>(Hash(wx + k, wy, 80) % 30);
                std::vector<float> shard = {static_cast<float>(gx),
                                            static_cast<float>(gy),
                                            gx + 5.0f,
                                            gy + 2.0f,
                                            gx + 1.0f,
                                            gy + 7.0f};
                FillPolygon(c, shard, {90, 110, 130});
            }
        }
    Cracks(c, 81, 10);
    Streaks(c, 82, 0.4f);
    return c;
}

Canvas ShopWindowWall()
{
    Canvas c = Solid({40, 30, 30});
    Rect(c, 0, 0, N, 22, {150, 30, 30});
    Text(c, 1, 64, 4, "SUPPLIES", {250, 230, 200});
    Rect(c, 6, 28, 116, 84, {20, 28, 40});
    for (int i = 0; i < 4; i++)
    {
        int x = 14 + i * 27;
        Rect(c, x, 76, 20, 24, Tint({200, 120, 60}, Hash(i, 1, 83), 0.4f));
        Rect(c, x + 4, 60, 12, 16, Tint({60, 140, 200}, Hash(i, 2, 83), 0.4f));
    }
    Rect(c, 6, 100, 116, 12, {60, 50, 40});
    for (int k = 0; k < 40; k++)
    {
        int x = 10 + k * 3;
        Set(c, x, 30 + (k * 7) % 60, {120, 140, 170});
        Set(c, x + 1, 31 + (k * 7) % 60, {120, 140, 170});
    }
    Bevel(c, 6, 28, 116, 84, 0.3f, 2, true);
    Rect(c, 0, 112, N, 16, {70, 60, 56});
    return c;
}

Canvas NeonBarWall()
{
    Canvas c = RedBrick(84);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
            Set(c, x, y, Scale(Get(c, x, y), 0.55f));
    Rect(c, 24, 14, 80, 36, {20, 16, 20});
    auto neon = [&](int x, int y, const char* s)
    {
        for (int dy = -2; dy <= 2; dy++)
            for (int dx = -2; dx <= 2; dx++)
                DrawText(c, 1, x + dx, y + dy, s, {90, 20, 70}, 2);
        DrawText(c, 1, x, y, s, {255, 90, 220}, 2);
    };
    neon(35, 16, "BAR");
    Rect(c, 36, 64, 56, 64, {30, 20, 16});
    Rect(c, 40, 68, 48, 60, {60, 36, 20});
    Bevel(c, 40, 68, 48, 60, 0.3f, 2);
    Disc(c, 80, 98, 2, {220, 190, 80});
    return c;
}

Canvas PortholeHullWall()
{
    Canvas c = ShipHull(72);
    Disc(c, 64, 60, 30, {90, 70, 30});
    Disc(c, 64, 60, 27, {200, 160, 60});
    Disc(c, 64, 60, 22, {90, 70, 30});
    Disc(c, 64, 60, 20, {20, 70, 140});
    for (int y = 40; y < 80; y++)
        for (int x = 44; x < 84; x++)
            if (std::hypot(x - 64, y - 60) < 20 && (x - y) % 13 == 0)
                Set(c, x, y, {120, 190, 240});
    for (int k = 0; k < 8; k++)
    {
        float a = k * kPi / 4;
        Disc(c, 64 + std::cos(a) * 24.5f, 60 + std::sin(a) * 24.5f, 1.5f, {240, 220, 120});
    }
    return c;
}

Canvas HalfTimberedWall()
{
    Canvas c = Plaster({226, 220, 200}, 128);
    Rgb beam = {70, 44, 24};
    Rect(c, 0, 0, N, 8, beam);
    Rect(c, 0, 120, N, 8, beam);
    Rect(c, 0, 60, N, 6, beam);
    for (int x : {0, 60, 120})
        Rect(c, x, 0, 8, N, beam);
    for (int i = 0; i < 52; i++)
    {
        Rect(c, 8 + i, 8 + i, 6, 1, beam);
        Rect(c, 120 - 6 - i, 8 + i, 6, 1, beam);
    }
    Grain(c, 0.08f, 16, 129);
    return c;
}

Canvas GoldenVaultWall()
{
    Canvas c = Solid({0, 0, 0});
    Plates(c, 32, 32, {220, 176, 50}, 143, false);
    for (int y = 16; y < N; y += 32)
        for (int x = 16; x < N; x += 32)
        {
            Disc(c, x, y, 9, {250, 214, 90});
            Disc(c, x, y, 7, {200, 150, 30});
            DrawTextCentred(c, 0, x, y - 4, "K", {250, 220, 100});
        }
    return c;
}

// The wall codes in order, 1 to 89: entry i draws code i + 1.
struct WallRecipe
{
    int code;
    Canvas (*draw)();
};

constexpr WallRecipe kWallRecipes[] = {
    // brick
    {1, RedBrickWall},
    {2, GraffitiBrickWall},
    {3, TornPosterBrickWall},
    {4, DamagedBrickWall},
    {5, BlueBrickWall},
    {6, SewerBrickWall},
    {7, SlimySewerBrickWall},
    {8, CellBlockWall},
    // stone
    {9, GreyStoneWall},
    {10, MossyStoneWall},
    {11, CrackedStoneWall},
    {12, BarredWindowWall},
    {13, OrderBannerWall},
    {14, SandstoneWall},
    {15, CarvedSandstoneWall},
    {16, CobblestoneWall},
    // wood
    {17, UprightPlanksWall},
    {18, DarkBoardsWall},
    {19, BookshelvesWall},
    {20, StackedCratesWall},
    // switch
    {EXITSWITCH_CODE, ExitSwitchWall},
    {EXITSWITCH_THROWN, ThrownSwitchWall},
    // metal
    {23, SteelPlatesWall},
    {24, RustedPlatesWall},
    {25, CorrugatedSheetWall},
    {26, MachinePanelsWall},
    {27, LargePipesWall},
    {28, RustedIronWall},
    {29, HullPlatesWall},
    {30, HazardStripesWall},
    // tech
    {31, TechPanelsWall},
    {32, ComputerBankWall},
    {33, ConduitsWall},
    {34, ServerRacksWall},
    {35, VentGrilleWall},
    {36, GaugesWall},
    {37, ReactorCoreWall},
    {38, GratingWall},
    // sign
    {39, PropagandaPosterWall},
    {40, WantedPosterWall},
    {41, RadiationSignWall},
    {42, SkullSignWall},
    {43, KeepOutSignWall},
    {44, TurnBackWall},
    {45, NoticeBoardWall},
    {46, ExitSignWall},
    // concrete
    {47, PlainConcreteWall},
    {48, StainedConcreteWall},
    {49, SludgeWall},
    {50, SludgeLaterWall},
    {51, ConcretePipeWall},
    {52, ApartmentWall},
    {53, BrokenConcreteWall},
    {54, BunkerSlitWall},
    // organic
    {55, LivingFleshWall},
    {56, FleshWithEyesWall},
    {57, SkullsAndBonesWall},
    {58, PulsingVeinsWall},
    {59, RottingFleshWall},
    {60, HedgeWall},
    {61, OvergrownStoneWall},
    {62, RitualStoneWall},
    // marble and tiles
    {63, WhiteMarbleWall},
    {64, GoldTrimMarbleWall},
    {65, WhiteTilesWall},
    {66, GreenTilesWall},
    {67, AquariumWall},
    {68, BloodyTilesWall},
    {69, RedWallpaperWall},
    {70, PortraitWallpaperWall},
    // rock
    {71, CaveRockWall},
    {72, RootedRockWall},
    {73, CrystalRockWall},
    {74, BasaltWall},
    {75, HellRockWall},
    {76, CoralStoneWall},
    {77, CanyonRockWall},
    {78, MossyRockWall},
    // special
    {79, ElevatorWall},
    {80, ElevatorDoorsWall},
    {81, PrisonBarsWall},
    {82, ChainLinkFenceWall},
    {83, SkylineWall},
    {84, RuinedBuildingWall},
    {85, ShopWindowWall},
    {86, NeonBarWall},
    {87, PortholeHullWall},
    {88, HalfTimberedWall},
    {89, GoldenVaultWall},
};

constexpr bool InCodeOrder()
{
    for (size_t i = 0; i < std::size(kWallRecipes); i++)
        if (kWallRecipes[i].code != static_cast<int>(i) + 1)
            return false;
    return true;
}
static_assert(std::size(kWallRecipes) == 89 && InCodeOrder(),
              "every wall code 1..89 has its generator, in code order");

} // namespace

Canvas DrawWallTexture(int code)
{
    if (code < 1 || code > static_cast<int>(std::size(kWallRecipes)))
        return Solid({255, 0, 255});
    return kWallRecipes[code - 1].draw();
}

namespace
{

// --- Floors and ceilings: one small generator a texture -------------------

Canvas GreyTilesFloor()
{
    Canvas c = Solid({0, 0, 0});
    TileGrid(c, 32, {120, 120, 120}, {70, 70, 70}, 201);
    return c;
}

Canvas ChequeredTilesFloor()
{
    Canvas c = Solid({0, 0, 0});
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
            Set(c, x, y, ((x / 32) + (y / 32)) % 2 ? Rgb{30, 30, 30} : Rgb{210, 210, 204});
    Speckle(c, 0.05f, 202);
    return c;
}

Canvas FloorboardsFloor()
{
    Canvas c = Solid({0, 0, 0});
    Planks(c, 16, {150, 100, 56}, 203, true);
    return c;
}

// Carpet, red (floor 3) or blue (floor 4); the floor number also seeds
// its pile.
Canvas Carpet(int i)
{
    Rgb base = i == 3 ? Rgb{150, 20, 30} : Rgb{30, 40, 130};
    Canvas c = Solid(base);
    Grain(c, 0.15f, 8, 204 + i, 3);
    Speckle(c, 0.12f, 206 + i);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            int u = x % 32, v = y % 32;
            if (std::abs(u - 16) + std::abs(v - 16) == 10)
                Set(c, x, y, i == 3 ? Rgb{220, 170, 40} : Rgb{120, 150, 230});
        }
    return c;
}

Canvas RedCarpetFloor()
{
    return Carpet(3);
}

Canvas BlueCarpetFloor()
{
    return Carpet(4);
}

Canvas ConcreteFloor()
{
    Canvas c = Solid({120, 118, 114});
    Grain(c, 0.12f, 32, 208, 5);
    Speckle(c, 0.1f, 209);
    Cracks(c, 210, 4, {70, 70, 66});
    return c;
}

// Plain asphalt: dark aggregate and worn patches, with no marking and no
// crack that would repeat on every tile, so a street many tiles wide reads as
// one surface. The centre line
// is a tile of its own (RoadLineFloor), laid along the road by the levels.
Canvas AsphaltFloor()
{
    Canvas c = Solid({62, 62, 64});
    Grain(c, 0.07f, 64, 211, 2);
    Grain(c, 0.06f, 16, 212, 3);
    Speckle(c, 0.22f, 213);
    // Lighter stones of the aggregate.
    for (int k = 0; k < 140; k++)
    {
        int x = Hash(k, 1, 214) % N, y = Hash(k, 2, 214) % N;
        Set(c, x, y, Scale(Get(c, x, y), 1.35f + (Hash(k, 3, 214) % 20) / 100.0f));
    }
    return c;
}

// The asphalt with a dashed yellow centre line through the middle of the
// tile, one dash to a tile: `alongX` runs it east-west (along the map's x),
// otherwise north-south. The asphalt is the plain tile's, so the two join.
Canvas RoadLineFloor(bool alongX)
{
    Canvas c = AsphaltFloor();
    for (int a = 0; a < N; a++)
        for (int b = 59; b < 69; b++)
        {
            // A dash of 72 texels centred on the tile, its ends a little ragged.
            int ragged = static_cast<int>(Hash(a, b, 216) % 3);
            if (a < 28 + ragged || a > 99 - ragged)
                continue;
            int x = alongX ? a : b, y = alongX ? b : a;
            float wear = (Hash(x, y, 217) & 255) / 255.0f;
            Rgb paint = wear < 0.1f ? Get(c, x, y) : Tint({236, 196, 40}, Hash(x, y, 218), 0.12f);
            if (b == 59 || b == 68)
                paint = Mix(paint, Get(c, x, y), 0.5f);
            Set(c, x, y, paint);
        }
    return c;
}

Canvas RoadLineEastWestFloor()
{
    return RoadLineFloor(true);
}

Canvas RoadLineNorthSouthFloor()
{
    return RoadLineFloor(false);
}

Canvas DirtFloor()
{
    Canvas c = Solid({110, 80, 50});
    Grain(c, 0.25f, 16, 214, 4);
    Speckle(c, 0.15f, 215);
    for (int k = 0; k < 40; k++)
    {
        int x = Hash(k, 1, 216) % N, y = Hash(k, 2, 216) % N;
        Disc(c, x + 0.5f, y + 0.5f, 1.3f, {150, 140, 120});
    }
    return c;
}

Canvas GrassFloor()
{
    Canvas c = Solid({50, 110, 30});
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            float n = Fn(x, y, 16, 3, 217);
            uint32_t h = Hash(x, y, 218);
            Set(c, x, y, Scale(Mix({30, 80, 20}, {100, 170, 40}, n), 0.8f + (h & 63) / 150.0f));
        }
    return c;
}

Canvas MetalGratingFloor()
{
    Canvas c = Solid({20, 20, 22});
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
            if (x % 16 < 3 || y % 16 < 3)
                Set(c, x, y, (x % 16 == 0 || y % 16 == 0) ? Rgb{150, 150, 154} : Rgb{96, 96, 100});
    return c;
}

Canvas DiamondPlateFloor()
{
    Canvas c = Solid({130, 134, 140});
    Grain(c, 0.05f, 32, 219);
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            int u = x % 16, v = y % 16;
            bool a = std::abs(u - v) < 2 && u > 3 && u < 9 && ((x / 16 + y / 16) % 2 == 0);
            bool b = std::abs(u - (15 - v)) < 2 && u > 7 && u < 13 && ((x / 16 + y / 16) % 2 == 1);
            if (a || b)
                Set(c, x, y, {186, 190, 196});
            if ((a || b) && (u + v) % 3 == 0)
                Set(c, x + 1, y + 1, {80, 84, 90});
        }
    return c;
}

Canvas CobblestonesFloor()
{
    Canvas c = Solid({0, 0, 0});
    Cobbles(c, 8, {120, 112, 100}, {40, 36, 30}, 220);
    return c;
}

Canvas SandFloor()
{
    Canvas c = Solid({206, 158, 80});
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
            Set(c, x, y,
                Scale(Get(c, x, y),
                      0.9f + 0.1f * std::sin((y + Fn(x, y, 32, 2, 221) * 20) * 0.4f)));
    Speckle(c, 0.08f, 222);
    return c;
}

Canvas MarbleFloor()
{
    Canvas c = Marble(223);
    for (int x = 0; x < N; x++)
        for (int y : {0, 64})
        {
            Set(c, x, y, {120, 120, 124});
            Set(c, y, x, {120, 120, 124});
        }
    return c;
}

Canvas LabTilesFloor()
{
    return WhiteTiles({210, 214, 210}, 224);
}

// Concrete that something terrible happened on: old darker stains worn
// into the concrete, two short smears dragged different ways and drops of every size, placed
// unevenly and small against the tile, so that a floor of many tiles reads as one stained room
// rather than a repeated pattern.
Canvas BloodyConcreteFloor()
{
    Canvas c = Solid({122, 119, 114});
    Grain(c, 0.10f, 32, 225, 5);
    Speckle(c, 0.08f, 226);
    // Old stains, larger than the tile's features and only a little darker.
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            float n = Fn(x, y, 64, 3, 227);
            if (n > 0.58f)
                Set(c, x, y, Scale(Get(c, x, y), 0.86f));
        }
    Rng r = MakeRng(228);
    // Smears: a stroke that thins out and breaks up, each its own way.
    for (int k = 0; k < 2; k++)
    {
        float x = Uniform(r) * N;
        float y = Uniform(r) * N;
        float a = Uniform(r) * 2 * kPi;
        float w = 2.0f + Uniform(r) * 1.5f;
        int len = RangeInt(r, 16, 28);
        for (int i = 0; i < len; i++)
        {
            float fade = 1.0f - static_cast<float>(i) / len;
            float rw = w * (0.5f + 0.5f * fade);
            for (int dy = -4; dy <= 4; dy++)
                for (int dx = -4; dx <= 4; dx++)
                {
                    int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
                    uint32_t h = Hash(static_cast<uint32_t>(px & 127),
                                      static_cast<uint32_t>(py & 127), 229 + k);
                    if (dx * dx + dy * dy <= rw * rw && (h & 255) < 90 + 160 * fade)
                        Set(c, px, py, (h & 256) ? Rgb{125, 0, 4} : Rgb{144, 0, 0});
                }
            a += (Uniform(r) - 0.5f) * 0.3f;
            x += std::cos(a);
            y += std::sin(a);
        }
    }
    // Drops: many small ones in loose clusters, a few larger.
    for (int k = 0; k < 40; k++)
    {
        float x = Uniform(r) * N;
        float y = Uniform(r) * N;
        float size = Uniform(r);
        int near = RangeInt(r, 0, 4);
        for (int j = 0; j <= near; j++)
        {
            float ox = (Hash(k, j, 231) % 13) - 6.0f, oy = (Hash(k, j, 232) % 13) - 6.0f;
            float rr = j == 0 ? 0.7f + size * size * 2.2f : 0.6f;
            Disc(c, x + ox * (j > 0), y + oy * (j > 0), rr,
                 (k % 3) ? Rgb{144, 0, 0} : Rgb{165, 0, 0});
        }
    }
    return c;
}

Canvas OfficeTilesCeiling()
{
    Canvas c = Solid({200, 200, 194});
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            if (x % 64 < 2 || y % 64 < 2)
                Set(c, x, y, {120, 122, 124});
            else if ((Hash(x, y, 227) & 15) == 0)
                Set(c, x, y, {160, 160, 154});
        }
    return c;
}

Canvas LightPanelsCeiling()
{
    Canvas c = Solid({120, 122, 126});
    for (int py = 0; py < 2; py++)
        for (int px = 0; px < 2; px++)
        {
            Rect(c, px * 64 + 6, py * 64 + 6, 52, 52, {250, 250, 240});
            Glow(c, px * 64 + 32, py * 64 + 32, 40, {255, 255, 255}, 0.3f);
            for (int k = 0; k < 4; k++)
                Rect(c, px * 64 + 8, py * 64 + 12 + k * 12, 48, 1, {214, 214, 200});
            Bevel(c, px * 64 + 4, py * 64 + 4, 56, 56, 0.3f, 2, true);
        }
    return c;
}

Canvas ConcreteCeiling()
{
    Canvas c = Concrete(228);
    return c;
}

Canvas WoodenBeamsCeiling()
{
    Canvas c = Solid({0, 0, 0});
    Planks(c, 8, {110, 70, 36}, 229, true);
    for (int x : {0, 64})
    {
        Rect(c, x, 0, 20, N, {70, 42, 20});
        Bevel(c, x, 0, 20, N, 0.3f, 2);
    }
    return c;
}

Canvas VentCeiling()
{
    Canvas c = Solid({0, 0, 0});
    Plates(c, 64, 64, {100, 104, 110}, 230);
    Rect(c, 40, 40, 48, 48, {30, 30, 32});
    for (int y = 42; y < 86; y += 6)
        Rect(c, 42, y, 44, 3, {120, 124, 130});
    return c;
}

Canvas CaveRockCeiling()
{
    Canvas c = Solid({0, 0, 0});
    Rock(c, {110, 96, 80}, {36, 30, 24}, 231);
    return c;
}

Canvas NightSkyCeiling()
{
    Canvas c = Solid({0, 0, 0});
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
            Set(c, x, y, Mix({4, 4, 24}, {20, 16, 60}, Fn(x, y, 64, 3, 232)));
    for (int k = 0; k < 60; k++)
    {
        int x = Hash(k, 1, 233) % N, y = Hash(k, 2, 233) % N;
        Set(c, x, y, (k % 7) == 0 ? Rgb{255, 240, 180} : Rgb{220, 220, 255});
        if (k % 9 == 0)
        {
            Set(c, x + 1, y, {120, 120, 170});
            Set(c, x - 1, y, {120, 120, 170});
            Set(c, x, y + 1, {120, 120, 170});
            Set(c, x, y - 1, {120, 120, 170});
        }
    }
    return c;
}

// An overcast night over the city: low cloud in bands a little lighter than
// the dark between them, soft and larger than a tile's features, with a few
// stars in the gaps. It keeps to one ramp of the palette's night blues
// (dithered between neighbours), so a ceiling of many tiles reads as sky.
Canvas CloudySkyCeiling()
{
    static constexpr int kRamp[] = {31, 30, 238, 29, 236, 28};
    constexpr int steps = static_cast<int>(std::size(kRamp)) - 1;
    Canvas c = Solid({0, 0, 0});
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
        {
            float n = Fn(x, y, 64, 3, 234);
            float wisp = Fn(x * 2.0f, y, 32, 2, 235);
            float t = std::clamp(n * 1.7f + wisp * 0.5f - 0.75f, 0.0f, 1.0f) * steps;
            float dither = (Hash(x, y, 236) & 255) / 256.0f;
            int i = std::min(steps, static_cast<int>(t + dither * 0.9f));
            Set(c, x, y, PaletteRgb(kRamp[i]));
        }
    for (int k = 0; k < 20; k++)
    {
        int x = Hash(k, 1, 237) % N, y = Hash(k, 2, 237) % N;
        if (Get(c, x, y).b <= 44)
            Set(c, x, y, (k % 5) == 0 ? Rgb{255, 255, 255} : Rgb{182, 182, 170});
    }
    return c;
}

// The floor and ceiling textures in order: entry i is texture i.
constexpr Canvas (*kFloorRecipes[])() = {
    // floors
    GreyTilesFloor,      // 0
    ChequeredTilesFloor, // 1
    FloorboardsFloor,    // 2
    RedCarpetFloor,      // 3
    BlueCarpetFloor,     // 4
    ConcreteFloor,       // 5
    AsphaltFloor,        // 6
    DirtFloor,           // 7
    GrassFloor,          // 8
    MetalGratingFloor,   // 9
    DiamondPlateFloor,   // 10
    CobblestonesFloor,   // 11
    SandFloor,           // 12
    MarbleFloor,         // 13
    LabTilesFloor,       // 14
    BloodyConcreteFloor, // 15
    // ceilings
    OfficeTilesCeiling, // 16
    LightPanelsCeiling, // 17
    ConcreteCeiling,    // 18
    WoodenBeamsCeiling, // 19
    VentCeiling,        // 20
    CaveRockCeiling,    // 21
    NightSkyCeiling,    // 22
    CloudySkyCeiling,   // 23
    // floors again: the road's centre line
    RoadLineEastWestFloor,   // 24
    RoadLineNorthSouthFloor, // 25
};
static_assert(std::size(kFloorRecipes) == kFloorPageCount);

} // namespace

Canvas DrawFloorTexture(int i)
{
    if (i < 0 || i >= static_cast<int>(std::size(kFloorRecipes)))
        return Solid({255, 0, 255});
    return kFloorRecipes[i]();
}

Canvas DrawDoorTexture(int i)
{
    Canvas c;
    int kind = i / 2; // the pair of pages, as in walls.h
    int offset = i - NUMDOORPAGES;
    if (offset == DOORFRAME_HORIZ || offset == DOORFRAME_VERT)
    {
        // Door frame: the jamb beside a door, with the guide rail.
        c = SteelPlates({110, 112, 118}, 301);
        Rect(c, 44, 0, 40, N, {80, 82, 88});
        Bevel(c, 44, 0, 40, N, 0.3f, 3);
        Rect(c, 60, 0, 8, N, {30, 30, 32});
        for (int y = 0; y < N; y++)
            for (int x : {46, 47, 80, 81})
                Set(c, x, y, ((y / 8) % 2) ? Rgb{230, 190, 20} : Rgb{30, 30, 30});
        return c;
    }
    Rgb body = kind == 0 ? Rgb{96, 110, 130} : (kind == 2 ? Rgb{70, 70, 74} : Rgb{60, 110, 110});
    c = Solid(body);
    Grain(c, 0.05f, 32, 302 + kind);
    Rect(c, 0, 0, 6, N, Scale(body, 0.6f));
    Rect(c, 122, 0, 6, N, Scale(body, 0.6f));
    Bevel(c, 6, 0, 116, N, 0.25f, 2);
    if (kind == 0)
    {
        for (int y : {16, 104})
        {
            Rect(c, 14, y, 100, 8, Scale(body, 1.15f));
            Bevel(c, 14, y, 100, 8, 0.25f, 1);
        }
        Rect(c, 34, 34, 60, 24, {30, 40, 50});
        Bevel(c, 34, 34, 60, 24, 0.3f, 2, true);
        for (int k = 0; k < 4; k++)
            Rect(c, 38 + k * 14, 38, 8, 16, {60, 90, 120});
        Rect(c, 104, 60, 8, 24, {40, 44, 50});
        Bevel(c, 104, 60, 8, 24, 0.3f, 1, true);
    }
    else if (kind == 2)
    {
        // Blast door: hazard stripes and a warning skull.
        for (int y = 0; y < N; y++)
            for (int x = 10; x < 118; x++)
                if (y < 22 || y > 105)
                    Set(c, x, y, ((x + y) / 10) % 2 ? Rgb{235, 190, 20} : Rgb{25, 25, 25});
        Rect(c, 24, 30, 80, 68, {90, 20, 18});
        Bevel(c, 24, 30, 80, 68, 0.3f, 3);
        Skull(c, 64, 58, 16, {235, 220, 200}, {90, 20, 18});
        Text(c, 0, 64, 84, "SEALED", {255, 220, 80});
        for (int y = 26; y < 102; y += 12)
            for (int x : {14, 112})
                Disc(c, x + 0.5f, y + 0.5f, 2, {150, 150, 154});
    }
    else
    {
        // Key-locked door: card reader with the two key colours.
        for (int y = 8; y < N; y += 24)
        {
            Rect(c, 14, y, 100, 14, Scale(body, 1.15f));
            Bevel(c, 14, y, 100, 14, 0.25f, 1);
        }
        Rect(c, 92, 44, 24, 40, {30, 30, 34});
        Bevel(c, 92, 44, 24, 40, 0.3f, 2);
        Rect(c, 96, 50, 16, 4, {10, 10, 10});
        Disc(c, 99, 66, 3, {255, 40, 30});
        Disc(c, 109, 66, 3, {40, 110, 255});
        Text(c, 0, 104, 73, "KEY", {230, 230, 230});
        Rect(c, 20, 50, 60, 28, {30, 32, 36});
        Text(c, 0, 50, 54, "LOCKED", {255, 80, 60});
        Text(c, 0, 50, 64, "ACCESS", {200, 200, 200});
    }
    return c;
}

} // namespace datakit::art
