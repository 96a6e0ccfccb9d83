// Distance shading: 32 colour maps that move every palette index part of
// the way toward the level's fog colour, chosen per post, sprite column run
// or screen row by projected size.
#pragma once

#include <cstdint>

#include "vl/gamepal.h"

constexpr int NUMSHADES = 32;

// Row 0 leaves colours (almost) unchanged; row 31 is nearest to the fog.
extern uint8_t shadetable[NUMSHADES][256];
// Fog strength of the current level: a stronger setting needs a larger
// projected size for the same shade row.
extern int32_t LSHADE_flag;

// One shading setting: the fog colour and its strength (255 = no shading).
struct shadedef_t
{
    uint8_t destRed, destGreen, destBlue;
    uint8_t fogStrength;
};
constexpr uint8_t SHADE_NONE = 255;
constexpr int NUMSHADEDEFS = 8;
extern const shadedef_t shadeDefs[NUMSHADEDEFS];

// Builds shadetable for the current level (gamestate.episode and mapon).
void InitLevelShadeTable();
// The shading setting of the current map.
int GetShadeDefID();
// Builds the 32 rows toward the fog colour (0..255 per channel) and sets
// LSHADE_flag to the strength.
void GenerateShadeTable(uint8_t destRed, uint8_t destGreen, uint8_t destBlue,
                        const palcolor* palette, int fog);
// Every row maps each index to itself; LSHADE_flag is left as it was.
void NoShading();
// The palette index nearest to a colour; the lowest index wins a tie.
uint8_t GetColor(int red, int green, int blue, const palcolor* palette);
// The shade row (0 nearest .. 31 farthest) for a projected size.
int GetShade(int32_t scale);

// Puts the shading back as the program was loaded: an empty table, no fog.
void Shade_ResetState();
