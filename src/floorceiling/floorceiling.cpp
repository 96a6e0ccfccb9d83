// Textured floors and ceilings: after the walls, every screen row below the
// shortest wall post is walked from left to right through the world, and
// each column the wall there leaves open gets the floor and ceiling texel of
// the tile under it, shaded by the row's distance. A row is taken in runs of
// open columns over one tile, so the tile, its pages and the wall test are
// settled once a run, not once a pixel. In a whole frame the wall pass
// leaves the flat colour of these rows to this pass, which lays it wherever
// a tile has no texture. This pass only reads the third map plane, the page
// file, wallheight and the view; it writes nothing but the view's pixels.
#include "floorceiling/floorceiling.h"

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

#include "draw/draw.h"
#include "draw/view.h"
#include "main/quit.h"
#include "main/records.h"
#include "pm/pm.h"
#include "shade/shade.h"
#include "vl/vl.h"

namespace
{

// The first page found too short for a texture this frame, or -1. Drawing
// threads only note it; the calling thread stops the program after the pass.
std::atomic<int> shortpage{-1};

const uint8_t* FlatTexture(int page)
{
    // A short page in a malformed page file would have the texel lookups
    // read past it; we stop with a message instead (see DrawFloorAndCeiling).
    // Floor and ceiling pages have the layout of wall pages: 128 x 128
    // texels, column by column.
    if (!PM_TextureFits(PM_GetPageSize(page)))
    {
        int none = -1;
        shortpage.compare_exchange_strong(none, page);
        return nullptr;
    }
    return PM_GetPage(page);
}

// How many columns, counting the first, stay in the tile of g when each
// column adds d to it (at most limit). The walk is exact: column k sees
// g + k * d, the same as adding d k times.
inline int32_t ColumnsInTile(int32_t g, int32_t d, int32_t limit)
{
    int64_t n;
    if (d > 0)
        n = (((static_cast<int64_t>(g >> 16) + 1) << 16) - g + d - 1) / d;
    else if (d < 0)
        n = (g - (static_cast<int64_t>(g >> 16) << 16)) / -static_cast<int64_t>(d) + 1;
    else
        return limit;
    return n < limit ? static_cast<int32_t>(n) : limit;
}

// A texel's offset depends only on bits 9 to 15 of the two world
// coordinates, so the offsets of a run are worked out eight columns at a
// time in 16-bit lanes, whose sums wrap exactly as the low bits of the
// 32-bit ones do: u = (gu >> 9) & 127 and 127 - v = (~gv >> 9) & 127, with
// ~gv stepping by -dv. They go a chunk ahead of the texel lookups.
using lanes16 = uint16_t __attribute__((vector_size(16)));
constexpr int32_t CHUNK = 64;

// Columns x .. end - 1 of one screen row, all open and all over one tile.
// The two rows, the pages and the shade table never overlap (the pages may
// be one and the same; they are only read).
template <bool Ceiling, bool Floor>
inline void DrawSpan(uint8_t* __restrict ceilingrow, uint8_t* __restrict floorrow, int32_t x,
                     int32_t end, int32_t gu, int32_t gv, int32_t du, int32_t dv,
                     const uint8_t* __restrict ceilingtex, const uint8_t* __restrict floortex,
                     const uint8_t* __restrict shade)
{
    const unsigned du16 = static_cast<uint16_t>(du), dv16 = static_cast<uint16_t>(dv);
    lanes16 u, nv;
    for (unsigned k = 0; k < 8; k++)
    {
        u[k] = static_cast<uint16_t>(static_cast<uint16_t>(gu) + k * du16);
        nv[k] = static_cast<uint16_t>(static_cast<uint16_t>(~gv) - k * dv16);
    }
    const lanes16 stepu = lanes16{} + static_cast<uint16_t>(8 * du16);
    const lanes16 stepv = lanes16{} + static_cast<uint16_t>(8 * dv16);

    alignas(16) uint16_t texel[CHUNK];
    while (x < end)
    {
        const int32_t n = end - x < CHUNK ? end - x : CHUNK;
        for (int32_t i = 0; i < n; i += 8)
        {
            const lanes16 t = ((u >> 2) & 0x3F80) | (nv >> 9);
            std::memcpy(texel + i, &t, sizeof t);
            u += stepu;
            nv -= stepv;
        }
        uint8_t* __restrict c = ceilingrow + x;
        uint8_t* __restrict f = floorrow + x;
        int32_t i = 0;
        if constexpr (std::endian::native == std::endian::little)
        {
            // Eight pixels of a row are gathered in a register and stored at
            // once: single bytes stored to the two rows in turn cost twice
            // as much as the lookups.
            for (; i + 8 <= n; i += 8)
            {
                uint64_t cw = 0, fw = 0;
                for (int32_t k = 0; k < 8; k++)
                {
                    const unsigned t = texel[i + k];
                    if constexpr (Ceiling)
                        cw |= uint64_t{shade[ceilingtex[t]]} << (8 * k);
                    if constexpr (Floor)
                        fw |= uint64_t{shade[floortex[t]]} << (8 * k);
                }
                if constexpr (Ceiling)
                    std::memcpy(c + i, &cw, sizeof cw);
                if constexpr (Floor)
                    std::memcpy(f + i, &fw, sizeof fw);
            }
        }
        for (; i < n; i++)
        {
            if constexpr (Ceiling)
                c[i] = shade[ceilingtex[texel[i]]];
            if constexpr (Floor)
                f[i] = shade[floortex[texel[i]]];
        }
        x += n;
    }
}

// The first column from x on (or width) whose wall post stops being open
// (height below covering) when open is true, or stops covering when it is
// false. Whole blocks of BLOCK columns are passed over where the frame's
// summary of the block (its highest post when open is true, its lowest when
// false) shows that none of its columns ends the run: on a wide view a scan
// of every column of every row would cost as much as a fifth of the pass.
constexpr int32_t BLOCK = 16;

template <bool Open>
inline int32_t RunEnd(const int32_t* height, const int32_t* blockhigh, const int32_t* blocklow,
                      int32_t x, int32_t width, int32_t covering)
{
    while ((x & (BLOCK - 1)) != 0 && x < width && (height[x] < covering) == Open)
        x++;
    if ((x & (BLOCK - 1)) == 0)
    {
        while (x + BLOCK <= width &&
               (Open ? blockhigh[x / BLOCK] < covering : blocklow[x / BLOCK] >= covering))
            x += BLOCK;
    }
    while (x < width && (height[x] < covering) == Open)
        x++;
    return x;
}

} // namespace

