// Turning rows of the 8-bit screen buffer into display pixels through a
// table of the display's colour of every palette entry. Plain memory work
// with no video system behind it: vl/vl_sdl.cpp makes the table and hands
// the display's pixels over.
#pragma once

#include <cstdint>

struct VL_Conversion
{
    const uint8_t* source; // the buffer's first row
    unsigned sourcepitch;
    uint8_t* dest; // the display's first row
    unsigned destpitch;
    int width, height;
    int bytes; // bytes per display pixel: 2, 3 or 4
    // The display pixel of each index, in the low `bytes` bytes (for three
    // bytes, the bytes as they go to memory, first in the lowest).
    const uint32_t* table;
};

// Converts rows y0 .. y1 - 1.
void VL_ConvertRows(const VL_Conversion& c, int y0, int y1);
// Converts every row, shared by the threads of the pixel work (a small
// screen on the calling thread alone).
void VL_ConvertAll(const VL_Conversion& c);
