// Actor movement on the grid: claiming the next tile (and the doors on the
// way), the four direction choosers and the slide towards a tile centre.
// Actors go from tile centre to tile centre; the behaviours of each family
// run the stepping loop themselves with these pieces. Nothing here touches
// the actor's own actorat cell: the per-frame actor step takes it out before
// the think and puts it back after.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "act1/act1.h"
#include "game/demo.h"
#include "main/quit.h"
#include "state/state.h"
#include "us_1/us.h"

namespace
{
constexpr direction NO = dir_none, NE = dir_northeast, NW = dir_northwest, SW = dir_southwest,
                    SE = dir_southeast;
} // namespace

// clang-format off
const direction diagonal[9][9] = {
    //          E   NE  N   NW  W   SW  S   SE  none
    /* E    */ {NO, NO, NE, NO, NO, NO, SE, NO, NO},
    /* NE   */ {NO, NO, NO, NO, NO, NO, NO, NO, NO},
    /* N    */ {NE, NO, NO, NO, NW, NO, NO, NO, NO},
    /* NW   */ {NO, NO, NO, NO, NO, NO, NO, NO, NO},
    /* W    */ {NO, NO, NW, NO, NO, NO, SW, NO, NO},
    /* SW   */ {NO, NO, NO, NO, NO, NO, NO, NO, NO},
    /* S    */ {SE, NO, NO, NO, SW, NO, NO, NO, NO},
    /* SE   */ {NO, NO, NO, NO, NO, NO, NO, NO, NO},
    /* none */ {NO, NO, NO, NO, NO, NO, NO, NO, NO},
};
// clang-format on

namespace
{

// The first door marker in actorat; doors are 0x80 | n.
constexpr uintptr_t DOORMARKER = 0x80;

// Dogs and the tentacled creature never open doors.
bool DoorShy(const objstruct* actor)
{
    return actor->objclass == cls_dog || actor->objclass == cls_fake;
}

// What stands on a cell. A cell off the grid counts as a wall: a map
// without its closing border walls must not walk an actor off the edge.
objstruct* CellAt(int x, int y)
{
    if (x < 0 || y < 0 || x >= MAP_TILES || y >= MAP_TILES)
        return ActorMarker(1);
    return actorat[x][y];
}

// Corpses, splashes and other actors that cannot be shot are walked over.
bool Passable(const objstruct* cell)
{
    return !cell || (ActorIsPointer(cell) && !(cell->flags & OBF_SHOOTABLE));
}

// Door n when the cell holds a door marker, else -1.
int DoorIn(const objstruct* cell)
{
    uintptr_t v = ActorMarkerValue(cell);
    if (v >= DOORMARKER && v < DOORMARKER + DOOR_LIMIT)
        return static_cast<int>(v - DOORMARKER);
    return -1;
}

void EnterTile(objstruct* actor, int x, int y)
{
    actor->tilex = static_cast<uint16_t>(x);
    actor->tiley = static_cast<uint16_t>(y);
    actor->area = static_cast<uint8_t>(mapsegs[0][y * MAP_TILES + x] - AREA_CODE0);
    actor->distance = TILEGLOBAL;
}

// A step east, north, west or south.
bool SideStep(objstruct* actor, int dx, int dy)
{
    int x = actor->tilex + dx;
    int y = actor->tiley + dy;
    objstruct* cell = CellAt(x, y);
    if (Passable(cell))
    {
        EnterTile(actor, x, y);
        return true;
    }
    int door = DoorIn(cell);
    if (door < 0 || DoorShy(actor))
        return false;

    if (DemoRules())
    {
        // Kept for recorded demos: the actor moves onto the door tile
        // first and its area stays that of the tile it left.
        actor->tilex = static_cast<uint16_t>(x);
        actor->tiley = static_cast<uint16_t>(y);
        OpenDoor(door);
        actor->distance = -(door + 1);
        return true;
    }
    // The actor stays where it is and waits for the door to open.
    OpenDoor(door);
    actor->distance = -(door + 1);
    return true;
}

// A diagonal step: the tile itself and both tiles beside the corner must
// be free, so an actor never cuts past a wall corner or through a door.
bool DiagonalStep(objstruct* actor, int dx, int dy)
{
    int x = actor->tilex;
    int y = actor->tiley;
    if (!Passable(CellAt(x + dx, y + dy)) || !Passable(CellAt(x + dx, y)) ||
        !Passable(CellAt(x, y + dy)))
        return false;
    EnterTile(actor, x + dx, y + dy);
    return true;
}

// The way back; none for none (or for a direction that is not one).
direction Reverse(direction d)
{
    return d >= dir_east && d <= dir_none ? opposite[d] : dir_none;
}

bool TryDir(objstruct* actor, direction d)
{
    actor->dir = d;
    return TryWalk(actor);
}

// Tried when the direct ways are closed. Kept: only these three directions
// are ever searched, in an order picked at random, so an actor whose one
// way out lies south or east turns back or stands.
bool SearchNorthWest(objstruct* actor, direction skip)
{
    static const direction northfirst[3] = {dir_north, dir_northwest, dir_west};
    static const direction westfirst[3] = {dir_west, dir_northwest, dir_north};
    const direction* order = US_RndT() > 128 ? northfirst : westfirst;
    for (int i = 0; i < 3; i++)
    {
        if (order[i] != skip && TryDir(actor, order[i]))
            return true;
    }
    return false;
}

} // namespace

