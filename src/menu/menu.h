// Menus and the control panel.
#pragma once

#include "in/in.h"

void SetupSaveGames();
// Keyboard, mouse and joystick reading of the menu cursor.
void ReadAnyControl(CursorInfo* ci);
// Waits up to `tics`, returning early once no direction is held.
void TicDelay(int tics);
// Loads or frees the graphics chunks first .. last.
void CacheLump(int first, int last);
void UnCacheLump(int first, int last);
// Switches to a menu song; returns what SD_MusicOff returned.
int StartCPMusic(int song);

// Opens the control panel; scan is the key that opened it (0 from the title
// loop, Escape or a function key during play).
void US_ControlPanel(int scan);
// A centred message box on the menu screen.
void Message(const char* text);
// The menu backdrop.
void ClearMScreen();
// The main menu's scores entry becomes "Surrender" once a game runs, and
// goes back to the high-score view when the game ends.
void EnableEndGameMenuItem();
void RestoreScoresMenuItem();
