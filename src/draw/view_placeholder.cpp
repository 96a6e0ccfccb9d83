// Placeholder for the view point until the frame refresh lands: the viewer
// stands at the origin and the view variables stay 0.
#include "draw/view.h"

int32_t viewx, viewy;
int32_t viewcos, viewsin;