bool TryWalk(objstruct* actor)
{
    switch (actor->dir)
    {
        case dir_east:
        case dir_north:
        case dir_west:
        case dir_south:
        {
            static const int steps[8][2] = {{1, 0},  {0, 0}, {0, -1}, {0, 0},
                                            {-1, 0}, {0, 0}, {0, 1},  {0, 0}};
            const int* s = steps[actor->dir];
            if (DoorShy(actor))
            {
                // Door-shy actors treat every marker, doors included, as a wall.
                int x = actor->tilex + s[0];
                int y = actor->tiley + s[1];
                if (!Passable(CellAt(x, y)))
                    return false;
                EnterTile(actor, x, y);
                return true;
            }
            return SideStep(actor, s[0], s[1]);
        }
        case dir_northeast:
            return DiagonalStep(actor, 1, -1);
        case dir_northwest:
            return DiagonalStep(actor, -1, -1);
        case dir_southwest:
            return DiagonalStep(actor, -1, 1);
        case dir_southeast:
            return DiagonalStep(actor, 1, 1);
        case dir_none:
            return false;
    }
    Quit("Walk: Bad dir");
}

void SelectChaseDir(objstruct* actor)
{
    direction olddir = actor->dir;
    direction turnaround = Reverse(olddir);

    int dx = player->tilex - actor->tilex;
    int dy = player->tiley - actor->tiley;
    direction d1 = dx > 0 ? dir_east : dx < 0 ? dir_west : dir_none;
    direction d2 = dy > 0 ? dir_south : dy < 0 ? dir_north : dir_none;
    if (std::abs(dy) > std::abs(dx))
        std::swap(d1, d2);
    if (d1 == turnaround)
        d1 = dir_none;
    if (d2 == turnaround)
        d2 = dir_none;

    if (d1 != dir_none && TryDir(actor, d1))
        return;
    if (d2 != dir_none && TryDir(actor, d2))
        return;
    if (olddir != dir_none && TryDir(actor, olddir))
        return;
    if (SearchNorthWest(actor, turnaround))
        return;
    if (turnaround != dir_none && TryDir(actor, turnaround))
        return;
    actor->dir = dir_none;
}

void SelectDodgeDir(objstruct* actor)
{
    direction turnaround;
    if (actor->flags & OBF_FIRSTATTACK)
    {
        // An actor that has just noticed the player may turn on the spot.
        turnaround = dir_none;
        actor->flags &= ~OBF_FIRSTATTACK;
    }
    else
        turnaround = Reverse(actor->dir);

    int dx = player->tilex - actor->tilex;
    int dy = player->tiley - actor->tiley;
    direction tries[5];
    if (dx > 0)
    {
        tries[1] = dir_east;
        tries[3] = dir_west;
    }
    else
    {
        tries[1] = dir_west;
        tries[3] = dir_east;
    }
    if (dy > 0)
    {
        tries[2] = dir_south;
        tries[4] = dir_north;
    }
    else
    {
        tries[2] = dir_north;
        tries[4] = dir_south;
    }
    if (std::abs(dx) > std::abs(dy))
    {
        std::swap(tries[1], tries[2]);
        std::swap(tries[3], tries[4]);
    }
    if (US_RndT() < 128)
    {
        std::swap(tries[1], tries[2]);
        std::swap(tries[3], tries[4]);
    }
    tries[0] = diagonal[tries[1]][tries[2]];

    for (direction d : tries)
    {
        if (d != dir_none && d != turnaround && TryDir(actor, d))
            return;
    }
    if (turnaround != dir_none && TryDir(actor, turnaround))
        return;
    actor->dir = dir_none;
}

