// Wall casting: one ray per view column through the tile grid to the first
// wall, door or moving push wall, the textured and shaded post of every
// column, the projected wall height per column and the tiles the rays
// crossed (spotvis). It reads the level's grids, doors and push wall and
// writes only the view, wallheight, min_wallheight and spotvis.
//
// A frame is cast first, column by column, exactly as the rules below say;
// the posts are then drawn all together. Writing a column at a time down a
// wide buffer touches a new cache line and often a new memory page for every
// pixel, so the posts are drawn in bands of rows: each band's columns are
// written into a small column-ordered scratch and turned into rows from
// there, and the bands may be shared between threads. Every pixel gets the
// value the column-by-column drawing gives it. In a whole frame the flats of
// the rows the floor pass walks are laid by that pass instead, which writes
// those pixels anyway, and bands holding only such flats are not drawn here.
#include "draw/draw.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "draw/draw_local.h"
#include "draw/view.h"
#include "floorceiling/floorceiling.h"
#include "main/codes_map.h"
#include "main/params.h"
#include "main/quit.h"
#include "pm/pm.h"
#include "shade/shade.h"
#include "vl/vl.h"

const uint8_t vgaCeiling[NUMCEILINGS] = {};

uint8_t* vbuf;
unsigned vbufPitch;
int32_t min_wallheight;

int32_t pixx;
int16_t xtilestep, ytilestep;
int32_t xstep, ystep;
int16_t xtile, ytile;
int32_t xintercept, yintercept;
uint16_t xspot, yspot;
int32_t tilehit;
int32_t texdelta;
int32_t xpartialup, xpartialdown, ypartialup, ypartialdown;

const uint8_t* postsource;
int32_t postx, postwidth;
int32_t lastside, lastintercept, lasttilehit, lasttexture;

const uint8_t** postcolumn;
const uint8_t** postshade;
spritecolumn_t* spritecolumns;

