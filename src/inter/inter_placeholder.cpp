// Placeholder for the intermission pages until they land: no page is shown
// and the high-score table is left alone; where the title loop shows the
// high scores, the menu backdrop stands in for them. The pop-up text window
// is set as the game expects it.
#include "inter/inter.h"

#include "menu/menu.h"
#include "us_1/us.h"

void ClearSplitVWB()
{
    WindowX = 0;
    WindowY = 0;
    WindowW = 320;
    WindowH = 160;
}

void LevelCompleted() {}
void Victory() {}
void PreloadGraphics() {}
void CheckHighScore(int32_t, uint16_t) {}

void DrawHighScores()
{
    ClearMScreen();
}

void PG13() {}
void NonShareware() {}
