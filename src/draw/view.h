// The view point of the current frame: where the viewer stands (16.16, a
// little behind the player) and which way it looks (cosine and sine of the
// view angle, 16.16), set once a frame by CalcViewVariables.
#pragma once

#include <cstdint>

extern int32_t viewx, viewy;
extern int32_t viewcos, viewsin;
extern int16_t viewangle;        // degrees, 0..359
extern int32_t midangle;         // the same in fine angles
extern int16_t focaltx, focalty; // tile of the view point
extern int16_t viewtx, viewty;   // tile of the player
