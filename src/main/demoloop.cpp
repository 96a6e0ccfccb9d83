// The program's outermost loop, entered after start-up and left only
// through Quit. The level-test start (--tedlevel) goes straight into a game
// at the chosen level and ends the program with it. Otherwise the title
// cycle: the quotation and rating pages once, then the title, the second
// title screen and the high scores in turn until a key is pressed, then the
// control panel, the game chosen there, and round again. A demo given on
// the command line (--playdemo, --timedemo) is played instead, and the
// program ends with it.
#include "main/demoloop.h"

#include <cstdio>

#include "ca/ca.h"
#include "ca/ca_screen.h"
#include "game/demo_run.h"
#include "game/game.h"
#include "in/in.h"
#include "inter/inter.h"
#include "main/quit.h"
#include "main/params.h"
#include "main/records.h"
#include "menu/menu.h"
#include "vh/vh.h"
#include "vl/vl.h"
#include "winmain/platform.h"

namespace
{

constexpr uint32_t TITLE_TICS = 700;   // 10 seconds
constexpr uint32_t TITLE2_TICS = 1330; // 19 seconds
constexpr uint32_t SCORES_TICS = 700;

void FadeOut()
{
    VL_FadeOut(0, 255, 0, 0, 0, 30);
}

void FadeIn()
{
    VL_FadeIn(0, 255, gamepal, 30);
}

void LevelTestStart()
{
    param_nowait = true;
    EnableEndGameMenuItem();
    NewGame(param_difficulty, 0);
    // The campaign is one run of levels counted from the first: the level
    // number is the map number, and the episode stays 0. (Split into tens,
    // a number from 10 up would give its level the title, the music and the
    // next level of another, and ask for maps past the end of the file.)
    gamestate.episode = 0;
    gamestate.levelnum = static_cast<int16_t>(param_tedlevel);
    GameLoop();
    Quit(nullptr);
}

// The demo of --playdemo or --timedemo. A timing run prints its line for
// the player; a playback notes it in the game's standard output.
[[noreturn]] void DemoFromCommandLine()
{
    const demoresult r = PlayDemo(param_demofile, param_timedemo);
    char line[DEMOFILE_MAX_LEN + 128];
    FormatDemoResult(param_demofile, r, line, sizeof line);
    if (param_timedemo)
        PL_PrintResultLine(line);
    else
        std::printf("%s\n", line);
    Quit(nullptr);
}

// The title, the second title screen and the high scores, each until its
// time is up; true when a key or button cut them short.
bool AttractPages()
{
    // A key only shortens the title's wait; the second title follows.
    PicturePage(TITLE_PIC, TITLE_TICS);

    FadeOut();
    CA_CacheScreen(TITLE2_SCREEN);
    VH_UpdateScreen();
    FadeIn();
    if (IN_UserInput(TITLE2_TICS))
        return true;

    FadeOut();
    DrawHighScores();
    VH_UpdateScreen();
    FadeIn();
    if (IN_UserInput(SCORES_TICS))
        return true;

    FadeOut();
    // A game that was abandoned brings the control panel back after one
    // round of the pages.
    if (playstate == ps_abort)
        return true;
    FadeOut();
    if (screenHeight % 200 != 0)
        VL_ClearScreen(0);
    return false;
}

} // namespace

void DemoLoop()
{
    if (param_demofile[0])
        DemoFromCommandLine();
    if (param_tedlevel != -1)
        LevelTestStart();

    if (!param_nowait)
        NonShareware();
    StartCPMusic(NAZI_NOR_MUS);
    if (!param_nowait)
        PG13();

    for (;;)
    {
        if (!param_nowait)
            while (!AttractPages())
                ;

        FadeOut();
        if (Keyboard[sc_Tab] && param_debugmode)
            RecordDemo();
        else
            US_ControlPanel(0);

        if (startgame || loadedgame)
        {
            GameLoop();
            if (!param_nowait)
            {
                FadeOut();
                StartCPMusic(NAZI_NOR_MUS);
            }
        }
    }
}
