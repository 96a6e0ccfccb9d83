// Textured floors and ceilings, painted into the rows the walls leave open.
#pragma once

#include <cstdint>

void DrawFloorAndCeiling(uint8_t* vbuf, uint32_t vbufPitch, int32_t min_wallheight);
