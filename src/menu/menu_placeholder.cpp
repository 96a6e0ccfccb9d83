// Placeholder for the menus until they land. Without a control panel to
// open, Escape during play (and the title loop's call) leave the program
// the normal way; the function keys do nothing. No menu entry is changed.
#include "menu/menu.h"

#include "main/quit.h"

void SetupSaveGames() {}

void US_ControlPanel(int scan)
{
    if (scan == 0 || scan == sc_Escape)
        Quit(nullptr);
}

void EnableEndGameMenuItem() {}
void RestoreScoresMenuItem() {}
