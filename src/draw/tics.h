// The frame's tics: how much time the simulation takes for one frame, from
// the tic clock. The control polling calls it once a frame.
#pragma once

#include <cstdint>

extern int32_t lasttimecount; // the tic count up to which time has been consumed

// Sets tics for this frame (1..10), waiting when less than a tic has passed.
void CalcTics();
