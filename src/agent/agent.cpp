// The player's movement: placing it at the level start, its think routine,
// turning, side-stepping and walking from the polled controls, the square
// collision box against walls, closed doors, blocking statics and solid
// actors, the weapon bob and the exit trigger. It moves only the player's
// own record; weapons (weapons.cpp), the use button (use.cpp) and the
// inventory (pickups.cpp) run from the same think routine.
#include "agent/agent.h"

#include <cstdlib>

#include "act1/act1.h"
#include "act2/states.h"
#include "agent/pickups.h"
#include "agent/status.h"
#include "draw/tables.h"
#include "game/demo.h"
#include "play/controls.h"
#include "state/state.h"

uint16_t plux, pluy;
int32_t thrustspeed;
uint8_t madenoise;
int16_t anglefrac;
bool noclip;

namespace
{

constexpr int32_t FORWARDSCALE = 150;  // control unit -> 1/65536 tile, forward and sideways
constexpr int32_t BACKWARDSCALE = 100; // the same backwards
constexpr int32_t STRAFESPEED = WALKSPEED * FORWARDSCALE;
constexpr int32_t STRAFERUNSPEED = RUNSPEED * FORWARDSCALE;

// With noclip the player still stays more than two tiles in from the west
// and north edges and no further than the 63rd tile.
constexpr int32_t NOCLIP_MIN = 0x20000;
constexpr int32_t NOCLIP_MAX = 0x3EFFFF;

int WrapAngle(int angle)
{
    while (angle < 0)
        angle += 360;
    while (angle >= 360)
        angle -= 360;
    return angle;
}

void FinePosition(objstruct* ob)
{
    plux = static_cast<uint16_t>(ob->x >> 8);
    pluy = static_cast<uint16_t>(ob->y >> 8);
    ob->tilex = static_cast<uint16_t>(ob->x >> TILESHIFT);
    ob->tiley = static_cast<uint16_t>(ob->y >> TILESHIFT);
}

// The weapon sways with every step: up and down over ten steps, side to
// side over twenty.
void Bob(int16_t& value, int16_t& dir, int turn)
{
    if (dir != 2)
        value++;
    else
        value--;
    if (value == turn)
        dir = 2;
    else if (value == 0)
        dir = 1;
}

} // namespace

int32_t FixedByFracOrig(int32_t a, int32_t b)
{
    bool negative = false;
    int64_t fa = a, fb = b;
    if (fb == 65536)
        fb = 65535;
    else if (fb == -65536)
    {
        fb = 65535;
        negative = true;
    }
    else if (fb < 0)
    {
        fb = -fb;
        negative = true;
    }
    if (fa < 0)
    {
        fa = -fa;
        negative = !negative;
    }
    int64_t result = (fa * fb) >> 16;
    return static_cast<int32_t>(negative ? -result : result);
}

void SpawnPlayer(int tilex, int tiley, int dir)
{
    player->objclass = cls_player;
    player->activity = act_always;
    player->tilex = static_cast<uint16_t>(tilex);
    player->tiley = static_cast<uint16_t>(tiley);
    player->x = (tilex << TILESHIFT) + HALFTILE;
    player->y = (tiley << TILESHIFT) + HALFTILE;
    player->state = &s_player;
    player->angle = static_cast<int16_t>(WrapAngle((1 - dir) * 90));
    player->flags = OBF_NOTINGRID;
    // A move of nothing: the tile, the area and the fine position.
    Thrust(0, 0);
    FinePosition(player);
    InitAreas();
}

bool TryMove(objstruct* ob)
{
    // Walls, closed doors and blocking statics; never off the map, even on
    // a level without its outer walls.
    if (!BoxIsClear(ob->x, ob->y, PLAYERSIZE))
        return false;

    // Solid actors, looked for one tile further out.
    int xl = (ob->x - PLAYERSIZE) >> TILESHIFT;
    int yl = (ob->y - PLAYERSIZE) >> TILESHIFT;
    int xh = (ob->x + PLAYERSIZE) >> TILESHIFT;
    int yh = (ob->y + PLAYERSIZE) >> TILESHIFT;
    xl = xl > 0 ? xl - 1 : 0;
    yl = yl > 0 ? yl - 1 : 0;
    xh = xh < MAP_TILES - 1 ? xh + 1 : MAP_TILES - 1;
    yh = yh < MAP_TILES - 1 ? yh + 1 : MAP_TILES - 1;
    for (int y = yl; y <= yh; y++)
    {
        for (int x = xl; x <= xh; x++)
        {
            objstruct* check = actorat[x][y];
            if (!ActorIsPointer(check) || check == player || !(check->flags & OBF_SHOOTABLE))
                continue;
            if (std::abs(ob->x - check->x) <= MINACTORDIST &&
                std::abs(ob->y - check->y) <= MINACTORDIST)
                return false;
        }
    }
    return true;
}

