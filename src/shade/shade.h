// Distance shading: 32 colour maps that move every palette index part of
// the way toward the level's fog colour, chosen per post, sprite column run
// or screen row by projected size.
#pragma once

#include <cstdint>

constexpr int NUMSHADES = 32;

extern uint8_t shadetable[NUMSHADES][256];
extern int32_t LSHADE_flag;

void InitLevelShadeTable();
// The shade row (0 nearest .. 31 farthest) for a projected size.
int GetShade(int32_t scale);
