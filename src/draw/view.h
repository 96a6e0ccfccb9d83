// The view point of the current frame: where the viewer stands (16.16, a
// little behind the player) and which way it looks (cosine and sine of the
// view angle, 16.16).
#pragma once

#include <cstdint>

extern int32_t viewx, viewy;
extern int32_t viewcos, viewsin;
