// Placeholder for the menus until they land.
#include "menu/menu.h"

void SetupSaveGames() {}

// Keyboard only until the menus bring the mouse and joystick readings.
void ReadAnyControl(CursorInfo* ci)
{
    IN_ReadControl(0, ci);
}
