// Placeholder for the 3D view until it lands: no tables, and a frame that
// only advances time.
#include "draw/draw.h"

#include "main/records.h"

int32_t viewsize = 20;
int32_t lasttimecount;
bool fizzlein;
int32_t frameon;

void BuildTables() {}
void SetupWalls() {}
void NewViewSize(int32_t) {}
void CalcTics()
{
    tics = 1;
}
void ThreeDRefresh() {}
