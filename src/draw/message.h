// On-screen messages and the two-line level banner over the 3D view, and the
// text status line of the full-screen view.
#pragma once

#include <cstdint>

// Countdowns in tics of each layer; a layer stops at 0 or below.
extern int32_t messagetime, message2time;  // the message, dark and bright layer
extern int32_t message3time, message4time; // banner line 1
extern int32_t message5time, message6time; // banner line 2

// The one-line message (item picked up, a civilian's words, a secret found).
// A new text replaces the one showing and restarts both its countdowns;
// longer texts are cut to fit gamestate's 69 characters.
void GetMessage(const char* text);
// Banner line 1 ("NOW ENTERING") and line 2 (the level title).
void GetMessage2(const char* text);
void GetMessage3(const char* text);

// Each lowers its countdowns by tics and draws its layers.
void DrawMessage();     // the message, dark layer
void DrawMessage2();    // the message, bright layer
void DrawLvlMessage();  // banner line 1, both layers
void DrawLvlMessage2(); // banner line 2, both layers
// All of the above for one frame, in order, each while its countdowns are
// running: the banner lines are drawn a second time while their second
// countdown is still positive.
void DrawMessageLayers();
// The text status line of the full-screen view (FULLSCREEN_VIEW, a weapon in
// hand): health, ammunition, score and lives.
void DrawHltMessage();
