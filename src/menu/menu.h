// Menus and the control panel.
#pragma once

#include "in/in.h"

void SetupSaveGames();
// Keyboard, mouse and joystick reading of the menu cursor.
void ReadAnyControl(CursorInfo* ci);