void ClipMove(objstruct* ob, int32_t xmove, int32_t ymove)
{
    int32_t basex = ob->x;
    int32_t basey = ob->y;

    ob->x = basex + xmove;
    ob->y = basey + ymove;
    if (TryMove(ob))
        return;
    if (noclip && ob->x > NOCLIP_MIN && ob->x <= NOCLIP_MAX && ob->y > NOCLIP_MIN &&
        ob->y <= NOCLIP_MAX)
        return;

    // Slide along whatever is in the way.
    ob->x = basex + xmove;
    ob->y = basey;
    if (TryMove(ob))
        return;
    ob->x = basex;
    ob->y = basey + ymove;
    if (TryMove(ob))
        return;
    ob->x = basex;
    ob->y = basey;
}

void VictoryTile()
{
    SpawnToviVictory();
    gamestate.victorymode = 1;
}

void Thrust(int angle, int32_t speed)
{
    Bob(gamestate.bobv, gamestate.bobvdir, 10);
    Bob(gamestate.bobh, gamestate.bobhdir, 20);

    thrustspeed += speed;
    if (speed > MAXTHRUST)
        speed = MAXTHRUST;

    angle = WrapAngle(angle);
    int32_t xmove, ymove;
    if (DemoRules())
    {
        xmove = FixedByFracOrig(speed, costable[angle]);
        ymove = -FixedByFracOrig(speed, sintable[angle]);
    }
    else
    {
        xmove = FixedMul(speed, costable[angle]);
        ymove = -FixedMul(speed, sintable[angle]);
    }
    ClipMove(player, xmove, ymove);

    player->tilex = static_cast<uint16_t>(player->x >> TILESHIFT);
    player->tiley = static_cast<uint16_t>(player->y >> TILESHIFT);
    int spot = player->tiley * MAP_TILES + player->tilex;
    player->area = static_cast<uint8_t>(mapsegs[0][spot] - AREA_CODE0);

    if (mapsegs[1][spot] == OBJ_EXITTILE)
        VictoryTile();
}

void ControlMovement(objstruct* ob)
{
    thrustspeed = 0;
    int angle = ob->angle;

    int32_t strafespeed = tics * (buttonstate[cb_run] ? STRAFERUNSPEED : STRAFESPEED);
    if (buttonstate[cb_strafeleft])
        Thrust(angle + 90, strafespeed);
    if (buttonstate[cb_straferight])
        Thrust(angle - 90, strafespeed);

    if (buttonstate[cb_strafe])
    {
        if (controlx > 0)
            Thrust(angle - 90, controlx * FORWARDSCALE);
        else if (controlx < 0)
            Thrust(angle + 90, -controlx * FORWARDSCALE);
    }
    else
    {
        // Whole degrees only; the rest waits for the next frame. Turning
        // right (positive) lowers the angle.
        anglefrac = static_cast<int16_t>(anglefrac + controlx);
        int units = anglefrac / ANGLESCALE;
        anglefrac = static_cast<int16_t>(anglefrac - units * ANGLESCALE);
        ob->angle = static_cast<int16_t>(WrapAngle(ob->angle - units));
    }

    // Backwards is two thirds as fast as forwards for the same input.
    if (controly < 0)
        Thrust(ob->angle, -controly * FORWARDSCALE);
    else if (controly > 0)
        Thrust(ob->angle + 180, controly * BACKWARDSCALE);
}

void T_Player(objstruct* ob)
{
    if (gamestate.victorymode)
    {
        VictorySpin();
        return;
    }

    UpdateFace();
    CheckWeaponChange();

    // Every tic while held; the use action itself acts once per press.
    if (buttonstate[cb_use])
        Cmd_Use();
    if (buttonstate[cb_attack] && !buttonheld[cb_attack])
        Cmd_Fire();

    ControlMovement(ob);
    if (gamestate.victorymode)
        return;
    FinePosition(ob);
}

void Agent_ResetState()
{
    facetimes = 0;
    plux = pluy = 0;
    thrustspeed = 0;
    madenoise = 0;
    anglefrac = 0;
    noclip = false;
    godmode = 0;
    facecount = 0;
    shotrandstate = 0;
}
