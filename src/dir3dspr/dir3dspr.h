// Directional 3D sprites: flat pictures standing in the world along one grid
// direction (fences, grates, signs on a tile edge), drawn in perspective
// instead of turned toward the viewer.
#pragma once

#include <cstdint>

#include "main/records.h"

// Projects the static's plane and draws it into buf (the view's top-left
// byte, pitch bytes per row), hidden behind nearer walls.
void Scale3DShape(uint8_t* buf, unsigned pitch, const statstruct* st);

// Draws sprite `shapenum` between the projected ends of its plane: ny is the
// sideways and nx the depth position (16.16 view space) of the first and the
// second end; the first end is the one further left on the screen. The
// first column argument is not used.
void Scale3DShaper(int x1, int x2, int shapenum, uint32_t flags, int32_t ny1, int32_t ny2,
                   int32_t nx1, int32_t nx2, uint8_t* buf, unsigned pitch);

// The module keeps no state between frames; here for the fixed order of
// resets, and for whatever it keeps one day.
void Dir3D_ResetState();
