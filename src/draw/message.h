// On-screen messages and the two-line level banner over the 3D view, and the
// text status line of the full-screen view.
#pragma once

#include <cstdint>

// Countdowns in tics of each layer.
extern int32_t messagetime, message2time;  // the message, dark and bright layer
extern int32_t message3time, message4time; // banner line 1
extern int32_t message5time, message6time; // banner line 2

// The one-line message (item picked up, a civilian's words, a secret found).
void GetMessage(const char* text);
// Banner line 1 ("NOW ENTERING") and line 2 (the level title).
void GetMessage2(const char* text);
void GetMessage3(const char* text);

void DrawMessage();
void DrawMessage2();
void DrawLvlMessage();
void DrawLvlMessage2();
void DrawHltMessage();
