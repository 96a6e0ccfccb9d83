// Placeholder for the play screen until the play-screen module lands.
#include "game/playscreen.h"

uint8_t bordercol;

void DrawPlayScreen() {}
void DrawPlayBorder() {}
void DrawPlayBorderSides() {}
void ShowActStatus() {}
