// Distance shading: owns shadetable, the per-level fog settings and
// LSHADE_flag. The table is built once when play on a level begins and only
// read while drawing; this module draws nothing itself.
#include "shade/shade.h"

#include <cstring>

#include "draw/draw.h"
#include "main/quit.h"
#include "main/records.h"

uint8_t shadetable[NUMSHADES][256];
int32_t LSHADE_flag;

const shadedef_t shadeDefs[NUMSHADEDEFS] = {
    {0, 0, 0, SHADE_NONE}, // 0: no shading
    {0, 0, 0, 0},          // 1
    {0, 0, 0, 5},          // 2
    {40, 40, 40, 0},       // 3
    {60, 60, 60, 5},       // 4
    {0, 40, 0, 15},        // 5: green fog
    {60, 60, 60, 30},      // 6
    {0, 0, 0, 30},         // 7
};

namespace
{

// A colour fades this many steps toward the fog; with 32 rows it gets 31/40
// of the way there and never reaches it.
constexpr double FADE_STEPS = 40.0;

// A channel on its way to the fog, truncated and taken as a byte.
int ChannelByte(double channel)
{
    return static_cast<uint8_t>(static_cast<int>(channel));
}

} // namespace

int GetShadeDefID()
{
    switch (gamestate.episode * 10 + mapon)
    {
        case 0:
        case 2:
        case 3:
        case 5:
        case 10:
        case 12:
        case 13:
        case 19:
        case 23:
            return 7;
        case 6:
        case 20:
            return 6;
        case 7:
        case 8:
        case 9:
        case 11:
        case 17:
            return 5;
        case 14:
            return 1;
        case 24:
            return 2;
        default:
            return 4;
    }
}

void InitLevelShadeTable()
{
    const int shadeID = GetShadeDefID();
    if (shadeID < 0 || shadeID >= NUMSHADEDEFS)
        Quit("InitLevelShadeTable: shadeID >= 0 && shadeID < lengthof(shadeDefs)");
    const shadedef_t& def = shadeDefs[shadeID];
    if (def.fogStrength == SHADE_NONE)
        NoShading();
    else
        GenerateShadeTable(def.destRed, def.destGreen, def.destBlue, gamepal, def.fogStrength);
}

void GenerateShadeTable(uint8_t destRed, uint8_t destGreen, uint8_t destBlue,
                        const palcolor* palette, int fog)
{
    LSHADE_flag = fog;

    for (int i = 0; i < 256; i++)
    {
        double curRed = palette[i].r;
        double curGreen = palette[i].g;
        double curBlue = palette[i].b;
        const double stepRed = (destRed - curRed) / FADE_STEPS;
        const double stepGreen = (destGreen - curGreen) / FADE_STEPS;
        const double stepBlue = (destBlue - curBlue) / FADE_STEPS;

        for (int s = 0; s < NUMSHADES; s++)
        {
            shadetable[s][i] =
                GetColor(ChannelByte(curRed), ChannelByte(curGreen), ChannelByte(curBlue), palette);
            curRed += stepRed;
            curGreen += stepGreen;
            curBlue += stepBlue;
        }
    }
}

void NoShading()
{
    for (auto& row : shadetable)
        for (int i = 0; i < 256; i++)
            row[i] = static_cast<uint8_t>(i);
}

uint8_t GetColor(int red, int green, int blue, const palcolor* palette)
{
    // Larger than any distance between two colours (3 * 255 * 255).
    double bestDistance = 200000;
    int best = 0;
    for (int i = 0; i < 256; i++)
    {
        const double dr = red - palette[i].r;
        const double dg = green - palette[i].g;
        const double db = blue - palette[i].b;
        const double distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

int GetShade(int32_t scale)
{
    const int32_t s = (scale >> 1) / (((viewwidth * 3) >> 8) + LSHADE_flag + 1);
    if (s > 32)
        return 0;
    if (s < 1)
        return NUMSHADES - 1;
    return 32 - s;
}

void Shade_ResetState()
{
    std::memset(shadetable, 0, sizeof(shadetable));
    LSHADE_flag = 0;
}
