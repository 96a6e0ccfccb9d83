// The frame's tics: how much time the simulation takes for one frame, from
// the tic clock. The control polling calls it once a frame.
#pragma once

#include <cstdint>

extern int32_t lasttimecount; // the tic count up to which time has been consumed
// The next frame fizzles in rather than being shown at once (a level's
// start, a recorded demo, the death camera); the refresh clears it and
// takes the time the fizzle took off the simulation.
extern bool fizzlein;

// Sets tics for this frame (1..10), waiting when less than a tic has passed.
void CalcTics();