void SelectRunDir(objstruct* actor)
{
    int dx = player->tilex - actor->tilex;
    int dy = player->tiley - actor->tiley;
    direction d1 = dx < 0 ? dir_east : dir_west;
    direction d2 = dy < 0 ? dir_south : dir_north;
    if (std::abs(dy) > std::abs(dx))
        std::swap(d1, d2);

    if (TryDir(actor, d1) || TryDir(actor, d2))
        return;
    if (SearchNorthWest(actor, dir_none))
        return;
    actor->dir = dir_none;
}

void SelectPathDir(objstruct* actor)
{
    // The patrol arrows of the object plane are in direction order;
    // elsewhere the patrol keeps going the way it was.
    int turn = mapsegs[1][actor->tiley * MAP_TILES + actor->tilex] - OBJ_ARROW0;
    if (turn >= 0 && turn < NUMARROWS)
        actor->dir = static_cast<direction>(turn);
    actor->distance = TILEGLOBAL;
    if (!TryWalk(actor))
        actor->dir = dir_none;
}

void MoveObj(objstruct* actor, int32_t move)
{
    int32_t oldx = actor->x;
    int32_t oldy = actor->y;
    switch (actor->dir)
    {
        case dir_east:
            actor->x += move;
            break;
        case dir_northeast:
            actor->x += move;
            actor->y -= move;
            break;
        case dir_north:
            actor->y -= move;
            break;
        case dir_northwest:
            actor->x -= move;
            actor->y -= move;
            break;
        case dir_west:
            actor->x -= move;
            break;
        case dir_southwest:
            actor->x -= move;
            actor->y += move;
            break;
        case dir_south:
            actor->y += move;
            break;
        case dir_southeast:
            actor->x += move;
            actor->y += move;
            break;
        case dir_none:
            return;
        default:
            Quit("MoveObj: bad dir!");
    }

    // An actor that can see the player stops short of the player's square;
    // one that has lost sight of the player may walk right into it.
    if (AreaLinked(actor->area) && !actor->outofsight)
    {
        int32_t deltax = std::abs(actor->x - player->x);
        int32_t deltay = std::abs(actor->y - player->y);
        if (deltax <= 0x8400 && deltay <= 0x8400)
        {
            actor->x = oldx;
            actor->y = oldy;
            return;
        }
    }
    actor->distance -= move;
}

bool WaitForDoor(objstruct* actor)
{
    int door = -actor->distance - 1;
    // A door number no door has (only a damaged saved game holds one)
    // counts as an open door rather than being looked up past the list.
    if (door < 0 || door >= doornum)
    {
        actor->distance = TILEGLOBAL;
        return true;
    }
    OpenDoor(door);
    if (doorobjlist[door].action != door_open)
        return false;
    actor->distance = TILEGLOBAL;
    return true;
}

void SnapToTile(objstruct* actor)
{
    actor->x = (static_cast<int32_t>(actor->tilex) << TILESHIFT) + HALFTILE;
    actor->y = (static_cast<int32_t>(actor->tiley) << TILESHIFT) + HALFTILE;
}

bool BoxIsClear(int32_t x, int32_t y, int32_t halfsize)
{
    int xl = (x - halfsize) >> TILESHIFT;
    int yl = (y - halfsize) >> TILESHIFT;
    int xh = (x + halfsize) >> TILESHIFT;
    int yh = (y + halfsize) >> TILESHIFT;

    // Nothing stands off the map: a level without its outer walls holds
    // every box inside.
    if (xl < 0 || yl < 0 || xh >= MAP_TILES || yh >= MAP_TILES)
        return false;

    for (int ty = yl; ty <= yh; ty++)
    {
        for (int tx = xl; tx <= xh; tx++)
        {
            objstruct* cell = actorat[tx][ty];
            if (cell && !ActorIsPointer(cell))
                return false;
        }
    }
    return true;
}

int AngleToward(int32_t fromx, int32_t fromy, int32_t tox, int32_t toy)
{
    // y grows southward, so north of the start is a positive angle.
    float a = std::atan2(static_cast<float>(fromy - toy), static_cast<float>(tox - fromx));
    if (a < 0)
        a += TWOPI;
    int angle = static_cast<int>(a / TWOPI * 360);
    // Rounding can land a hair short of a full turn on 360 itself, which
    // is no angle of the tables.
    return angle >= 360 ? angle - 360 : angle;
}
