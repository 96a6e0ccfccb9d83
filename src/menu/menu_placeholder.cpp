// Placeholder for the menus until they land. Without a control panel to
// open, Escape during play (and the title loop's call) leave the program
// the normal way; the function keys do nothing. No message box, backdrop or
// menu entry is drawn or changed.
#include "menu/menu.h"

#include "main/main.h"

void Menu_ResetState() {}

void SetupSaveGames() {}

// Keyboard only until the menus bring the mouse and joystick readings.
void ReadAnyControl(CursorInfo* ci)
{
    IN_ReadControl(0, ci);
}

void US_ControlPanel(int scan)
{
    if (scan == 0 || scan == sc_Escape)
        Quit(nullptr);
}

void Message(const char*) {}
void ClearMScreen() {}
void EnableEndGameMenuItem() {}
void RestoreScoresMenuItem() {}
