// Sprites and the player's weapon: every static and actor that may be seen
// this frame is projected, sorted far to near and drawn as a scaled sprite
// hidden column by column behind nearer walls; then the weapon in hand, the
// demo marker and the compass go over the view. Two things happen to the
// game here: an actor the player sees becomes active for good, and a bonus
// the player stands on is handed to GetBonus. Nothing else in the game is
// changed by this pass.
//
// The collection and the sort run on the calling thread; the sprites are
// then drawn in the sorted order by the drawing threads, each over its own
// rows. A sprite column is the same texel rows for every screen column it
// covers, so its pixels are written a screen row at a time.
#include "draw/draw.h"

#include <climits>
#include <cstring>

#include "agent/pickups.h"
#include "dir3dspr/dir3dspr.h"
#include "draw/draw_local.h"
#include "draw/view.h"
#include "game/demo.h"
#include "main/bytes.h"
#include "main/codes_sprites.h"
#include "main/quit.h"
#include "pm/pm.h"
#include "shade/shade.h"
#include "vl/vl.h"

visobj_t vislist[MAXVISABLE];
visobj_t* visptr;
visobj_t* visstep;
visobj_t* farthest;

const int16_t weaponscale[NUMWEAPONS] = {SPR_HAND_KNIFE,   SPR_HAND_OMEGA,   SPR_HAND_DUALOMEGA,
                                         SPR_HAND_PW87,    SPR_HAND_CRYOBOW, SPR_HAND_AK47,
                                         SPR_HAND_NAILGUN, SPR_HAND_NUKEGUN};
bool compass;
int32_t frameon;

