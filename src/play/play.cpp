// The play loop. Owns the order of one frame - controls, doors and the push
// wall, every actor with the player first, the palette flashes, the frame
// itself, the level clock, positional sound, the keys of play - and the
// level music. It decides nothing about what happens in the world: the
// actors, the player and the level world do that through their own
// modules, and playstate tells the game loop how the level ended.
#include "play/play.h"

#include <cstring>

#include "act1/act1.h"
#include "agent/agent.h"
#include "agent/status.h"
#include "audio/sd.h"
#include "ca/ca.h"
#include "debug/debugkeys.h"
#include "draw/draw.h"
#include "game/demo.h"
#include "game/demo_run.h"
#include "game/game.h"
#include "game/playscreen.h"
#include "game/positional_sound.h"
#include "in/in.h"
#include "inter/inter.h"
#include "main/params.h"
#include "winmain/clock.h"
#include "main/records.h"
#include "menu/menu.h"
#include "play/controls.h"
#include "play/doactor.h"
#include "shade/shade.h"
#include "us_1/us.h"
#include "vh/vh.h"
#include "vl/vl.h"

int32_t lastmusicchunk;

int32_t DebugOk;
int32_t singlestep, extravbls;
int32_t funnyticount;

namespace
{

void ResetClock()
{
    lasttimecount = static_cast<int32_t>(GetTimeCount());
}

void CenterMouseIfGrabbed()
{
    if (IN_IsInputGrabbed())
        IN_CenterMouse();
}

void TextColours()
{
    fontcolor = 0;
    backcolor = 15;
}

} // namespace

int32_t LevelSong()
{
    int level = gamestate.levelnum + 10 * gamestate.episode;
    // Levels past the table (only a level-test start reaches them) have
    // the first piece, as the table's last entries do, rather than a read
    // beyond the table.
    if (level < 0 || level >= NUMSONGS)
        return 0;
    return songs[level];
}

void StartMusic()
{
    SD_MusicOff();
    lastmusicchunk = LevelSong();
    SD_StartMusic(lastmusicchunk);
}

void ContinueMusic(int32_t)
{
    StartMusic();
}

int32_t StopMusic()
{
    return SD_MusicOff();
}

void CenterWindow(uint16_t w, uint16_t h)
{
    US_DrawWindow(static_cast<uint16_t>((40 - w) / 2), static_cast<uint16_t>((20 - h) / 2), w, h);
}

void ReturnFromMenu(int32_t musicoffset)
{
    TextColours();
    IN_ClearKeysDown();
    VL_FadeOut(0, 255, 0, 0, 0, 30);
    if (viewsize != FULLSCREEN_VIEW)
        DrawPlayScreen();
    if (!startgame && !loadedgame)
        ContinueMusic(musicoffset);
    // A game loaded in the menu restarts the game loop with it.
    if (loadedgame)
        playstate = ps_abort;
    ResetClock();
    CenterMouseIfGrabbed();
}

void CheckKeys()
{
    if (screenfaded)
        return;
    int scan = LastScan;

    if (Keyboard[sc_0])
    {
        compass = !compass;
        Keyboard[sc_0] = false;
        return;
    }

    if (Keyboard[sc_BackSpace] && Keyboard[sc_LShift] && Keyboard[sc_Alt] && param_debugmode)
    {
        ShowPlayMessage("Debugging keys are\nnow available!");
        DrawPlayBorderSides();
        DebugOk = 1;
        return;
    }

    if (Keyboard[sc_B] && Keyboard[sc_A] && Keyboard[sc_T])
    {
        ShowPlayMessage("Marrowby Jax is also\navailable from Zentrel, but\nthen, you already "
                        "know\nthat - right, Cheatmeister?!");
        DrawPlayBorderSides();
        // kept: no view is smaller than the one above the status bar, so the
        // whole border is never redrawn here.
        if (viewsize < STATUSBAR_VIEW)
            DrawPlayBorder();
        return;
    }

    if (buttonstate[cb_pause])
        Paused = true;
    if (Paused)
    {
        ShowActStatus();
        LatchDrawPic(0, 0, PAUSED_PIC);
        VH_UpdateScreen();
        IN_Ack();
        Paused = false;
        CenterMouseIfGrabbed();
        ResetClock();
        return;
    }

    if (scan >= sc_F7 && scan <= sc_F10)
    {
        // The quick keys act at once and return to play without a fade.
        SD_StopSound();
        ClearSplitVWB();
        US_ControlPanel(scan);
        DrawPlayBorderSides();
        TextColours();
        IN_ClearKeysDown();
        return;
    }

    if ((scan >= sc_F1 && scan <= sc_F6) || scan == sc_Escape || buttonstate[cb_escape])
    {
        int32_t offset = StopMusic();
        SD_StopSound();
        VL_FadeOut(0, 255, 0, 0, 0, 30);
        US_ControlPanel(buttonstate[cb_escape] ? sc_Escape : scan);
        ReturnFromMenu(offset);
        return;
    }

    if (Keyboard[sc_Tab] && DebugOk)
    {
        CA_CacheGrChunk(SMALLFONT_CHUNK);
        fontnumber = 0;
        TextColours();
        if (DebugKeys() && viewsize < STATUSBAR_VIEW) // kept: never true, as above
            DrawPlayBorder();
        CenterMouseIfGrabbed();
        ResetClock();
    }
}

void PlayLoop()
{
    InitLevelShadeTable();
    playstate = ps_playing;
    ResetClock();
    frameon = 0;
    anglefrac = 0;
    facecount = 0;
    funnyticount = 0;
    for (bool& b : buttonstate)
        b = false;
    ClearPaletteShifts();
    if (MousePresent && IN_IsInputGrabbed())
        IN_CenterMouse();

    do
    {
        PollControls();
        madenoise = 0;

        MoveDoors();
        MovePWalls();

        // An actor may remove itself; its record keeps the link to the next.
        for (obj = player; obj; obj = obj->next)
            DoActor(obj);

        UpdatePaletteShifts();
        ThreeDRefresh();
        gamestate.leveltics += tics;
        UpdateSoundLoc();

        if (screenfaded)
            VL_FadeIn(0, 255, gamepal, 30);

        if (demorecord)
            NoteRecordedFrame();
        // A demo being played back has no keys of play: any key ends it.
        if (demoplayback)
        {
            if (IN_CheckAck())
            {
                IN_ClearKeysDown();
                playstate = ps_abort;
            }
        }
        else
            CheckKeys();

        if (singlestep)
        {
            PL_Delay(static_cast<uint32_t>(singlestep) * 8);
            ResetClock();
        }
        if (extravbls)
            PL_Delay(static_cast<uint32_t>(extravbls) * 8);
    } while (playstate == ps_playing && !startgame);

    // The death sequence looks after its own palette.
    if (playstate != ps_died)
        FinishPaletteShifts();
}

void Play_ResetState()
{
    PlayL_ResetControls();
    std::memset(redshifts, 0, sizeof(redshifts));
    std::memset(whiteshifts, 0, sizeof(whiteshifts));
    damagecount = bonuscount = 0;
    palshifted = false;
    lastmusicchunk = 0;
    DebugOk = 0;
    singlestep = extravbls = 0;
    funnyticount = 0;
}
