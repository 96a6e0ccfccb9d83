// Placeholder for the 3D view until it lands: no tables, and a frame that
// only advances time.
#include "draw/draw.h"

#include "main/records.h"

int32_t finetangent[900];
int32_t sintable[450];
int32_t* costable = sintable + 90;
int32_t focallength;
int32_t scale;
int32_t heightnumerator;
int32_t viewsize = 20;
int32_t viewwidth, viewheight;
int16_t centerx;
int32_t viewscreenx, viewscreeny;
int32_t screenofs;
int32_t shootdelta;
int16_t horizwall[90], vertwall[90];
int32_t min_wallheight;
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