namespace
{

constexpr int SPRITEBAND = 64; // rows drawn together, so a tall sprite stays in a few pages
constexpr int SORTED_DONE = 32000;

// Compass sprite for a heading in degrees (90 = north).
int CompassSprite(int angle)
{
    angle %= ANGLES;
    if (angle < 0)
        angle += ANGLES;
    if (angle >= 70 && angle <= 109)
        return SPR_COMPASS_N;
    if (angle >= 20 && angle <= 69)
        return SPR_COMPASS_NE;
    if (angle >= 340 || angle <= 19)
        return SPR_COMPASS_E;
    if (angle >= 290)
        return SPR_COMPASS_SE;
    if (angle >= 250)
        return SPR_COMPASS_S;
    if (angle >= 200)
        return SPR_COMPASS_SW;
    if (angle >= 160)
        return SPR_COMPASS_W;
    return SPR_COMPASS_NW;
}

// Clamps a screen column into the 16 bits it is stored in, so that a
// sprite far off to the side stays off the screen instead of wrapping
// onto it.
int16_t ScreenColumn(int64_t x)
{
    if (x > INT16_MAX)
        return INT16_MAX;
    if (x < INT16_MIN)
        return INT16_MIN;
    return static_cast<int16_t>(x);
}

// The sprites of the pass, in drawing order.
spritedraw_t spritequeue[MAXVISABLE + 8];
int queued;

inline void FillRow(uint8_t* p, uint8_t color, int len)
{
    if (len == 1)
    {
        *p = color;
        return;
    }
    uint64_t c8 = 0x0101010101010101ull * color;
    while (len >= 8)
    {
        std::memcpy(p, &c8, 8);
        p += 8;
        len -= 8;
    }
    while (len-- > 0)
        *p++ = color;
}

// Draws the runs of sprite column ci (from the left column) over screen
// columns [xa, xb) of buf, rows [w0, w1) of the view only.
void ColumnRuns(const uint8_t* page, int ci, int xa, int xb, int32_t s, int32_t upper,
                const uint8_t* shade, int w0, int w1, uint8_t* buf, size_t pitch)
{
    const int width = xb - xa;
    unsigned pos = ReadLE16(page + 4 + 2 * ci);
    for (;;)
    {
        unsigned end2 = ReadLE16(page + pos);
        if (!end2)
            break;
        const unsigned startoff = ReadLE16(page + pos + 2);
        const int startrow = ReadLE16(page + pos + 4) >> 1;
        const int endrow = static_cast<int>(end2 >> 1);
        pos += 6;

        // Rows above the window are skipped by arithmetic: only ycnt = j * s
        // carries from row to row.
        int j = startrow;
        int64_t skip = static_cast<int64_t>(w0 - upper) * 64 / s - 1;
        if (skip > j)
            j = static_cast<int>(skip);
        int32_t ycnt = j * s;
        int32_t screend = (ycnt >> 6) + upper;
        for (; j < endrow; j++)
        {
            int32_t screstart = screend;
            ycnt += s;
            screend = (ycnt >> 6) + upper;
            if (screend <= w0)
                continue;
            if (screstart >= w1)
                break;
            if (screstart == screend)
                continue;
            uint8_t texel = page[startoff + static_cast<unsigned>(j)];
            uint8_t color = shade ? shade[texel] : texel;
            int ys = screstart > w0 ? screstart : w0;
            int ye = screend < w1 ? screend : w1;
            uint8_t* p = buf + static_cast<size_t>(ys) * pitch + static_cast<size_t>(xa);
            for (int y = ys; y < ye; y++, p += pitch)
                FillRow(p, color, width);
            if (screend >= w1)
                break;
        }
    }
}

// One sprite, over the bands of rows that this part draws: the bands of
// SPRITEBAND rows are dealt out to the parts in turn.
void SpriteRows(const spritedraw_t& sd, int part, int parts)
{
    const int32_t s = sd.s;
    if (s <= 0)
        return;
    const uint8_t* page = sd.page;
    const int left = ReadLE16(page);
    const int right = ReadLE16(page + 2);
    const int32_t actx = sd.xcenter - s;
    const int32_t upper = viewheight / 2 - s;

    const int64_t top = upper, bottom = static_cast<int64_t>(upper) + 2 * static_cast<int64_t>(s);
    const int wr0 = top > 0 ? static_cast<int>(top) : 0;
    const int wr1 = bottom < viewheight ? static_cast<int>(bottom) : viewheight;

    for (int band = wr0 / SPRITEBAND; band * SPRITEBAND < wr1; band++)
    {
        if (band % parts != part)
            continue;
        int b0 = band * SPRITEBAND > wr0 ? band * SPRITEBAND : wr0;
        int b1 = (band + 1) * SPRITEBAND < wr1 ? (band + 1) * SPRITEBAND : wr1;
        int32_t lpix = ((left * s) >> 6) + actx;
        for (int c = left; c <= right; c++)
        {
            int32_t rpix = (((c + 1) * s) >> 6) + actx;
            if (lpix >= viewwidth)
                break;
            bool last = false;
            if (lpix != rpix && rpix > 0)
            {
                int a = lpix < 0 ? 0 : lpix;
                int e = rpix;
                if (e > viewwidth)
                {
                    e = viewwidth;
                    last = true;
                }
                if (!sd.walltest)
                {
                    ColumnRuns(page, c - left, a, e, s, upper, sd.shade, b0, b1, vbuf, vbufPitch);
                }
                else
                {
                    // Only where the sprite is not behind the wall.
                    int x = a;
                    while (x < e)
                    {
                        while (x < e && wallheight[x] > sd.height)
                            x++;
                        int start = x;
                        while (x < e && wallheight[x] <= sd.height)
                            x++;
                        if (start < x)
                            ColumnRuns(page, c - left, start, x, s, upper, sd.shade, b0, b1, vbuf,
                                       vbufPitch);
                    }
                }
                if (last)
                    break;
            }
            lpix = rpix;
        }
    }
}

void SpritePart(int part, int parts)
{
    for (int i = 0; i < queued; i++)
        SpriteRows(spritequeue[i], part, parts);
}

[[noreturn]] void BadSprite(int shapenum, const char* problem)
{
    Quit("Sprite %i is malformed: %s", shapenum, problem);
}

spritedraw_t PrepareShape(int xcenter, int shapenum, int32_t height, uint32_t flags)
{
    spritedraw_t sd;
    sd.page = DrawL_SpritePage(shapenum);
    sd.shade = shadetable[(flags & OBF_FULLBRIGHT) ? 0 : GetShade(height)];
    sd.xcenter = xcenter;
    sd.height = height;
    sd.s = height >> 3;
    sd.walltest = true;
    return sd;
}

spritedraw_t PrepareSimpleShape(int xcenter, int shapenum, int32_t height)
{
    spritedraw_t sd;
    sd.page = DrawL_SpritePage(shapenum);
    sd.shade = nullptr;
    sd.xcenter = xcenter;
    sd.height = height;
    sd.s = height >> 1;
    sd.walltest = false;
    return sd;
}

} // namespace

// ---------------------------------------------------------------------------
// Sprite pages

const uint8_t* DrawL_SpritePage(int shapenum)
{
    const int page = PMSpriteStart + shapenum;
    const uint8_t* data = PM_GetPage(page);
    if (const char* problem = PM_SpriteProblem(data, PM_GetPageSize(page)))
        BadSprite(shapenum, problem);
    return data;
}

