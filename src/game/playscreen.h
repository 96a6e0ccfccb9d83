// Play screen: the status-bar picture, the border around a smaller view, the
// bevelled frame, and the status bar redrawn over the full-screen view.
#pragma once

#include <cstdint>

extern uint8_t bordercol; // border colour around a smaller view; 0 at start

// The whole play screen except the view: the bar's picture, the border and
// every status field.
void DrawPlayScreen();
// The border area, the view's background and its frame.
void DrawPlayBorder();
// The border's margins and the frame, leaving the view alone (after a
// message box over the view).
void DrawPlayBorderSides();
// The decorated border drawn when a border colour is chosen; its bevels
// use fill - 1 .. fill - 3.
void DrawStatusBorder(uint8_t fill);
// The status bar's inner area and fields over whatever the screen shows.
void ShowActStatus();
