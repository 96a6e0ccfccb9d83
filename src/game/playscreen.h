// Play screen: the status-bar picture, the border around a smaller view, the
// bevelled frame, and the status bar redrawn over the full-screen view.
#pragma once

#include <cstdint>

extern uint8_t bordercol; // border colour around a smaller view; 0 at start

void DrawPlayScreen();
void DrawPlayBorder();
void DrawPlayBorderSides();
void ShowActStatus();
