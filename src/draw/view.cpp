// The view point of the current frame, set by the frame refresh
// (CalcViewVariables) and read by the renderer and the positional sound.
#include "draw/view.h"

int32_t viewx, viewy;
int32_t viewcos, viewsin;
int16_t viewangle;
int32_t midangle;
int16_t focaltx, focalty;
int16_t viewtx, viewty;
