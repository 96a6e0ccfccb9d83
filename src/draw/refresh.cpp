// Frame refresh and timing: the passes that turn the game state into one
// finished frame, in their fixed order, and the tic count that tells the
// simulation how much time that frame took. Also the optional
// frames-per-second box. Time comes only from the clock seam.
#include "draw/draw.h"

#include <cstring>

#include "draw/draw_local.h"
#include "draw/message.h"
#include "draw/view.h"
#include "floorceiling/floorceiling.h"
#include "game/playscreen.h"
#include "in/in.h"
#include "main/params.h"
#include "winmain/clock.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"

bool fpscounter;
int32_t fps_frames, fps_time, fps;

void CalcViewVariables()
{
    int angle = player->angle % ANGLES;
    if (angle < 0)
        angle += ANGLES;
    viewangle = static_cast<int16_t>(angle);
    midangle = viewangle * (FINEANGLES / ANGLES);
    viewsin = sintable[viewangle];
    viewcos = costable[viewangle];
    // The view point lies focallength behind the player.
    viewx = player->x - FixedMul(focallength, viewcos);
    viewy = player->y + FixedMul(focallength, viewsin);
    focaltx = static_cast<int16_t>(viewx >> TILESHIFT);
    focalty = static_cast<int16_t>(viewy >> TILESHIFT);
    viewtx = static_cast<int16_t>(player->x >> TILESHIFT);
    viewty = static_cast<int16_t>(player->y >> TILESHIFT);
}

void RenderThreeDView()
{
    DrawL_WakeThreads();
    std::memset(spotvis, 0, sizeof(spotvis));
    if (player->tilex < MAP_TILES && player->tiley < MAP_TILES)
        spotvis[player->tilex][player->tiley] = 1;

    uint8_t* pixels = VL_LockSurface(screenBuffer);
    if (!pixels)
        return;
    vbufPitch = bufferPitch;
    // Buffer rows may be longer than the screen is wide, so the corner is
    // found by the buffer's own pitch (screenofs counts screen widths).
    vbuf =
        pixels + static_cast<size_t>(viewscreeny) * bufferPitch + static_cast<size_t>(viewscreenx);

    CalcViewVariables();

    // The flat ceiling and floor go down in the same pass as the walls.
    DrawL_ClearAndWallRefresh();
    DrawFloorAndCeiling(vbuf, vbufPitch, min_wallheight);
    DrawScaleds();

    DrawMessageLayers();

    const bool armed = gamestate.weapon != wpn_none;
    if (viewsize == FULLSCREEN_VIEW && armed)
        DrawHltMessage();
    DrawPlayerWeapon();
    if (Keyboard[sc_Tab] && viewsize == FULLSCREEN_VIEW && armed)
        ShowActStatus();

    VL_UnlockSurface(screenBuffer);
    vbuf = nullptr;
}

namespace
{

void DrawFpsBox()
{
    VWB_Bar(0, 0, 50, 10, bordercol);
    fontnumber = 0;
    fontcolor = 7;
    backcolor = 127;
    PrintX = 4;
    PrintY = 1;
    US_PrintSigned(fps);
    US_Print(" fps");
}

} // namespace

void ThreeDRefresh()
{
    RenderThreeDView();

    if (fizzlein)
    {
        FizzleFade(screenBuffer, screen, 0, 0, screenWidth, screenHeight, 20, false);
        fizzlein = false;
        // The time spent fading is not simulated.
        lasttimecount = static_cast<int32_t>(GetTimeCount());
    }
    else
    {
        if (fpscounter)
            DrawFpsBox();
        VH_UpdateScreen();
    }

    // The frame is on the display: the drawing threads sleep until the next.
    VL_RestThreads();

    if (fpscounter)
    {
        fps_frames++;
        fps_time += tics;
        if (fps_time > 35)
        {
            fps_time -= 35;
            fps = fps_frames << 1;
            fps_frames = 0;
        }
    }
}

void Draw_ResetState()
{
    DrawL_ResetThreads(); // first: no worker may be drawing while the rest goes
    DrawL_ResetWalls();
    DrawL_ResetSprites();
    DrawL_ResetTables();
    viewx = viewy = 0;
    viewcos = viewsin = 0;
    viewangle = 0;
    midangle = 0;
    focaltx = focalty = 0;
    viewtx = viewty = 0;
    lasttimecount = 0;
    fizzlein = false;
    fpscounter = false;
    fps_frames = fps_time = fps = 0;
    messagetime = message2time = message3time = message4time = message5time = message6time = 0;
}
