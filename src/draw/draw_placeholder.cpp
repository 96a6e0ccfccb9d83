// Placeholder for the projection tables until the 3D view lands.
#include "draw/draw.h"

int32_t viewsize = 20;

void BuildTables() {}
void SetupWalls() {}
void NewViewSize(int32_t) {}
