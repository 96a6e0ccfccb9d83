// The endings that take the camera away from the player. The victory run:
// on the last level's exit trigger the view turns about and backs away
// north while the hero, an actor of its own, runs up, leaps and yells, and
// the game is won. The death camera: when a final boss dies the view fills
// with the border colour and the player's line, then watches the rest of
// the boss's death from a free spot near it, and the game is won when that
// death has run its course again. Also the plain end of a level that the
// gift's death brings. The pages that follow victory are the game loop's.
#include <algorithm>

#include "act2/act2.h"
#include "act2/states.h"
#include "agent/agent.h"
#include "audio/sd.h"
#include "ca/ca.h"
#include "draw/tables.h"
#include "draw/tics.h"
#include "game/playscreen.h"
#include "in/in.h"
#include "inter/inter.h"
#include "main/params.h"
#include "menu/framework.h"
#include "play/palshift.h"
#include "state/state.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"
#include "winmain/clock.h"

// The player's state while the camera watches: no shape, no time, nothing
// to do, so the player neither moves nor acts.
statestruct s_deathcam = {0, 0, 0, nullptr, nullptr, nullptr};

namespace
{

constexpr int RUNNERSTEPS = 6;        // tiles the hero runs before leaping
constexpr int32_t RUNSPEED = 2048;    // per tic, 1/32 tile
constexpr int32_t JUMPSPEED = 680;    // per tic
constexpr int SPINANGLE = 270;        // the camera ends facing south
constexpr int SPINSPEED = 3;          // degrees a tic
constexpr int32_t BACKSPEED = 4096;   // the camera's retreat, per tic
constexpr int BACKTILES = 5;          // ... to this many tiles north of the trigger
constexpr int32_t BACKSHORT = 0x3000; // ... and a little more
constexpr uint32_t GAMEOVER_PAUSE_MS = 800;
constexpr unsigned HAILFIZZLE = 70; // frames of the fizzle onto the border colour
constexpr uint32_t HAILWAIT = 300;  // tics the line stays unless a key is pressed
constexpr int HAILCOLOR = 15;
constexpr int HAILX = 68, HAILY = 45;      // in the menu font
constexpr int HAILCOLUMN = 0, HAILROW = 7; // in the large lettering
constexpr const char* HAILTEXT = " Hail to the queen!";
constexpr int32_t CAMERAFIRST = 0x14000; // the camera's first try, 1.25 tiles off
constexpr int32_t CAMERASTEP = 0x1000;   // backing off a sixteenth of a tile at a time

// The screen filled with the border colour and the player's line on it,
// held until a key or the time runs out.
void HailTheQueen()
{
    int lines = static_cast<int>(screenHeight);
    if (viewsize != FULLSCREEN_VIEW)
        lines -= STATUSLINES * scaleFactor;
    VL_BarScaledCoord(0, 0, static_cast<int>(screenWidth), lines, bordercol);
    FizzleFade(screenBuffer, screen, 0, 0, screenWidth, static_cast<unsigned>(lines), HAILFIZZLE,
               false);

    if (bordercol != 0)
    {
        // The menu font, loaded for this line unless something else holds
        // it, and let go again only then.
        const bool loaded = grsegs[MENUFONT_CHUNK] != nullptr;
        CA_CacheGrChunk(MENUFONT_CHUNK);
        const int oldfont = fontnumber;
        fontnumber = MENUFONT_CHUNK - STARTFONT;
        fontcolor = HAILCOLOR;
        backcolor = bordercol;
        PrintX = HAILX;
        PrintY = HAILY;
        US_Print(HAILTEXT);
        fontnumber = oldfont;
        if (!loaded)
            CA_UnCacheGrChunk(MENUFONT_CHUNK);
    }
    else
    {
        CacheLump(INTER_FIRST_PIC, INTER_LAST_PIC);
        Write(HAILCOLUMN, HAILROW, HAILTEXT);
        UnCacheLump(INTER_FIRST_PIC, INTER_LAST_PIC);
    }
    VH_UpdateScreen();
    IN_UserInput(HAILWAIT);
}

// Puts the player's view at (x, y) with its fine position and tile.
void PlaceView(int32_t x, int32_t y)
{
    player->x = x;
    player->y = y;
    plux = static_cast<uint16_t>(x >> 8);
    pluy = static_cast<uint16_t>(y >> 8);
    player->tilex = static_cast<uint16_t>(x >> TILESHIFT);
    player->tiley = static_cast<uint16_t>(y >> TILESHIFT);
}

} // namespace

