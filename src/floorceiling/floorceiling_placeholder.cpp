// Placeholder for textured floors and ceilings until they land: the flat
// floor and ceiling stay.
#include "floorceiling/floorceiling.h"

void DrawFloorAndCeiling(uint8_t*, uint32_t, int32_t) {}
