// The game palette as plain bytes, usable without SDL.
#pragma once

#include <cstdint>

extern const uint8_t gamepal_rgb[256][3];

// One palette entry as the video system keeps it: red, green, blue and a
// fourth byte that is always 0, 8 bits each. The video module hands these
// to SDL byte for byte.
struct palcolor
{
    uint8_t r, g, b, unused;
};

// The game palette in that form: given to the display, the screen buffer and
// every latch, and the target of every ordinary fade-in.
extern const palcolor (&gamepal)[256];
