// Directional 3D sprites: statics with a directional flag are flat pictures
// standing along a grid line. Both ends of the plane are projected, the
// sprite's columns are spread between them in perspective and each screen
// column is drawn at the height of its own depth, hidden behind nearer
// walls. Reads the view and the sprite pages; writes only the view.
#include "dir3dspr/dir3dspr.h"

#include <climits>

#include "draw/draw.h"
#include "draw/draw_local.h"
#include "draw/view.h"
#include "main/bytes.h"
#include "main/quit.h"
#include "shade/shade.h"
#include "vl/vl.h"

namespace
{

constexpr int32_t NEAREST3D = 1792;     // nearer ends are drawn as if at this depth
constexpr int32_t PLANEOVERHANG = 1024; // the plane reaches this far past its tile at each end

// Columns of the view are computed in 64 bits: a 32-bit product would wrap
// at wide views for planes a dozen tiles off to the side.
int ProjectColumn(int32_t side, int32_t depth)
{
    int64_t x = centerx + static_cast<int64_t>(side) * scale / depth;
    if (x > INT_MAX / 2)
        return INT_MAX / 2;
    if (x < INT_MIN / 2)
        return INT_MIN / 2;
    return static_cast<int>(x);
}

} // namespace

void Scale3DShape(uint8_t* buf, unsigned pitch, const statstruct* st)
{
    int32_t offset;
    switch (st->flags & OBF_DIRBACK)
    {
        case OBF_DIRFWD:
            offset = 0xFFF0; // just inside the tile's far edge
            break;
        case OBF_DIRBACK:
            offset = 0x0010; // just inside its near edge
            break;
        case OBF_DIRMID:
            offset = 0x8000; // across the middle
            break;
        default:
            Quit("Unknown directional 3d sprite position (shapenum = %i)", st->shape);
    }

    int32_t nx1, nx2, ny1, ny2;
    if (!(st->flags & OBF_DIRVERT))
    {
        // Along east-west.
        int32_t gx1 = st->tilex * TILEGLOBAL - viewx - PLANEOVERHANG;
        int32_t gx2 = st->tilex * TILEGLOBAL - viewx + TILEGLOBAL + PLANEOVERHANG;
        int32_t gy = st->tiley * TILEGLOBAL + offset - viewy;
        nx1 = FixedMul(gx1, viewcos) - FixedMul(gy, viewsin);
        nx2 = FixedMul(gx2, viewcos) - FixedMul(gy, viewsin);
        ny1 = FixedMul(gx1, viewsin) + FixedMul(gy, viewcos);
        ny2 = FixedMul(gx2, viewsin) + FixedMul(gy, viewcos);
    }
    else
    {
        // Along north-south.
        int32_t gx = st->tilex * TILEGLOBAL + offset - viewx;
        int32_t gy1 = st->tiley * TILEGLOBAL - viewy - PLANEOVERHANG;
        int32_t gy2 = st->tiley * TILEGLOBAL - viewy + TILEGLOBAL + PLANEOVERHANG;
        nx1 = FixedMul(gx, viewcos) - FixedMul(gy1, viewsin);
        nx2 = FixedMul(gx, viewcos) - FixedMul(gy2, viewsin);
        ny1 = FixedMul(gx, viewsin) + FixedMul(gy1, viewcos);
        ny2 = FixedMul(gx, viewsin) + FixedMul(gy2, viewcos);
    }

    // The plane is not clipped at the view plane: with an end behind the
    // viewer nothing is drawn.
    if (nx1 < 0 || nx2 < 0)
        return;
    if (nx1 <= NEAREST3D)
        nx1 = NEAREST3D;
    if (nx2 <= NEAREST3D)
        nx2 = NEAREST3D;

    int x1 = ProjectColumn(ny1, nx1);
    int x2 = ProjectColumn(ny2, nx2);
    // Always drawn from the end further left, so the picture is never
    // mirrored whichever side it is seen from.
    if (x2 < x1)
        Scale3DShaper(x2, x1, st->shape, st->flags, ny2, ny1, nx2, nx1, buf, pitch);
    else
        Scale3DShaper(x1, x2, st->shape, st->flags, ny1, ny2, nx1, nx2, buf, pitch);
}

