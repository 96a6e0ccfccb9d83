// The 3D view: projection tables, the view size and the frame refresh.
#pragma once

#include <cstdint>

extern int32_t viewsize;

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
