// Textured floors and ceilings, painted into the rows the walls leave open.
// The level's third map plane chooses, per tile, a ceiling page (high byte)
// and a floor page (low byte); 0 keeps the flat colour laid down before the
// walls.
#pragma once

#include <cstdint>

#include "main/codes_pages.h" // FLOOR_ANIMATED, the floor value whose page cycles

// Draws over the view at vbuf (vbufPitch bytes a row) once the walls of the
// frame are in wallheight; min_wallheight is the lowest of them.
void DrawFloorAndCeiling(uint8_t* vbuf, uint32_t vbufPitch, int32_t min_wallheight);

// The first distance row the pass walks for this lowest wall post: it
// walks rows first .. viewheight / 2 - 1, and none when first passes
// viewheight / 2.
int32_t FloorFirstRow(int32_t min_wallheight);

// Puts the floor pass back as the program was loaded (its block summaries
// freed, no flats handed over).
void Floor_ResetState();

// The flat colour of every view row, or null (the default). When the wall
// pass sets it, it has left the flat ceiling and floor of the rows this pass
// walks to this pass, which then lays the flat colour wherever a tile has no
// texture: every pixel is written once, not twice. The pass clears it.
extern const uint8_t* floorflats;
