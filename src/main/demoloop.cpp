// The program's outermost loop, entered after start-up and left only
// through Quit. The level-test start (--tedlevel) goes straight into a game
// at the chosen level. Until the title pages and the menus are built, the
// title cycle does the same at the first level: a new game at the chosen
// difficulty, as --tedlevel 0 would start it.
#include "main/demoloop.h"

#include "game/game.h"
#include "main/quit.h"
#include "main/params.h"
#include "main/records.h"
#include "menu/menu.h"

void DemoLoop()
{
    int32_t level = param_tedlevel != -1 ? param_tedlevel : 0;

    param_nowait = true;
    EnableEndGameMenuItem();
    NewGame(param_difficulty, 0);
    // The campaign is one run of levels counted from the first: the level
    // number is the map number, and the episode stays 0. (Split into tens,
    // a number from 10 up would give its level the title, the music and the
    // next level of another, and ask for maps past the end of the file.)
    gamestate.episode = 0;
    gamestate.levelnum = static_cast<int16_t>(level);
    GameLoop();
    Quit(nullptr);
}