namespace
{

// What one frame's pass needs, shared by the parts that draw its rows.
struct FloorJob
{
    uint8_t* vbuf;
    uint32_t pitch;
    int32_t y0, halfheight;
    int animatedpage;
    const uint8_t* flats; // the flat colour of each view row, when this pass lays them
} job;

// The highest and the lowest post of each block of BLOCK columns this
// frame, taken before the rows are drawn; a last, partial block has none.
// Grown with the view, never freed.
std::vector<int32_t> blockhigh, blocklow;

// Rows y0 + part, y0 + part + parts, ... of the floor and the ceiling.
void FloorRows(int part, int parts)
{
    const uint16_t* plane = mapsegs[2];
    const int32_t width = viewwidth;
    const int32_t halfwidth = width >> 1;
    const int32_t halfheight = job.halfheight;
    const int32_t* high = blockhigh.data();
    const int32_t* low = blocklow.data();

    // The pages fetched last; the memory starts afresh each frame.
    int lastceiling = -1, lastfloor = -1;
    const uint8_t* ceilingtex = nullptr;
    const uint8_t* floortex = nullptr;

    for (int32_t y = job.y0 + part; y < halfheight; y += parts)
    {
        // The world point on the view axis at this row's distance (y
        // negated), and the step from one column to the next.
        const int32_t dist = (heightnumerator / y) << 5;
        int32_t gu0 = viewx + FixedMul(dist, viewcos);
        int32_t gv0 = -viewy + FixedMul(dist, viewsin);
        // Widened: near the horizon of a large view dist << 8 no longer fits
        // 32 bits, and the wrapped step turned those rows' textures around.
        const int32_t step = static_cast<int32_t>((static_cast<int64_t>(dist) << 8) / width / 175);
        const int32_t du = FixedMul(step, viewsin);
        const int32_t dv = -FixedMul(step, viewcos);
        gu0 -= halfwidth * du; // column 0
        gv0 -= halfwidth * dv;

        const uint8_t* shade = shadetable[GetShade(y << 3)];
        uint8_t* ceilingrow = job.vbuf + static_cast<size_t>(halfheight - y - 1) * job.pitch;
        uint8_t* floorrow = job.vbuf + static_cast<size_t>(halfheight + y) * job.pitch;

        // A wall post of this height or more covers the row in its column
        // (its half-height, wallheight >> 3, passes y).
        const int32_t covering = (y + 1) << 3;
        int32_t x = 0;
        while (x < width)
        {
            x = RunEnd<false>(wallheight, high, low, x, width, covering);
            const int32_t openend = RunEnd<true>(wallheight, high, low, x, width, covering);

            // The open columns, one tile at a time.
            while (x < openend)
            {
                const int32_t gu = gu0 + x * du;
                const int32_t gv = gv0 + x * dv;
                const int32_t end = x + ColumnsInTile(gv, dv, ColumnsInTile(gu, du, openend - x));
                const unsigned tilex = static_cast<unsigned>(gu >> 16) & 63;
                const unsigned tiley = static_cast<unsigned>(-(gv >> 16) - 1) & 63;
                const unsigned value = plane[tiley * MAP_TILES + tilex];

                const int ceilingpage = static_cast<int>(value >> 8);
                if (ceilingpage && ceilingpage != lastceiling)
                {
                    ceilingtex = FlatTexture(ceilingpage);
                    lastceiling = ceilingpage;
                }
                int floorpage = static_cast<int>(value & 0xFF);
                if (floorpage == FLOOR_ANIMATED)
                    floorpage = job.animatedpage;
                if (floorpage && floorpage != lastfloor)
                {
                    floortex = FlatTexture(floorpage);
                    lastfloor = floorpage;
                }

                if ((ceilingpage && !ceilingtex) || (floorpage && !floortex))
                {
                    // A short page: nothing of this run is drawn, and the
                    // frame ends the program when the pass is over.
                    x = end;
                    continue;
                }
                if (job.flats)
                {
                    if (!ceilingpage)
                        std::memset(ceilingrow + x, job.flats[halfheight - y - 1],
                                    static_cast<size_t>(end - x));
                    if (!floorpage)
                        std::memset(floorrow + x, job.flats[halfheight + y],
                                    static_cast<size_t>(end - x));
                }
                if (ceilingpage && floorpage)
                    DrawSpan<true, true>(ceilingrow, floorrow, x, end, gu, gv, du, dv, ceilingtex,
                                         floortex, shade);
                else if (ceilingpage)
                    DrawSpan<true, false>(ceilingrow, floorrow, x, end, gu, gv, du, dv, ceilingtex,
                                          floortex, shade);
                else if (floorpage)
                    DrawSpan<false, true>(ceilingrow, floorrow, x, end, gu, gv, du, dv, ceilingtex,
                                          floortex, shade);
                x = end;
            }
        }
    }
}

} // namespace

