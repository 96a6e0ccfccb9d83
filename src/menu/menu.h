// Menus and the control panel.
#pragma once

#include "menu/framework.h"

void SetupSaveGames();

// Opens the control panel; scan is the key that opened it (0 from the title
// loop, Escape or a function key during play).
void US_ControlPanel(int scan);
// The main menu's scores entry becomes "Surrender" once a game runs, and
// goes back to the high-score view when the game ends.
void EnableEndGameMenuItem();
void RestoreScoresMenuItem();