void Scale3DShaper(int, int x2, int shapenum, uint32_t flags, int32_t ny1, int32_t ny2, int32_t nx1,
                   int32_t nx2, uint8_t* buf, unsigned pitch)
{
    const uint8_t* page = DrawL_SpritePage(shapenum);
    const int leftcol = ReadLE16(page);
    const int rightcol = ReadLE16(page + 2);

    int32_t dxx = (ny2 - ny1) * 256;
    int32_t dzz = (nx2 - nx1) * 256;
    int n = rightcol - leftcol + 1;
    if (n <= 0)
        return;

    // Sprite column c sits at the fraction c/128 along the plane from the
    // first end.
    ny1 += dxx >> 9;
    nx1 += dzz >> 9;
    int32_t dxa = -(dxx >> 1);
    int32_t dza = -(dzz >> 1);
    dxx >>= 7;
    dzz >>= 7;
    dxa += leftcol * dxx;
    dza += leftcol * dzz;

    int32_t depth = nx1 + (dza >> 8);
    if ((depth >> 8) <= 0)
        return;
    int xpos[129];
    xpos[0] = ProjectColumn(ny1 + (dxa >> 8), depth);
    const int32_t height1 = heightnumerator / (depth >> 8);
    // Heights step in 1/4096 of wallheight units; 64 bits keep the sum
    // whole at any view width.
    int64_t h = static_cast<int64_t>(height1) * 4096 + 2048;

    int i;
    for (i = 1; i <= n; i++)
    {
        dxa += dxx;
        dza += dzz;
        depth = nx1 + (dza >> 8);
        if ((depth >> 8) <= 0)
            return;
        xpos[i] = ProjectColumn(ny1 + (dxa >> 8), depth);
        if (xpos[i - 1] > viewwidth)
            break;
    }
    n = i - 1;

    int dx = xpos[n] - xpos[0];
    if (!dx)
        return;
    const int32_t height2 = heightnumerator / ((nx1 + (dza >> 8)) >> 8);
    const int64_t dh = (static_cast<int64_t>(height2 - height1) * 4096) / dx;

    // The columns are worked out here, in order, and drawn together.
    int count = 0;
    int right = x2 < viewwidth ? x2 : viewwidth;
    for (i = 0; i < n; i++)
    {
        int x = xpos[i];
        int end = xpos[i + 1] < right ? xpos[i + 1] : right;
        if (x < 0 && x < end)
        {
            // Columns left of the view only advance the height.
            int stop = end < 0 ? end : 0;
            h += dh * (stop - x);
            x = stop;
        }
        for (; x < end; x++)
        {
            h += dh;
            int32_t s = static_cast<int32_t>(h >> 15);
            // Strictly taller than the wall there.
            if (wallheight[x] < (h >> 12) && s != 0)
            {
                // Rounding can make a column come round twice; the list
                // holds a view's width and is drawn whenever it is full.
                if (count == viewwidth)
                {
                    DrawL_SpriteColumns(page, spritecolumns, count, buf, pitch);
                    count = 0;
                }
                spritecolumn_t& c = spritecolumns[count++];
                c.x = x;
                c.column = i;
                c.s = s;
                c.shade = shadetable[(flags & OBF_FULLBRIGHT) ? 0 : GetShade(s << 3)];
            }
        }
    }
    DrawL_SpriteColumns(page, spritecolumns, count, buf, pitch);
}

void Dir3D_ResetState()
{
    // Nothing: every directional sprite is drawn from the frame's own
    // values, and the column records it shares belong to the wall caster.
}