const uint8_t* floorflats;

int32_t FloorFirstRow(int32_t min_wallheight)
{
    // Rows nearer the horizon than half the shortest wall post are hidden in
    // every column.
    const int32_t y0 = min_wallheight >> 3;
    return y0 < 1 ? 1 : y0;
}

void DrawFloorAndCeiling(uint8_t* vbuf, uint32_t vbufPitch, int32_t min_wallheight)
{
    const uint8_t* flats = floorflats;
    floorflats = nullptr;
    const int32_t halfheight = viewheight >> 1; // the horizon row
    const int32_t y0 = FloorFirstRow(min_wallheight);
    if (y0 > halfheight)
        return;

    const size_t blocks = static_cast<size_t>(viewwidth / BLOCK);
    if (blockhigh.size() < blocks)
    {
        blockhigh.resize(blocks);
        blocklow.resize(blocks);
    }
    for (size_t b = 0; b < blocks; b++)
    {
        const int32_t* h = wallheight + b * BLOCK;
        int32_t hi = h[0], lo = h[0];
        for (int32_t i = 1; i < BLOCK; i++)
        {
            hi = h[i] > hi ? h[i] : hi;
            lo = h[i] < lo ? h[i] : lo;
        }
        blockhigh[b] = hi;
        blocklow[b] = lo;
    }

    job = FloorJob{
        vbuf, vbufPitch, y0, halfheight, FLOOR_ANIMATED + ((frameon >> 4) & (FLOOR_ANIMFRAMES - 1)),
        flats};
    shortpage = -1;
    // Every row is drawn by one part alone, so the frame is the same for any
    // number of drawing threads.
    DrawInParts(FloorRows);
    if (shortpage >= 0)
        Quit("DrawFloorAndCeiling: page %i holds %u bytes, too few for a floor or ceiling "
             "texture (%u)",
             shortpage.load(), PM_GetPageSize(shortpage), static_cast<unsigned>(WALLPAGE_BYTES));
}

void Floor_ResetState()
{
    job = FloorJob{};
    blockhigh = std::vector<int32_t>();
    blocklow = std::vector<int32_t>();
    shortpage = -1;
    floorflats = nullptr;
}
