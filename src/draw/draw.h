// The 3D view: projection tables and the view size.
#pragma once

#include <cstdint>

extern int32_t viewsize;

void BuildTables();
void SetupWalls();
void NewViewSize(int32_t width);