namespace
{

constexpr int32_t TEXTUREMASK = 0x3F80; // texture offset of column 127

// Rows of a band of the post drawing; the scratch holds this many rows of
// every column.

// Where a column's texture stepping stood at the end of the last band, so
// the next band goes on from there instead of dividing again.
struct columnstate_t
{
    int32_t row; // the row the state is for; -1 none
    int32_t q, rem;
};

constexpr int BAND = 64;
constexpr int STRIP = 64; // columns of the view a part draws together

unsigned reservedcolumns;
unsigned reservedrows;
uint8_t* flatrow; // the flat ceiling/floor colour of each view row
// A strip of columns of one band, and some to spill into.
uint8_t bandscratch[DRAW_MAXPARTS][(STRIP + 2) * BAND];
columnstate_t* bandstates[DRAW_MAXPARTS];
// The highest post (wallheight >> 3) of each strip, taken by the part that
// draws the strip.
int32_t* striphigh;

// The rows whose flats this frame's floor pass lays: view rows above
// flatsleftabove and rows from flatsleftfrom to flatsleftto - 1. A band
// wholly inside them that holds none of a strip's posts is not drawn for
// that strip at all.
int flatsleftabove, flatsleftfrom, flatsleftto;

// The caster multiplies in 32 bits and lets the product wrap, without the
// undefined behaviour of a signed overflow.
inline int32_t Mul32(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

inline bool InMap(int x, int y)
{
    return x >= 0 && y >= 0 && x < MAP_TILES && y < MAP_TILES;
}

inline bool IsDoorByte(int b)
{
    return (b & 0xC0) == 0x80;
}

// Door number of a door byte. Level setup never gives a door more than 63;
// the mask keeps any other byte inside the door tables.
inline int DoorNumber(int b)
{
    return b & 0x3F;
}

inline bool IsDoorCell(int x, int y)
{
    return InMap(x, y) && IsDoorByte(tilemap[x][y]);
}

// A door on the cell whose `vertical` flag is as asked.
inline bool DoorWithVertical(int x, int y, bool vertical)
{
    if (!IsDoorCell(x, y))
        return false;
    return (doorobjlist[DoorNumber(tilemap[x][y])].vertical != 0) == vertical;
}

// Faces normally show their texture mirrored when seen from the east or
// the north; OBJ_NOMIRROR in the object plane keeps a wall's face as drawn.
bool KeepsTexture(int x, int y)
{
    if (!InMap(x, y) || !mapsegs[1])
        return false;
    return mapsegs[1][y * MAP_TILES + x] == OBJ_NOMIRROR;
}

// The texels of a wall or door page; a page too short for 128 columns of
// 128 texels ends the game instead of being read past its end.
const uint8_t* WallPage(int page)
{
    const uint8_t* data = PM_GetPage(page);
    if (!data || !PM_TextureFits(PM_GetPageSize(page)))
        Quit("Wall page %i is not a 128x128 texture", page);
    return data;
}

int WallCode(int hit)
{
    int code = hit;
    if (code > WALLPAGE_CODES)
        code -= WALLPAGE_CODES;
    if (code < 0 || code >= WALLPAGE_CODES)
        code = 0; // only a byte level setup never writes lands here
    return code;
}

// The post of this column continues the face of the last column: reuse its
// height within a group of four columns when the texture column is the
// same, else recompute it and slide along the texture.
void ContinuePost(int32_t texture)
{
    if ((pixx & 3) && texture == lasttexture)
    {
        ScalePost();
        postx = pixx;
        wallheight[pixx] = wallheight[pixx - 1];
        return;
    }
    ScalePost();
    wallheight[pixx] = CalcHeight();
    postsource += texture - lasttexture;
    postwidth = 1;
    postx = pixx;
    lasttexture = texture;
}

void StartPost(int side, int32_t intercept, int32_t texture)
{
    if (lastside != -1)
        ScalePost();
    lastside = side;
    lastintercept = intercept;
    lasttilehit = tilehit;
    lasttexture = texture;
    wallheight[pixx] = CalcHeight();
    postx = pixx;
    postwidth = 1;
}

// ---------------------------------------------------------------------------
// The moving push wall

// The view point stands in one of the push wall's tiles: the rays that look
// toward the block's back face see it at o/64 of a tile.
bool BackTileHit()
{
    const int32_t o = pwallpos;
    const int d = pwalldir;
    if ((d == 1 && xtilestep == 1) || (d == 3 && xtilestep == -1))
    {
        int32_t y2 = yintercept - (Mul32(64 - o, ystep) >> 6);
        if ((y2 >> 16) == focalty)
        {
            if (d == 1)
                xintercept = (focaltx << 16) + o * 1024;
            else
                xintercept = (focaltx << 16) + (64 - o) * 1024 - 65536;
            yintercept = y2;
            tilehit = pwalltile;
            HitVertWall();
            return true;
        }
    }
    else if ((d == 2 && ytilestep == 1) || (d == 0 && ytilestep == -1))
    {
        int32_t x2 = xintercept - (Mul32(64 - o, xstep) >> 6);
        if ((x2 >> 16) == focaltx)
        {
            if (d == 2)
                yintercept = (focalty << 16) + o * 1024;
            else
                yintercept = (focalty << 16) + (64 - o) * 1024 - 65536;
            xintercept = x2;
            tilehit = pwalltile;
            HitHorizWall();
            return true;
        }
    }
    return false;
}

// A horizontal crossing into a push-wall cell (column X, row ytile).
bool PwallHoriz(int X)
{
    const int32_t o = pwallpos;
    const int d = pwalldir;
    const bool isP = X == pwallx && ytile == pwally;

    if (d == 0 || d == 2)
    {
        int32_t n = d == 2 ? o : 64 - o;
        int32_t m = 64 - n;
        if ((d == 2 && isP) || (d == 0 && !isP))
        {
            int32_t x2 = xintercept + (Mul32(xstep, n) >> 6);
            if ((x2 >> 16) != X)
                return false;
            yintercept = (ytile << 16) - m * 1024 + 65536;
            xintercept = x2;
        }
        else
        {
            int32_t x2 = xintercept + (Mul32(xstep, m) >> 6);
            if ((x2 >> 16) != X)
                return false;
            yintercept = (ytile << 16) - m * 1024;
            xintercept = x2;
        }
        tilehit = pwalltile;
        HitHorizWall();
        return true;
    }

    const bool east = d == 1;
    const int32_t K = 1024 * (east ? o : 64 - o);
    const int32_t f = xintercept & 0xFFFF;
    if ((east && f < K) || (!east && f > K))
    {
        if (!isP)
        {
            texdelta = -K;
            yintercept = ytile << 16;
            tilehit = pwalltile;
            HitHorizWall();
            return true;
        }
        if ((!east || f + xstep >= K) && (east || f + xstep <= K))
        {
            xintercept = (xintercept & ~0xFFFF) + K - (east ? 0 : 65536);
            yintercept -= Mul32(64 - o, ystep) >> 6;
            tilehit = pwalltile;
            HitVertWall();
            return true;
        }
        return false;
    }
    if (isP)
    {
        texdelta = -K;
        yintercept = ytile << 16;
        tilehit = pwalltile;
        HitHorizWall();
        return true;
    }
    if ((!east || f + xstep <= K) && (east || f + xstep >= K))
    {
        if (east)
            xintercept = (xintercept & ~0xFFFF) - (64 - o) * 1024;
        else
            xintercept = (xintercept & ~0xFFFF) + (64 - o) * 1024;
        yintercept -= Mul32(o, ystep) >> 6;
        tilehit = pwalltile;
        HitVertWall();
        return true;
    }
    return false;
}

// A vertical crossing into a push-wall cell (column xtile, row Y).
bool PwallVert(int Y)
{
    const int32_t o = pwallpos;
    const int d = pwalldir;
    const bool isP = xtile == pwallx && Y == pwally;

    if (d == 1 || d == 3)
    {
        int32_t n = d == 1 ? o : 64 - o;
        int32_t m = 64 - n;
        if ((d == 1 && isP) || (d == 3 && !isP))
        {
            int32_t y2 = yintercept + (Mul32(ystep, n) >> 6);
            if ((y2 >> 16) != Y)
                return false;
            xintercept = (xtile << 16) - m * 1024 + 65536;
            yintercept = y2;
        }
        else
        {
            int32_t y2 = yintercept + (Mul32(ystep, m) >> 6);
            if ((y2 >> 16) != Y)
                return false;
            xintercept = (xtile << 16) - m * 1024;
            yintercept = y2;
        }
        tilehit = pwalltile;
        HitVertWall();
        return true;
    }

    const bool south = d == 2;
    const int32_t K = 1024 * (south ? o : 64 - o);
    const int32_t f = yintercept & 0xFFFF;
    if ((south && f < K) || (!south && f > K))
    {
        if (!isP)
        {
            texdelta = -K;
            xintercept = xtile << 16;
            tilehit = pwalltile;
            HitVertWall();
            return true;
        }
        if ((!south || f + ystep >= K) && (south || f + ystep <= K))
        {
            yintercept = (yintercept & ~0xFFFF) + K - (south ? 0 : 65536);
            xintercept -= Mul32(64 - o, xstep) >> 6;
            tilehit = pwalltile;
            HitHorizWall();
            return true;
        }
        return false;
    }
    if (isP)
    {
        texdelta = -K;
        xintercept = xtile << 16;
        tilehit = pwalltile;
        HitVertWall();
        return true;
    }
    if ((!south || f + ystep <= K) && (south || f + ystep >= K))
    {
        if (south)
            yintercept = (yintercept & ~0xFFFF) - (64 - o) * 1024;
        else
            yintercept = (yintercept & ~0xFFFF) + (64 - o) * 1024;
        xintercept -= Mul32(o, xstep) >> 6;
        tilehit = pwalltile;
        HitHorizWall();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Crossings

// The ray meets the next horizontal grid line, entering cell (X, ytile).
// True when the column is done.
bool HorizCrossing()
{
    if (static_cast<uint32_t>(xintercept) > 0x3FFFFF || static_cast<uint16_t>(ytile) > 63)
    {
        // The map border: finished as a vertical wall of page 0.
        if (ytile < 0)
            yintercept = 0;
        else if (ytile > 63)
            yintercept = 0x400000;
        if (xintercept < 0)
            xintercept = 0;
        else if (xintercept > 0x3FFFFF)
            xintercept = 0x400000;
        xspot = 0xFFFF;
        tilehit = 0;
        HitVertWall();
        return true;
    }

    const int X = xintercept >> 16;
    tilehit = tilemap[X][ytile];
    if (tilehit == PWALL_MARK)
    {
        if (PwallHoriz(X))
            return true;
    }
    else if (tilehit != 0 && tilehit < 0x80)
    {
        yintercept = ytile << 16;
        HitHorizWall();
        return true;
    }
    else if (tilehit != 0)
    {
        // A door stands across the middle of its tile and is hit where the
        // crossing point lies beyond how far it has slid open.
        int32_t x2 = xintercept + (xstep >> 1);
        if ((x2 >> 16) == X && (x2 & 0xFFFF) >= doorposition[DoorNumber(tilehit)])
        {
            xintercept = x2;
            yintercept = (ytile << 16) + 0x8000;
            HitHorizDoor();
            return true;
        }
    }

    spotvis[X][ytile] = 1;
    ytile = static_cast<int16_t>(ytile + ytilestep);
    xintercept += xstep;
    yspot = static_cast<uint16_t>(((xintercept >> 16) << 6) + ytile);
    return false;
}

// The ray meets the next vertical grid line, entering cell (xtile, Y).
bool VertCrossing()
{
    if (static_cast<uint32_t>(yintercept) > 0x3FFFFF || static_cast<uint16_t>(xtile) > 63)
    {
        if (xtile < 0)
            xintercept = 0;
        else if (xtile > 63)
            xintercept = 0x400000;
        if (yintercept < 0)
            yintercept = 0;
        else if (yintercept > 0x3FFFFF)
            yintercept = 0x400000;
        yspot = 0xFFFF;
        tilehit = 0;
        HitHorizWall();
        return true;
    }

    const int Y = yintercept >> 16;
    tilehit = tilemap[xtile][Y];
    if (tilehit == PWALL_MARK)
    {
        if (PwallVert(Y))
            return true;
    }
    else if (tilehit != 0 && tilehit < 0x80)
    {
        xintercept = xtile << 16;
        HitVertWall();
        return true;
    }
    else if (tilehit != 0)
    {
        int32_t y2 = yintercept + (ystep >> 1);
        if ((y2 >> 16) == Y && (y2 & 0xFFFF) >= doorposition[DoorNumber(tilehit)])
        {
            yintercept = y2;
            xintercept = (xtile << 16) + 0x8000;
            HitVertDoor();
            return true;
        }
    }

    spotvis[xtile][Y] = 1;
    xtile = static_cast<int16_t>(xtile + xtilestep);
    yintercept += ystep;
    xspot = static_cast<uint16_t>((xtile << 6) + (yintercept >> 16));
    return false;
}

void CastColumn()
{
    int32_t angle = midangle + pixelangle[pixx];
    if (angle < 0)
        angle += FINEANGLES;
    if (angle >= FINEANGLES)
        angle -= FINEANGLES;

    int32_t xpartial, ypartial;
    if (angle < 900)
    {
        xtilestep = 1;
        ytilestep = -1;
        xstep = finetangent[899 - angle];
        ystep = -finetangent[angle];
        xpartial = xpartialup;
        ypartial = ypartialdown;
    }
    else if (angle < 1800)
    {
        xtilestep = -1;
        ytilestep = -1;
        xstep = -finetangent[angle - 900];
        ystep = -finetangent[1799 - angle];
        xpartial = xpartialdown;
        ypartial = ypartialdown;
    }
    else if (angle < 2700)
    {
        xtilestep = -1;
        ytilestep = 1;
        xstep = -finetangent[2699 - angle];
        ystep = finetangent[angle - 1800];
        xpartial = xpartialdown;
        ypartial = ypartialup;
    }
    else
    {
        xtilestep = 1;
        ytilestep = 1;
        xstep = finetangent[angle - 2700];
        ystep = finetangent[3599 - angle];
        xpartial = xpartialup;
        ypartial = ypartialup;
    }

    yintercept = FixedMul(ystep, xpartial) + viewy;
    xtile = static_cast<int16_t>(focaltx + xtilestep);
    xspot = static_cast<uint16_t>((xtile << 6) + (yintercept >> 16));
    xintercept = FixedMul(xstep, ypartial) + viewx;
    ytile = static_cast<int16_t>(focalty + ytilestep);
    yspot = static_cast<uint16_t>(((xintercept >> 16) << 6) + ytile);
    texdelta = 0;

    if (InMap(focaltx, focalty) && tilemap[focaltx][focalty] == PWALL_MARK && BackTileHit())
        return;

    for (;;)
    {
        bool horizfirst =
            ytilestep == -1 ? (yintercept >> 16) <= ytile : (yintercept >> 16) >= ytile;
        if (horizfirst)
        {
            for (;;)
            {
                if (HorizCrossing())
                    return;
                bool vertfirst =
                    xtilestep == -1 ? (xintercept >> 16) <= xtile : (xintercept >> 16) >= xtile;
                if (vertfirst)
                    break;
            }
        }
        if (VertCrossing())
            return;
    }
}

// ---------------------------------------------------------------------------
// Drawing the posts

// The flat ceiling (above the middle row) and floor colour of each view row:
// colour 0 carried toward the fog with distance from the middle.
void CalcFlatRows()
{
    const int half = viewheight / 2;
    int map = gamestate.episode * 10 + mapon;
    uint8_t ceiling = map >= 0 && map < NUMCEILINGS ? vgaCeiling[map] : 0;
    for (int y = 0; y < half; y++)
        flatrow[y] = shadetable[GetShade((half - y) * 8)][ceiling];
    for (int y = half; y < viewheight; y++)
        flatrow[y] = shadetable[GetShade((y - half) * 8)][0];
}

inline void Store8(uint8_t* p, uint64_t c8)
{
    std::memcpy(p, &c8, 8);
}

// Rows [r0, r1) of column x's post, with the flat colour above and below
// it (WITHFLATS) or leaving the rows outside the post as dest holds them,
// into dest (one byte per row, BAND bytes a column). The post covers rows
// half - yd .. half + yd - 1; row r shows texel 127 - q with q =
// floor(64 (half + yd - 1 - r) / yd), which is where the bottom-up
// stepping by 64 per row arrives; q stays for (rem >> 6) + 1 rows, rem
// being what the division leaves.
//
// With the flats, stores may run up to BAND bytes past the end of what
// they mean to write: whatever they spill over is written again after them
// (the post after the ceiling, the floor after the post, the next column
// after this one).
template <bool WITHFLATS>
inline void ColumnBand(int x, int r0, int r1, uint8_t* dest, columnstate_t& st)
{
    const int half = viewheight / 2;
    const int32_t yd = wallheight[x] >> 3;
    int top = r1, bottom = r1; // post rows [top, bottom) inside the band
    if (yd > 0)
    {
        top = half - yd;
        bottom = half + yd;
        if (top < r0)
            top = r0;
        if (bottom > r1)
            bottom = r1;
        if (top > bottom)
            top = bottom = r1;
    }
    if (WITHFLATS && top > r0)
        std::memcpy(dest, flatrow + r0, size_t{BAND});
    if (top >= bottom)
    {
        if (WITHFLATS && top == r0)
            std::memcpy(dest, flatrow + r0, size_t{BAND});
        return;
    }

    const uint8_t* src = postcolumn[x];
    const uint8_t* shade = postshade[x];
    int32_t q, rem;
    if (st.row == top)
    {
        q = st.q;
        rem = st.rem;
    }
    else
    {
        int32_t k = half + yd - 1 - top;
        q = (64 * k) / yd;
        rem = 64 * k - q * yd;
    }
    uint8_t* p = dest + (top - r0);
    int rows = bottom - top;
    while (rows > 0)
    {
        int run = (rem >> 6) + 1;
        if (run > rows)
            run = rows;
        const uint8_t color = shade[src[127 - q]];
        if (WITHFLATS)
        {
            const uint64_t c8 = 0x0101010101010101ull * color;
            for (int i = 0; i < run; i += 8)
                Store8(p + i, c8);
        }
        else
        {
            for (int i = 0; i < run; i++)
                p[i] = color;
        }
        p += run;
        rows -= run;
        rem -= 64 * run;
        while (rem < 0)
        {
            rem += yd;
            q--;
        }
    }
    st.row = bottom;
    st.q = q;
    st.rem = rem;
    if (WITHFLATS && bottom < r1)
        std::memcpy(dest + (bottom - r0), flatrow + bottom, size_t{BAND});
}

#if defined(__SSE2__)
// Sixteen columns of sixteen bytes (src, column c at src + c * spitch) into
// sixteen rows of sixteen bytes (row r at dst + r * dpitch).
inline void Transpose16(const uint8_t* src, size_t spitch, uint8_t* dst, size_t dpitch)
{
#define BM_LOAD(i)                                                                                 \
    __m128i r##i = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + (i)*spitch))
    BM_LOAD(0);
    BM_LOAD(1);
    BM_LOAD(2);
    BM_LOAD(3);
    BM_LOAD(4);
    BM_LOAD(5);
    BM_LOAD(6);
    BM_LOAD(7);
    BM_LOAD(8);
    BM_LOAD(9);
    BM_LOAD(10);
    BM_LOAD(11);
    BM_LOAD(12);
    BM_LOAD(13);
    BM_LOAD(14);
    BM_LOAD(15);
#undef BM_LOAD
    __m128i a0 = _mm_unpacklo_epi8(r0, r1), a1 = _mm_unpackhi_epi8(r0, r1);
    __m128i a2 = _mm_unpacklo_epi8(r2, r3), a3 = _mm_unpackhi_epi8(r2, r3);
    __m128i a4 = _mm_unpacklo_epi8(r4, r5), a5 = _mm_unpackhi_epi8(r4, r5);
    __m128i a6 = _mm_unpacklo_epi8(r6, r7), a7 = _mm_unpackhi_epi8(r6, r7);
    __m128i a8 = _mm_unpacklo_epi8(r8, r9), a9 = _mm_unpackhi_epi8(r8, r9);
    __m128i a10 = _mm_unpacklo_epi8(r10, r11), a11 = _mm_unpackhi_epi8(r10, r11);
    __m128i a12 = _mm_unpacklo_epi8(r12, r13), a13 = _mm_unpackhi_epi8(r12, r13);
    __m128i a14 = _mm_unpacklo_epi8(r14, r15), a15 = _mm_unpackhi_epi8(r14, r15);
    __m128i b0 = _mm_unpacklo_epi16(a0, a2), b1 = _mm_unpackhi_epi16(a0, a2);
    __m128i b2 = _mm_unpacklo_epi16(a1, a3), b3 = _mm_unpackhi_epi16(a1, a3);
    __m128i b4 = _mm_unpacklo_epi16(a4, a6), b5 = _mm_unpackhi_epi16(a4, a6);
    __m128i b6 = _mm_unpacklo_epi16(a5, a7), b7 = _mm_unpackhi_epi16(a5, a7);
    __m128i b8 = _mm_unpacklo_epi16(a8, a10), b9 = _mm_unpackhi_epi16(a8, a10);
    __m128i b10 = _mm_unpacklo_epi16(a9, a11), b11 = _mm_unpackhi_epi16(a9, a11);
    __m128i b12 = _mm_unpacklo_epi16(a12, a14), b13 = _mm_unpackhi_epi16(a12, a14);
    __m128i b14 = _mm_unpacklo_epi16(a13, a15), b15 = _mm_unpackhi_epi16(a13, a15);
    __m128i c0 = _mm_unpacklo_epi32(b0, b4), c1 = _mm_unpackhi_epi32(b0, b4);
    __m128i c2 = _mm_unpacklo_epi32(b1, b5), c3 = _mm_unpackhi_epi32(b1, b5);
    __m128i c4 = _mm_unpacklo_epi32(b2, b6), c5 = _mm_unpackhi_epi32(b2, b6);
    __m128i c6 = _mm_unpacklo_epi32(b3, b7), c7 = _mm_unpackhi_epi32(b3, b7);
    __m128i c8 = _mm_unpacklo_epi32(b8, b12), c9 = _mm_unpackhi_epi32(b8, b12);
    __m128i c10 = _mm_unpacklo_epi32(b9, b13), c11 = _mm_unpackhi_epi32(b9, b13);
    __m128i c12 = _mm_unpacklo_epi32(b10, b14), c13 = _mm_unpackhi_epi32(b10, b14);
    __m128i c14 = _mm_unpacklo_epi32(b11, b15), c15 = _mm_unpackhi_epi32(b11, b15);
#define BM_STORE(i, v) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + (i)*dpitch), v)
    BM_STORE(0, _mm_unpacklo_epi64(c0, c8));
    BM_STORE(1, _mm_unpackhi_epi64(c0, c8));
    BM_STORE(2, _mm_unpacklo_epi64(c1, c9));
    BM_STORE(3, _mm_unpackhi_epi64(c1, c9));
    BM_STORE(4, _mm_unpacklo_epi64(c2, c10));
    BM_STORE(5, _mm_unpackhi_epi64(c2, c10));
    BM_STORE(6, _mm_unpacklo_epi64(c3, c11));
    BM_STORE(7, _mm_unpackhi_epi64(c3, c11));
    BM_STORE(8, _mm_unpacklo_epi64(c4, c12));
    BM_STORE(9, _mm_unpackhi_epi64(c4, c12));
    BM_STORE(10, _mm_unpacklo_epi64(c5, c13));
    BM_STORE(11, _mm_unpackhi_epi64(c5, c13));
    BM_STORE(12, _mm_unpacklo_epi64(c6, c14));
    BM_STORE(13, _mm_unpackhi_epi64(c6, c14));
    BM_STORE(14, _mm_unpacklo_epi64(c7, c15));
    BM_STORE(15, _mm_unpackhi_epi64(c7, c15));
#undef BM_STORE
}
#else
inline void Transpose16(const uint8_t* src, size_t spitch, uint8_t* dst, size_t dpitch)
{
    for (int r = 0; r < 16; r++)
        for (int c = 0; c < 16; c++)
            dst[r * dpitch + c] = src[c * spitch + r];
}
#endif

bool drawflats; // the post pass also lays the flat ceiling and floor

// One part of the post pass: the strips of STRIP columns this part owns,
// every band of rows from the top down. Strips are dealt out in turn, so
// every part gets a share of the middle of the view, where the posts are.
void PostPart(int part, int parts)
{
    uint8_t* scratch = bandscratch[part];
    columnstate_t* states = bandstates[part];
    const size_t pitch = vbufPitch;
    const int width = viewwidth;
    const int half = viewheight / 2;
    for (int x = 0; x < width; x++)
        states[x].row = -1;
    for (int x0 = part * STRIP; x0 < width; x0 += parts * STRIP)
    {
        const int x1 = x0 + STRIP < width ? x0 + STRIP : width;
        int32_t high = INT32_MIN;
        for (int x = x0; x < x1; x++)
            high = wallheight[x] > high ? wallheight[x] : high;
        striphigh[x0 / STRIP] = high >> 3;
    }

    for (int b0 = 0; b0 < viewheight; b0 += BAND)
    {
        const int b1 = b0 + BAND < viewheight ? b0 + BAND : viewheight;
        // Posts cover rows half - yd .. half + yd - 1: none reaches a band
        // above the middle while yd <= half - b1, or one below it while
        // yd <= b0 - half.
        const int32_t postsbelow = b1 <= flatsleftabove ? half - b1 : INT32_MIN;
        const int32_t postsabove = b0 >= flatsleftfrom && b1 <= flatsleftto ? b0 - half : INT32_MIN;
        for (int x0 = part * STRIP; x0 < width; x0 += parts * STRIP)
        {
            const int x1 = x0 + STRIP < width ? x0 + STRIP : width;
            const int32_t high = striphigh[x0 / STRIP];
            if (high <= postsbelow || high <= postsabove)
                continue; // only flats, which the floor pass lays
            if (drawflats)
            {
                for (int x = x0; x < x1; x++)
                    ColumnBand<true>(x, b0, b1, scratch + static_cast<size_t>(x - x0) * BAND,
                                     states[x]);
            }
            else
            {
                // Without the flats, rows outside the posts keep what the
                // view holds: fetch them first.
                for (int x = x0; x < x1; x++)
                {
                    uint8_t* col = scratch + static_cast<size_t>(x - x0) * BAND;
                    for (int r = b0; r < b1; r++)
                        col[r - b0] = vbuf[r * pitch + static_cast<size_t>(x)];
                    ColumnBand<false>(x, b0, b1, col, states[x]);
                }
            }

            int r = b0;
            for (; r + 16 <= b1; r += 16)
            {
                uint8_t* dst = vbuf + static_cast<size_t>(r) * pitch;
                const uint8_t* src = scratch + (r - b0);
                for (int x = x0; x < x1; x += 16)
                    Transpose16(src + static_cast<size_t>(x - x0) * BAND, BAND, dst + x, pitch);
            }
            for (; r < b1; r++)
            {
                uint8_t* dst = vbuf + static_cast<size_t>(r) * pitch;
                const uint8_t* src = scratch + (r - b0);
                for (int x = x0; x < x1; x++)
                    dst[x] = src[static_cast<size_t>(x - x0) * BAND];
            }
        }
    }
}

void CastAll()
{
    xpartialdown = viewx & 0xFFFF;
    xpartialup = 0x10000 - xpartialdown;
    ypartialdown = viewy & 0xFFFF;
    ypartialup = 0x10000 - ypartialdown;
    // The smallest wall height of the frame. The search starts above every
    // height: starting at viewheight, a count of pixels rather than a
    // height, a frame whose walls were all taller than that would report
    // viewheight and send the floor pass through rows every wall covers
    // (the picture is the same either way).
    min_wallheight = INT32_MAX;
    lastside = -1;
    // The door test of the first column looks at lasttilehit without
    // lastside; last frame's value there could continue a post the frame
    // no longer has. A frame starts with no face.
    lasttilehit = -1;
    AsmRefresh();
    ScalePost();
}

} // namespace

void DrawL_ReserveColumns(unsigned columns)
{
    if (columns > reservedcolumns)
    {
        std::free(postcolumn);
        std::free(postshade);
        postcolumn = static_cast<const uint8_t**>(std::calloc(columns, sizeof(*postcolumn)));
        CHECKMALLOCRESULT(postcolumn);
        postshade = static_cast<const uint8_t**>(std::calloc(columns, sizeof(*postshade)));
        CHECKMALLOCRESULT(postshade);
        std::free(spritecolumns);
        spritecolumns = static_cast<spritecolumn_t*>(std::calloc(columns, sizeof(*spritecolumns)));
        CHECKMALLOCRESULT(spritecolumns);
        std::free(striphigh);
        striphigh = static_cast<int32_t*>(std::calloc(columns / STRIP + 1, sizeof(*striphigh)));
        CHECKMALLOCRESULT(striphigh);
        for (int i = 0; i < DRAW_MAXPARTS; i++)
        {
            std::free(bandstates[i]);
            bandstates[i] =
                static_cast<columnstate_t*>(std::malloc(columns * sizeof(columnstate_t)));
            CHECKMALLOCRESULT(bandstates[i]);
        }
        reservedcolumns = columns;
    }
    if (screenHeight > reservedrows)
    {
        std::free(flatrow);
        // Band copies read up to a band past the last row.
        flatrow = static_cast<uint8_t*>(std::calloc(screenHeight + BAND, 1));
        CHECKMALLOCRESULT(flatrow);
        reservedrows = screenHeight;
    }
}

// ---------------------------------------------------------------------------
// The caster's operations

void AsmRefresh()
{
    for (pixx = 0; pixx < viewwidth; pixx++)
        CastColumn();
}

int32_t CalcHeight()
{
    int32_t z = FixedMul(xintercept - viewx, viewcos) - FixedMul(yintercept - viewy, viewsin);
    int32_t divisor = z > 22527 ? z >> 8 : MINDIST >> 8;
    int32_t height = heightnumerator / divisor;
    if (height < min_wallheight)
        min_wallheight = height;
    return height;
}

void ScalePost()
{
    if (postx < 0 || postx >= viewwidth || !postsource)
        return;
    postcolumn[postx] = postsource;
    postshade[postx] = shadetable[GetShade(wallheight[postx])];
}

bool CheckVertTile(int x, int y)
{
    if (y < 0 || y >= MAP_TILES)
        return false;
    return (x > 0 && DoorWithVertical(x - 1, y, false)) ||
           (x + 1 <= 63 && DoorWithVertical(x + 1, y, false));
}

bool CheckHorizTile(int x, int y)
{
    if (x < 0 || x >= MAP_TILES)
        return false;
    return (y > 0 && DoorWithVertical(x, y - 1, true)) ||
           (y + 1 <= 63 && DoorWithVertical(x, y + 1, true));
}

void HitVertWall()
{
    ytile = static_cast<int16_t>(yintercept >> 16);
    int32_t texture = ((yintercept + texdelta) >> 2) & TEXTUREMASK;
    if (xtilestep == -1)
    {
        if (!KeepsTexture(xtile, ytile))
            texture = TEXTUREMASK - texture;
        xintercept += 65536;
    }

    if (lastside == 1 && lastintercept == xtile && lasttilehit == tilehit &&
        !CheckVertTile(xtile, ytile))
    {
        ContinuePost(texture);
        return;
    }

    StartPost(1, xtile, texture);
    int page = vertwall[WallCode(tilehit)];
    if (CheckVertTile(xtile, ytile) && IsDoorCell(xtile - xtilestep, ytile))
    {
        page = PMSpriteStart + DOORFRAME_VERT;
        lasttilehit = 0; // the next column starts a new face
    }
    postsource = WallPage(page) + texture;
}

void HitHorizWall()
{
    xtile = static_cast<int16_t>(xintercept >> 16);
    int32_t texture = ((xintercept + texdelta) >> 2) & TEXTUREMASK;
    if (ytilestep == -1)
        yintercept += 65536;
    else if (!KeepsTexture(xtile, ytile))
        texture = TEXTUREMASK - texture;

    if (lastside == 0 && lastintercept == ytile && lasttilehit == tilehit &&
        !CheckHorizTile(xtile, ytile))
    {
        ContinuePost(texture);
        return;
    }

    StartPost(0, ytile, texture);
    int page = horizwall[WallCode(tilehit)];
    if (CheckHorizTile(xtile, ytile) && IsDoorCell(xtile, ytile - ytilestep))
    {
        page = PMSpriteStart + DOORFRAME_HORIZ;
        lasttilehit = 0;
    }
    postsource = WallPage(page) + texture;
}

namespace
{

// The texture of a door slides with the door; its page follows the lock
// and which way the door lies.
void HitDoor(int32_t along, bool northsouth)
{
    const doorrecord& door = doorobjlist[DoorNumber(tilehit)];
    int32_t texture = ((along - doorposition[DoorNumber(tilehit)]) >> 2) & TEXTUREMASK;
    if (tilehit == lasttilehit)
    {
        ContinuePost(texture);
        return;
    }
    StartPost(2, lastintercept, texture);
    postsource = WallPage(PMSpriteStart + DoorPage(door.lock, northsouth)) + texture;
}

} // namespace

void HitHorizDoor()
{
    HitDoor(xintercept, false);
}

void HitVertDoor()
{
    HitDoor(yintercept, true);
}

// ---------------------------------------------------------------------------

void VGAClearScreen()
{
    CalcFlatRows();
    for (int y = 0; y < viewheight; y++)
        std::memset(vbuf + static_cast<size_t>(y) * vbufPitch, flatrow[y],
                    static_cast<size_t>(viewwidth));
}

void WallRefresh()
{
    CastAll();
    drawflats = false;
    flatsleftabove = flatsleftfrom = flatsleftto = 0;
    DrawL_RunParallel(PostPart);
}

void DrawL_ClearAndWallRefresh()
{
    CastAll();
    CalcFlatRows();
    drawflats = true;
    // The floor pass that follows walks distance rows first .. half - 1:
    // ceiling rows 0 .. half - first - 1 and floor rows half + first ..
    // 2 half - 1. It lays the flats there itself; this pass keeps those of
    // the rows between (and of the last row of an odd view).
    const int half = viewheight / 2;
    const int32_t first = FloorFirstRow(min_wallheight);
    flatsleftabove = flatsleftfrom = flatsleftto = 0;
    if (first <= half)
    {
        flatsleftabove = half - first;
        flatsleftfrom = half + first;
        flatsleftto = 2 * half;
        floorflats = flatrow;
    }
    DrawL_RunParallel(PostPart);
}

void DrawL_ResetWalls()
{
    // The column records and scratch go; the next view size reserves them
    // again.
    std::free(postcolumn);
    std::free(postshade);
    std::free(spritecolumns);
    std::free(striphigh);
    std::free(flatrow);
    postcolumn = postshade = nullptr;
    spritecolumns = nullptr;
    striphigh = nullptr;
    flatrow = nullptr;
    for (columnstate_t*& states : bandstates)
    {
        std::free(states);
        states = nullptr;
    }
    reservedcolumns = reservedrows = 0;
    std::memset(bandscratch, 0, sizeof(bandscratch));
    flatsleftabove = flatsleftfrom = flatsleftto = 0;
    drawflats = false;

    vbuf = nullptr;
    vbufPitch = 0;
    min_wallheight = 0;
    pixx = 0;
    xtilestep = ytilestep = 0;
    xstep = ystep = 0;
    xtile = ytile = 0;
    xintercept = yintercept = 0;
    xspot = yspot = 0;
    tilehit = 0;
    texdelta = 0;
    xpartialup = xpartialdown = ypartialup = ypartialdown = 0;
    postsource = nullptr;
    postx = postwidth = 0;
    lastside = lastintercept = lasttilehit = lasttexture = 0;
}
