// The 3D view: projection tables, the view size and the frame refresh.
#pragma once

#include <cstdint>

// Projection and view-size tables.
extern int32_t finetangent[900];
extern int32_t sintable[450];
extern int32_t* costable; // sintable + 90
extern int32_t focallength;
extern int32_t scale;
extern int32_t heightnumerator;
extern int32_t viewsize; // 20: view above the status bar; 21: whole screen
extern int32_t viewwidth, viewheight;
extern int16_t centerx;
extern int32_t viewscreenx, viewscreeny;
extern int32_t screenofs;
extern int32_t shootdelta;
extern int16_t horizwall[90], vertwall[90];
extern int32_t min_wallheight; // lowest wall post of the last frame

void BuildTables();
void SetupWalls();
void NewViewSize(int32_t width);

// Frame refresh and timing.
extern int32_t lasttimecount; // the tic count up to which time has been consumed
extern bool fizzlein;         // the next frame fizzles in
extern int32_t frameon;       // animation clock in tics, 0..2519

// Sets tics for this frame (1..10), waiting when less than a tic has passed.
void CalcTics();
// Renders and presents one frame of the 3D view.
void ThreeDRefresh();
