// The menu framework: the reading of the menu cursor, its delay, the
// loading of a range of pictures, the menu music, the message box and the
// menu backdrop, which the line input, the articles, the pages between
// levels and the menus share.
#pragma once

#include "in/in.h"

// Keyboard, mouse and joystick reading of the menu cursor.
void ReadAnyControl(CursorInfo* ci);
// Waits up to `tics`, returning early once no direction is held.
void TicDelay(int tics);
// Loads or frees the graphics chunks first .. last.
void CacheLump(int first, int last);
void UnCacheLump(int first, int last);
// Switches to a menu song; returns what SD_MusicOff returned.
int StartCPMusic(int song);
// A centred message box on the menu screen.
void Message(const char* text);
// The menu backdrop.
void ClearMScreen();
