// The game palette as plain bytes, usable without SDL.
#pragma once

#include <cstdint>

extern const uint8_t gamepal_rgb[256][3];
