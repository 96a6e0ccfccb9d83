// Placeholder for the menu framework until the menus land: the cursor is
// read from the keyboard only, and no message box or backdrop is drawn.
#include "menu/framework.h"

// Keyboard only until the menus bring the mouse and joystick readings.
void ReadAnyControl(CursorInfo* ci)
{
    IN_ReadControl(0, ci);
}

void Message(const char*) {}
void ClearMScreen() {}
