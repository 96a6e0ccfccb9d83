// The menu framework: the reading of the menu cursor, the message box and
// the menu backdrop, which the line input, the articles and the menus
// share.
#pragma once

#include "in/in.h"

// Keyboard, mouse and joystick reading of the menu cursor.
void ReadAnyControl(CursorInfo* ci);
// A centred message box on the menu screen.
void Message(const char* text);
// The menu backdrop.
void ClearMScreen();