namespace
{

// The columns of a directional sprite waiting to be drawn.
const uint8_t* planpage;
const spritecolumn_t* plancolumns;
int plancount;
uint8_t* planbuf;
size_t planpitch;

void PlanPart(int part, int parts)
{
    for (int band = part; band * SPRITEBAND < viewheight; band += parts)
    {
        const int b0 = band * SPRITEBAND;
        const int b1 = b0 + SPRITEBAND < viewheight ? b0 + SPRITEBAND : viewheight;
        for (int i = 0; i < plancount; i++)
        {
            const spritecolumn_t& c = plancolumns[i];
            const int32_t upper = viewheight / 2 - c.s;
            if (upper >= b1 || upper + 2 * static_cast<int64_t>(c.s) <= b0)
                continue;
            ColumnRuns(planpage, c.column, c.x, c.x + 1, c.s, upper, c.shade, b0, b1, planbuf,
                       planpitch);
        }
    }
}

} // namespace

void DrawL_SpriteColumns(const uint8_t* page, const spritecolumn_t* columns, int count,
                         uint8_t* buf, unsigned pitch)
{
    planpage = page;
    plancolumns = columns;
    plancount = count;
    planbuf = buf;
    planpitch = pitch;
    if (count > 0)
        DrawL_RunParallel(PlanPart);
}

void DrawL_QueueSprite(const spritedraw_t& sprite)
{
    if (queued == static_cast<int>(sizeof(spritequeue) / sizeof(spritequeue[0])))
        DrawL_FlushSprites();
    spritequeue[queued++] = sprite;
}

void DrawL_FlushSprites()
{
    if (!queued)
        return;
    DrawL_RunParallel(SpritePart);
    queued = 0;
}

// ---------------------------------------------------------------------------
// Projection

void TransformActor(objstruct* ob)
{
    int32_t gx = ob->x - viewx;
    int32_t gy = ob->y - viewy;

    // The sprite is pulled a quarter tile toward the viewer so that it does
    // not sink into a wall behind it.
    int32_t nx = FixedMul(gx, viewcos) - FixedMul(gy, viewsin) - 0x4000;
    int32_t ny = FixedMul(gx, viewsin) + FixedMul(gy, viewcos);
    ob->viewdepth = nx;
    ob->viewside = ny;

    if (nx < MINDIST)
    {
        ob->screenheight = 0; // too near to draw
        return;
    }
    // The product is taken in 64 bits: at wide views a 32-bit one wraps for
    // actors a dozen tiles off to the side and drew them in the wrong place.
    ob->screenx = ScreenColumn(centerx + static_cast<int64_t>(ny) * scale / nx);
    ob->screenheight = static_cast<uint16_t>(heightnumerator / (nx >> 8));
}

bool TransformTile(int tx, int ty, int16_t* dispx, int16_t* dispheight)
{
    int32_t gx = tx * TILEGLOBAL + HALFTILE - viewx;
    int32_t gy = ty * TILEGLOBAL + HALFTILE - viewy;

    int32_t nx = FixedMul(gx, viewcos) - FixedMul(gy, viewsin) - 0x2000;
    int32_t ny = FixedMul(gx, viewsin) + FixedMul(gy, viewcos);

    if (nx < MINDIST)
    {
        *dispheight = 0;
    }
    else
    {
        *dispx = ScreenColumn(centerx + static_cast<int64_t>(ny) * scale / nx);
        *dispheight = static_cast<int16_t>(heightnumerator / (nx >> 8));
    }
    return nx <= 0xFFFF && ny >= -0x7FFF && ny <= 0x7FFF;
}

int CalcRotate(const objstruct* ob)
{
    int angle = player->angle + (centerx - ob->screenx) / 8;
    int facing;
    if (ob->objclass == cls_giftrocket)
        facing = ob->angle;
    else
        facing = dirangle[ob->dir >= 0 && ob->dir <= dir_none ? ob->dir : dir_east];
    int r = angle - 180 - facing + 22;
    while (r >= ANGLES)
        r -= ANGLES;
    while (r < 0)
        r += ANGLES;
    if (ob->state && ob->state->rotation == 2)
        return 0;
    return r / 45;
}

// ---------------------------------------------------------------------------
// Drawing

void ScaleShape(int xcenter, int shapenum, int32_t height, uint32_t flags)
{
    DrawL_QueueSprite(PrepareShape(xcenter, shapenum, height, flags));
    DrawL_FlushSprites();
}

void SimpleScaleShape(int xcenter, int shapenum, int32_t height)
{
    DrawL_QueueSprite(PrepareSimpleShape(xcenter, shapenum, height));
    DrawL_FlushSprites();
}

namespace
{

inline bool Seen(int x, int y)
{
    return x >= 0 && y >= 0 && x < MAP_TILES && y < MAP_TILES && spotvis[x][y];
}

// An actor counts as seen when its tile was, or an open tile next to it:
// an actor straddling two tiles is not lost when the rays only entered the
// other one.
bool ActorSeen(const objstruct* ob)
{
    const int tx = ob->tilex;
    const int ty = ob->tiley;
    if (Seen(tx, ty))
        return true;
    for (int dy = -1; dy <= 1; dy++)
    {
        for (int dx = -1; dx <= 1; dx++)
        {
            if (!dx && !dy)
                continue;
            int x = tx + dx, y = ty + dy;
            if (Seen(x, y) && !tilemap[x][y])
                return true;
        }
    }
    return false;
}

void KeepRecord()
{
    if (visptr < &vislist[MAXVISABLE - 1])
        visptr++;
}

} // namespace

