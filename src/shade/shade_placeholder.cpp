// Placeholder for distance shading until it lands: every row is the
// identity, so nothing fades.
#include "shade/shade.h"

uint8_t shadetable[NUMSHADES][256] = {};
int32_t LSHADE_flag;

void InitLevelShadeTable()
{
    for (int s = 0; s < NUMSHADES; s++)
        for (int i = 0; i < 256; i++)
            shadetable[s][i] = static_cast<uint8_t>(i);
}
int GetShade(int32_t)
{
    return 0;
}