bool CheckPosition(objstruct* ob)
{
    return BoxIsClear(ob->x, ob->y, PLAYERSIZE);
}

void SpawnToviVictory()
{
    // With no record free for the hero there is no run to watch: the game
    // is won at once.
    if (!objfreelist)
    {
        playstate = ps_victorious;
        return;
    }
    // From the tile south of the trigger (never off the map), though it
    // starts where the player stands.
    const unsigned south = std::min<unsigned>(player->tiley + 1u, MAP_TILES - 1);
    SpawnNewObj(player->tilex, south, &s_tovirun1);
    objstruct* runner = newobj;
    runner->x = player->x;
    runner->y = player->y;
    runner->objclass = cls_victoryrunner;
    runner->dir = dir_north;
    runner->scratch1 = RUNNERSTEPS;
}

void VictorySpin()
{
    // Turning toward the south: from below it always turns up, from above
    // always down, whichever way is shorter.
    if (player->angle > SPINANGLE)
    {
        player->angle = static_cast<int16_t>(player->angle - SPINSPEED * tics);
        if (player->angle < SPINANGLE)
            player->angle = SPINANGLE;
    }
    else if (player->angle < SPINANGLE)
    {
        player->angle = static_cast<int16_t>(player->angle + SPINSPEED * tics);
        if (player->angle > SPINANGLE)
            player->angle = SPINANGLE;
    }

    // Backing away north through whatever is there; the tile row stays the
    // one the run began on. A trigger too near the top of a map without
    // its border walls still keeps the view on the map.
    const int32_t goal = std::max((player->tiley - BACKTILES) * TILEGLOBAL - BACKSHORT, HALFTILE);
    if (player->y > goal)
    {
        player->y -= BACKSPEED * tics;
        if (player->y < goal)
            player->y = goal;
    }
}

void T_ToviRun(objstruct* ob)
{
    int32_t move = RUNSPEED * tics;
    while (move)
    {
        if (move < ob->distance)
        {
            MoveObj(ob, move);
            return;
        }
        SnapToTile(ob);
        move -= ob->distance;
        SelectPathDir(ob);
        if (--ob->scratch1 <= 0)
        {
            NewState(ob, &s_tovijump1);
            return;
        }
    }
}

void T_ToviJump(objstruct* ob)
{
    MoveObj(ob, JUMPSPEED * tics);
}

void T_ToviYell(objstruct* ob)
{
    PlaySoundLocGlobal(YEAHSND, ob->x, ob->y);
}

void T_ToviDone(objstruct*)
{
    playstate = ps_victorious;
}

void A_StartDeathCam(objstruct*)
{
    playstate = ps_completed;
}

void A_GameOver(objstruct* ob)
{
    FinishPaletteShifts();
    PL_Delay(GAMEOVER_PAUSE_MS);

    // The second time round the boss's death has been watched to its end.
    if (gamestate.victorymode)
    {
        playstate = ps_victorious;
        return;
    }
    gamestate.victorymode = 1; // the player takes no more damage

    HailTheQueen();

    // From where the player stood at the kill, facing the boss, backed off
    // until the view's box is clear of walls. Kept: only the box is looked
    // at, not the line to the boss. The map ends the search (the game's own
    // has no end): with no clear spot on it the view stays where the player
    // stood.
    player->state = &s_deathcam;
    player->tickcount = 0; // it rests there
    PlaceView(gamestate.killerx, gamestate.killery);
    const int angle = AngleToward(player->x, player->y, ob->x, ob->y);
    player->angle = static_cast<int16_t>(angle);
    const int32_t killerx = player->x, killery = player->y;
    for (int32_t d = CAMERAFIRST;; d += CAMERASTEP)
    {
        const int32_t x = ob->x - FixedMul(d, costable[angle]);
        const int32_t y = ob->y + FixedMul(d, sintable[angle]);
        if (x < 0 || y < 0 || x >= MAP_TILES * TILEGLOBAL || y >= MAP_TILES * TILEGLOBAL)
        {
            PlaceView(killerx, killery);
            break;
        }
        player->x = x;
        player->y = y;
        if (CheckPosition(player))
        {
            PlaceView(x, y);
            break;
        }
    }

    DrawPlayBorder();
    fizzlein = true;

    // The final dies once more from the start for the camera; the others
    // go on with the death they are in.
    if (ob->objclass == cls_final)
        NewState(ob, &s_finaldeathcam);
}