void DrawScaleds()
{
    visptr = &vislist[0];
    frameon = (frameon + tics) % 2520;
    if (frameon < 0)
        frameon += 2520;

    // Statics, in list order.
    for (statstruct* st = &statobjlist[0]; st < laststatobj; st++)
    {
        if (st->shape == -1)
            continue;
        if (st->tilex >= MAP_TILES || st->tiley >= MAP_TILES || !spotvis[st->tilex][st->tiley])
            continue;
        bool near = TransformTile(st->tilex, st->tiley, &visptr->viewx, &visptr->viewheight);
        if (near && (st->flags & OBF_BONUS))
        {
            GetBonus(st);
            if (st->shape == -1)
                continue; // picked up
        }
        if (!visptr->viewheight)
            continue;
        visptr->transsprite = (st->flags & OBF_DIRMASK) ? st : nullptr;
        visptr->shapenum = st->shape;
        visptr->flags = static_cast<uint16_t>(st->flags);
        KeepRecord();
    }

    // Actors, from the one after the player along the active list.
    for (objstruct* ob = player ? player->next : nullptr; ob; ob = ob->next)
    {
        if (!ob->state)
            continue;
        int shape = ob->state->shape;
        if (!shape)
            continue;
        if (!ActorSeen(ob))
        {
            ob->flags &= ~OBF_VISIBLE;
            continue;
        }
        ob->activity = act_always;
        TransformActor(ob);
        if (!ob->screenheight)
            continue;

        visptr->viewx = ob->screenx;
        visptr->viewheight = static_cast<int16_t>(ob->screenheight);
        if (shape == -1)
            shape = ob->scratch1;
        uint32_t flags = ob->flags;
        if (IsFullBrightShape(shape))
            flags |= OBF_FULLBRIGHT;
        if (ob->state->rotation)
            shape += CalcRotate(ob);
        visptr->shapenum = static_cast<int16_t>(shape);
        visptr->flags = static_cast<uint16_t>(flags);
        visptr->transsprite = nullptr;
        KeepRecord();
        ob->flags |= OBF_VISIBLE;
    }

    // Far to near: the smallest height first, the first record winning a
    // tie. Plain sprites wait in the queue and are drawn together; a
    // directional one is drawn in its turn between them.
    const int numvisable = static_cast<int>(visptr - &vislist[0]);
    for (int i = 0; i < numvisable; i++)
    {
        int least = SORTED_DONE;
        farthest = nullptr;
        for (visstep = &vislist[0]; visstep < visptr; visstep++)
        {
            if (visstep->viewheight < least)
            {
                least = visstep->viewheight;
                farthest = visstep;
            }
        }
        if (!farthest)
            break;
        if (farthest->transsprite)
        {
            DrawL_FlushSprites();
            Scale3DShape(vbuf, vbufPitch, farthest->transsprite);
        }
        else
        {
            DrawL_QueueSprite(PrepareShape(farthest->viewx, farthest->shapenum,
                                           farthest->viewheight, farthest->flags));
        }
        farthest->viewheight = SORTED_DONE;
    }
    DrawL_FlushSprites();
}

void DrawPlayerWeapon()
{
    if (gamestate.victorymode)
        return;

    if (gamestate.weapon >= 0 && gamestate.weapon < NUMWEAPONS)
    {
        DrawL_QueueSprite(PrepareSimpleShape(viewwidth / 2 + gamestate.bobh - 10,
                                             weaponscale[gamestate.weapon] + gamestate.weaponstep,
                                             viewheight + 1 + gamestate.bobv));
    }
    if (DemoRules())
        DrawL_QueueSprite(PrepareSimpleShape(viewwidth / 2, SPR_DEMO, viewheight + 1));
    if (compass && player)
        DrawL_QueueSprite(
            PrepareSimpleShape(viewwidth / 2 - 10, CompassSprite(player->angle), viewheight + 1));
    DrawL_FlushSprites();
}

void DrawL_ResetSprites()
{
    std::memset(vislist, 0, sizeof(vislist));
    visptr = visstep = farthest = nullptr;
    compass = false;
    frameon = 0;
    std::memset(spritequeue, 0, sizeof(spritequeue));
    queued = 0;
    planpage = nullptr;
    plancolumns = nullptr;
    plancount = 0;
    planbuf = nullptr;
    planpitch = 0;
}
